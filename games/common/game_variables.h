#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/local_store.h"
#include "platform/xml_document.h"

namespace common {

// The game state of every screen-flow module, Tombrel and Fendrak included (which carry it under the same
// name). Each module's document holds its own, so every load starts from fresh values and no two modules
// share them.
struct GameVariables {
    static constexpr std::string_view FROM_LEVEL_SELECTION = "Level Selection Screen";
    static constexpr std::string_view FROM_END_SCREEN = "End Screen";

    std::shared_ptr<platform::LocalStore> sharedData;
    // Where the next level start came from; sent with the level-start event.
    std::string INGAME_FROM;
    // The level texts as the host gave them; null without a host.
    platform::XmlElement texts;
    // The current level, 0-based.
    unsigned LEVEL = 0;
    std::vector<std::string> hints;
};

}  // namespace common
