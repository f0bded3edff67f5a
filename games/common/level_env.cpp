/*
 * Reads the level texts by single letters, such as G for the hint button's label.
 */
#include "games/common/level_env.h"

namespace common {

std::string levelText(const platform::XmlElement& texts, char letter) {
    char name[2] = {letter, 0};
    auto value = texts.child("Row").attribute(name);
    return value ? std::string(*value) : std::string();
}

}  // namespace common
