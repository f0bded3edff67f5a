#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "games/common/flow_main.h"

namespace dovrin {

// The four-settings chapter's document class: the common flow with its own six screens, levels numbered
// 1 to 4, and the "gameId" store of unlock and completion arrays.
class Main : public common::FlowMain {
  public:
    explicit Main(runtime::Library library);
    static common::FlowDef flowDef();

    // The level being played, 1 to 4 once one is chosen.
    unsigned currentLevel = 0;

    // Entry index of a store array counts as set when it is true or a non-zero number.
    bool isSet(std::string_view key, unsigned index) const;
    void setTrue(std::string_view key, unsigned index);

    // A new level clip of currentLevel; null (logged) when the library cannot make it.
    std::shared_ptr<runtime::MovieClip> createDovrinLevel() const;
    // "DVN - Win (2)" for the current level.
    std::string numberedEvent(std::string_view what) const;

  protected:
    void initMain() override;
    std::shared_ptr<kit::BaseScreen> makeScreen(Screen screen) override;

  private:
    void openStore();
};

}  // namespace dovrin
