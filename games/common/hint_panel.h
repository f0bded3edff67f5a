#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "runtime/anim/tween.h"
#include "runtime/display/display_object_container.h"
#include "runtime/text/text_field.h"
#include "runtime/timeline/movie_clip.h"

namespace common {

// How a game's hint panel slides. The defaults are the strict panel: it opens only from rest closed and
// closes only from rest open, so a tap while it moves does nothing.
struct HintPanelDef {
    double closedX = 300;
    double openX = -360;
    double seconds = 0.4;
    runtime::Ease ease = runtime::Ease::QuadOut;
    bool opensOnlyWhenClosed = true;
    bool closesOnlyWhenOpen = true;
    std::uint32_t plusColour = 0xFF0167;
    bool coloursEveryPlus = false;  // else only the first "+"
};

// The sliding hint panel inside a level's hint button (hint_btn.panel, with its text hint_txt and its
// animation mc). Looks the panel up by instance name at each call, so it never holds a dead instance.
class HintPanel {
  public:
    explicit HintPanel(std::weak_ptr<runtime::DisplayObjectContainer> level, HintPanelDef def = {},
                       std::string_view buttonName = "hint_btn");

    // Shows the hint and slides the panel open; false when the rules say not now.
    bool open(std::string_view hint);
    // Slides the panel open with the text it has; false when the rules say not now.
    bool open();
    // Puts the hint in the panel, its "+" coloured, without moving the panel.
    void setHint(std::string_view hint);
    // Slides the panel closed and plays its animation; false when the rules say not now.
    bool close();
    // The panel's frame of a prank.
    void showFrame(int frame);
    // Holds the panel where it stands.
    void hold();

    runtime::DisplayObjectContainer* button() const;
    runtime::MovieClip* panel() const;

    // Colours the first "+" of the field's text (or every one); the rest keeps its format.
    static void colourPlus(runtime::TextField& field, std::uint32_t colour, bool every = false);

  private:
    std::weak_ptr<runtime::DisplayObjectContainer> _level;
    HintPanelDef _def;
    std::string _buttonName;
};

}  // namespace common
