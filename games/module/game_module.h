#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/xml_document.h"

namespace games {

// What a game module may ask of the hub that loaded it. The hub outlives every module it holds.
class PackageHost {
  public:
    virtual ~PackageHost() = default;
    // The hint texts of the current chapter, one per prank; empty when the language file has no row.
    virtual std::vector<std::string> getHints() = 0;
    // Record 2 of the language file (attributes A to K); a null element when it is missing.
    virtual platform::XmlElement getLevelText() = 0;
    // Marks the current chapter completed, then hands the key ("ACH_0".."ACH_10") to the achievements.
    virtual void unlockAchievement(std::string_view key) = 0;
};

// What every game module's document class offers the hub. The document class is also a display object;
// the hub dispatches these events on it.
class GameModule {
  public:
    static constexpr const char* GAME_CLOSED = "gameClosed";
    static constexpr const char* GAME_RESUMED = "gameResumed";

    virtual ~GameModule() = default;
    // Called once after loading, before the module is on the stage: keep the host and pull the texts.
    virtual void setPackageClass(PackageHost* host) = 0;
    // Forwards to the host when one is set.
    virtual void unlockAchievement(std::string_view key) = 0;
};

// The stage request events a module dispatches on the shared stage; they do not bubble.
namespace requests {
constexpr const char* SHOWBANNER = "SHOWBANNER";
constexpr const char* SHOWMINIBANNER = "SHOWMINIBANNER";
constexpr const char* HIDEBANNER = "HIDEBANNER";
constexpr const char* HIDEMINIBANNER = "HIDEMINIBANNER";
constexpr const char* CHECKINTERSTITIAL = "CHECKINTERSTITIAL";
constexpr const char* SHOWMOREGAMES = "SHOWMOREGAMES";
constexpr const char* RATEUS = "RATEUS";
constexpr const char* HIDEYOYO = "HIDEYOYO";
constexpr const char* SHOWYOYO = "SHOWYOYO";
constexpr const char* ACHIEVEMENTS = "ACHIEVEMENTS";
constexpr const char* HOME = "HOME";
constexpr const char* LEVELCOMPLETED = "LEVELCOMPLETED";
}  // namespace requests

}  // namespace games
