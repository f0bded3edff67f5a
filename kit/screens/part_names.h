#pragma once

#include <string_view>

// The stable names of a module's parts, so that any object of any chapter has an instance path from the
// hub: gameContainer.moduleLoader.document.GameScreen.level.<art name>. Screens are named by their kind.
namespace kit::part_names {

constexpr std::string_view DOCUMENT = "document";
constexpr std::string_view UI = "ui";
constexpr std::string_view LEVEL = "level";
constexpr std::string_view HUD = "hud";

}  // namespace kit::part_names
