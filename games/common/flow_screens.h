#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "games/common/flow_def.h"
#include "kit/screens/base_screen.h"
#include "runtime/events/input_events.h"
#include "runtime/timeline/movie_clip.h"

namespace common {

class FlowMain;
struct GameVariables;

// The base of the common flow's screens: their module, its state, their art by symbol and its parts by
// instance path. Every move goes through FlowMain::show, which tears this screen down first, so a handler
// that moves on does nothing after it.
class FlowScreen : public kit::BaseScreen {
  protected:
    // Null before the screen starts and after it is torn down.
    std::shared_ptr<FlowMain> flowMain() const;
    // Makes the symbol and shows it as the screen's art; null (logged by the library) when it is missing.
    runtime::MovieClip* showArt(std::string_view symbol);
    runtime::DisplayObject* part(std::string_view path) const;
    void setText(std::string_view path, const std::string& text) const;
    // Listens for taps on the part through the screen's registry; a missing part is logged.
    void onTap(std::string_view path, runtime::Listener listener);
    // A stage request for the hub.
    void request(std::string_view name);
    void playMenuMusic() const;
    // The title's and the level select's music, at its place before or after their art.
    void startMenuMusic(bool asArtShows) const;
    void requestAll(std::span<const std::string_view> names);
};

class StartScreen : public FlowScreen {
  protected:
    void initialize() override;

  private:
    void onPlay();
};

class SelectionScreen : public FlowScreen {
  protected:
    void initialize() override;

  private:
    void onLevel(runtime::TouchEvent& e);
};

class InstructionScreen : public FlowScreen {
  protected:
    void initialize() override;

  private:
    void onStart();
};

// Hosts the level of the current LEVEL and moves on when it is won or lost; its start runs the
// chapter's play steps.
class GameScreen : public FlowScreen {
  public:
    // Null before the screen starts or when the library cannot make the level.
    runtime::MovieClip* level() const { return _level.get(); }

  protected:
    void initialize() override;

  private:
    void showLevel(bool asArt);
    void onWon();
    void onLost();

    std::shared_ptr<runtime::MovieClip> _level;
    bool _timed = false;
};

// The win and lose screens: each runs its chapter's list of end steps.
class EndScreen : public FlowScreen {
  protected:
    void runSteps(std::span<const EndStep> steps, std::string_view defaultArt, char titleLetter, bool won);
    void onPlayAgain();
    void onSelect();
    void onMoreGames();
    void onRateUs();
    void onAchievements();
    // Next after a level that is not the last: the next level, without the instructions.
    void onNext();
    // Next after the last level: the hub unloads the whole module while this runs; nothing may follow.
    void onHome();

  private:
    bool hasNextLevel() const;
    void arm(std::string_view button, void (EndScreen::*handler)());
    void armNext(std::string_view button);
};

class WinScreen : public EndScreen {
  protected:
    void initialize() override;
};

class LoseScreen : public EndScreen {
  protected:
    void initialize() override;
};

}  // namespace common
