#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "games/common/flow_main.h"

namespace dovrin {

// The four-settings chapter's document class: the common flow with its own screen art, levels numbered
// 1 to 4 whose clips move on to the end screens themselves, and the "gameId" store of unlock and
// completion arrays.
class Main : public common::FlowMain {
  public:
    explicit Main(runtime::Library library);
    static common::FlowDef flowDef();

    // The level being played, 1 to 4.
    unsigned currentLevel() const { return vars().LEVEL + 1; }
    bool isUnlocked(int level) const override;
    // Also marks the level before it completed.
    void unlock(int level) override;

    // Entry index of a store array counts as set when it is true or a non-zero number.
    bool isSet(std::string_view key, unsigned index) const;
    void setTrue(std::string_view key, unsigned index);

  protected:
    void initMain() override;

  private:
    void openStore();
};

}  // namespace dovrin
