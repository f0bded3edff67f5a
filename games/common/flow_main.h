#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "games/common/flow_def.h"
#include "games/common/game_variables.h"
#include "games/common/level_env.h"
#include "games/module/game_module.h"
#include "kit/screens/module_main.h"
#include "platform/analytics.h"
#include "runtime/library/library.h"
#include "runtime/timeline/movie_clip.h"

namespace common {

// The document class `Main` of a screen-flow module: the game side of the module contract, the host of
// its six screens, its game state and its unlock store. A module gives its FlowDef, and may replace any
// screen by overriding makeScreen; most need nothing but their FlowDef (FlowMainOf).
class FlowMain : public kit::ModuleMain, public games::GameModule {
  public:
    enum class Screen { Start, Selection, Instruction, Game, Win, Lose };

    FlowMain(FlowDef def, runtime::Library library);

    // Keeps the host (it outlives the module) and pulls the hints, then the level texts.
    void setPackageClass(games::PackageHost* pkgObj) override;
    void unlockAchievement(std::string_view str) override;

    // Builds a new screen of that kind and shows it; the current one is torn down first.
    void show(Screen screen);

    GameVariables& vars() { return _vars; }
    const GameVariables& vars() const { return _vars; }
    const FlowDef& def() const { return _def; }
    const runtime::Library& library() const { return _library; }
    games::PackageHost* host() const { return _pkgObj; }
    LevelEnv levelEnv() const;

    // A new level clip of the current LEVEL; null (logged) when the library cannot make it.
    std::shared_ptr<runtime::MovieClip> createLevel() const;

    // The linkage name of the current level's music.
    std::string levelMusic() const;

    // Level texts by attribute letter; without any level texts, fallback.
    std::string text(char letter, std::string_view fallback = "") const;

    // unlockData of the store: a missing or non-true entry reads as locked.
    virtual bool isUnlocked(int level) const;
    // Unlocks the level after a win of the one before it; the store is saved apart.
    virtual void unlock(int level);
    // False when the store could not be saved (logged by the store).
    bool flushStore();

    // Analytics through the app's service; nothing without one. n is LEVEL + 1.
    std::string eventName(std::string_view what) const;       // "TRB - Start Game"
    std::string levelEventName(std::string_view what) const;  // "TRB - Win (1)" or "FDN - Win1"
    std::string timedEventName() const;                       // "TRB - Level 1 - Time"
    void logEvent(const std::string& name, const platform::AnalyticsParams& params = {}) const;
    void startTimedEvent(const std::string& name) const;
    void endTimedEvent(const std::string& name) const;

  protected:
    void initMain() override;
    virtual std::shared_ptr<kit::BaseScreen> makeScreen(Screen screen);
    void setSharedData();

  private:
    FlowDef _def;
    runtime::Library _library;
    GameVariables _vars;
    games::PackageHost* _pkgObj = nullptr;
};

// The document class of a chapter that differs from the common flow only in its settings.
template <FlowDef (*Def)()>
class FlowMainOf : public FlowMain {
  public:
    explicit FlowMainOf(runtime::Library library) : FlowMain(Def(), std::move(library)) {}
    static FlowDef flowDef() { return Def(); }
};

}  // namespace common
