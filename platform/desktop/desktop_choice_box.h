#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/choice_box.h"
#include "runtime/text/text_field.h"

namespace platform {

// A drop-down drawn with display objects. A tap opens the list in the overlay layer, over a clear sheet
// that takes every touch; a tap on an item chooses it, a tap beside the list closes it unchanged.
class DesktopChoiceBox : public ChoiceBox {
  public:
    static constexpr double ROW_HEIGHT = 40;

    // Without an overlay the list opens on top of the stage.
    static std::shared_ptr<DesktopChoiceBox> create(std::shared_ptr<runtime::Sprite> overlay);
    ~DesktopChoiceBox() override;

    void setPrompt(std::string_view prompt) override;
    void setItems(std::vector<std::string> items) override;
    const std::vector<std::string>& items() const override { return _items; }
    int selectedIndex() const override { return _selected; }
    void setSelectedIndex(int index) override;
    void setSize(double width, double height) override;

    bool isOpen() const { return _list != nullptr; }
    // Closes whichever box's list is open, unchanged, as the back key does; false when none is. The sheet
    // under a list takes every touch, so at most one is open.
    static bool closeOpenList();
    // The text the box shows now: the chosen item, else the prompt.
    const std::string& shownText() const;

    // Use create(): the box draws itself and subscribes its taps there.
    explicit DesktopChoiceBox(std::shared_ptr<runtime::Sprite> overlay);

  private:
    void init();
    void redraw();
    void openList();
    void closeList();
    void choose(int index);

    std::weak_ptr<runtime::Sprite> _overlay;
    std::shared_ptr<runtime::TextField> _label;
    std::shared_ptr<runtime::Sprite> _list;  // "choiceList": the sheet and its rows
    std::string _prompt;
    std::vector<std::string> _items;
    int _selected = -1;
    double _width = 240;
    double _height = 40;
};

}  // namespace platform
