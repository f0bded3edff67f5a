#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "games/module/game_module.h"
#include "games/timeline_shell/shell_config.h"
#include "platform/xml_document.h"
#include "runtime/timeline/movie_clip.h"

namespace platform {
class LocalStore;
}
namespace runtime {
class Library;
}

namespace timeline_shell {

class GameTimeline;
class QLOGameOver;
class QLOLevelWin;
class QLOLevelSelect;

// The document class of a timeline module: the module's side of the host contract, its saved progress,
// the moves of its game timeline game_mc (placed on the frame labelled "gameStart") and the lose,
// level-complete and level-select overlays above it.
//
// Made by createDocument in the module's scope. The statics belong to the one module held at a time and
// are put back at every load.
class DocumentClass : public runtime::MovieClip, public games::GameModule {
  public:
    static constexpr std::string_view SYMBOL = "DocumentClass";
    static constexpr std::string_view GAME_START = "gameStart";

    // Record 2 of the language file; null without a host.
    static platform::XmlElement texts;
    // Empty until the host hands them over.
    static std::vector<std::string> hints;
    static std::shared_ptr<platform::LocalStore> sharedObjectData;
    // Where the next level start comes from ("Level Selection", "End Screen"); unset at load. Modules
    // without a level select never write it.
    static std::optional<std::string> cameFrom;

    // Attribute `letter` of the level texts; empty without them.
    static std::string levelText(char letter);

    explicit DocumentClass(const ShellConfig& config);
    ~DocumentClass() override;

    const ShellConfig& config() const { return *_config; }
    // Null before "gameStart" or when the art lacks it.
    GameTimeline* game_mc() const;

    void setPackageClass(games::PackageHost* host) override;
    void unlockAchievement(std::string_view key) override;
    // The end of the module's own load, after the hub's handling of it: shows the game timeline.
    void onCompletelyDownloaded();
    // Seeds or loads the store (the modules that do it from frame 1's script).
    void createAssets();
    // When the store is seeded: writes the progress into it and flushes.
    void flushStore();

    // Moves of the game timeline.
    void startLevel(int levelNum);
    void skipLevel();
    void playAgainWin();
    void playAgainLose();

    // Arms the lose overlay t seconds of frames from now (t times the stage frame rate, counted in
    // frames). type and opt are handed to the overlay, which ignores them; score is not used.
    void doGameOver(std::string_view type, bool opt, unsigned t = 1, int level = 0, double score = 0);
    void addCustomGameOver();
    void doLevelWin(double scr, int lvl);

    // Each removes the shown overlays first.
    void qloLevelSelect();
    void levelSelectBtnHandler(int levelNum);
    // Play again: true from the lose overlay, false from the level-complete one; a module with a
    // replay level restarts it whatever the argument.
    void qloGameOver(bool resetStatus = true);
    void qloSkipLevel();

    std::shared_ptr<QLOGameOver> customGameOver;
    std::shared_ptr<QLOLevelWin> customLevelWin;
    std::shared_ptr<QLOLevelSelect> customLevelSelect;

  private:
    friend std::shared_ptr<DocumentClass> createDocument(runtime::Library& library,
                                                         const ShellConfig& config);
    template <class T>
    std::shared_ptr<T> make(std::string_view symbol) const;
    void seedStore();
    void runTimer();
    void removeOverlays();
    void showLevelSelection();
    void gotoGame(std::string_view label);
    double stageFrameRate() const;

    const ShellConfig* _config;
    std::shared_ptr<const runtime::Library> _library;  // makes the overlays
    games::PackageHost* _pkgObj = nullptr;
    unsigned timeCounter = 0;
    unsigned timeMaxCounter = 60;
    std::string gameStatus = "gameover";
    bool skipOption = false;
    int current_level = 0;
};

// The module factory's part for the shell, in the module's scope: starts the module's sound manager on the
// library, binds DocumentClass and the overlays, puts the statics back to the module's defaults, makes the
// document and schedules onCompletelyDownloaded on the clock, so that it runs after the loader's own
// handling of the finished load. Bind the module's own classes (mc_game_1 and the rest) before calling it.
// Null, logged, when the library has no document.
std::shared_ptr<DocumentClass> createDocument(runtime::Library& library, const ShellConfig& config);

}  // namespace timeline_shell
