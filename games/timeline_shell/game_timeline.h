#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "games/common/hint_panel.h"
#include "games/common/play_hud.h"
#include "games/common/row_level.h"
#include "games/common/script_clip.h"
#include "platform/analytics.h"
#include "runtime/anim/timer.h"
#include "runtime/events/input_events.h"
#include "runtime/timeline/movie_clip.h"

namespace timeline_shell {

class DocumentClass;

// How a game timeline's shared parts behave. Each game keeps its own values in its folder.
struct GameTimelineDef {
    std::string_view logPrefix = "timeline shell: mc_game_1";  // begins the timeline's log lines
    int totalGameTime = 0;                                     // seconds on the level clock
    std::string_view clockText = "time_txt";                   // the clock's text field
    // False: the tick that shows 0:00 loses the level; true: the tick after it does.
    bool losesOnTheTickAfterZero = false;
    // The lose overlay is told it may skip the level up to this level.
    int skipsUpToLevel = 0;
    // The clip the step targets are looked up in; empty: the timeline itself.
    std::string_view scene = {};
    // Armed objects react to the press alone (else to a whole tap).
    bool armsOnPress = false;
    // The tap effect plays from its frame 1 (else on from where it stands).
    bool tapEffectRestarts = false;
    // What takes the hint taps, and whether it rests while the panel is open (until closeHint).
    std::string_view hintButton = "hint_btn";
    bool hintRestsWhileOpen = false;
    common::HintPanelDef hintPanel = {};
    // The rows the clips and the other rows call by name.
    std::span<const common::LevelCall> callbacks = {};
};

// The base of a module's game timeline (its class mc_game_1), placed in the document as game_mc. The shell
// writes `level` and then jumps to "game" (or "instruction"), whose frame script starts that level.
//
// It carries what the timeline games share: the level texts, the title's play button and the instructions,
// the level clock, the hint panel, the tap effect, and the walker of the games' rows of common steps: what
// a tap on an armed object does and what the level does when an animation calls back.
class GameTimeline : public common::RowLevel {
  public:
    static const GameTimelineDef PLAIN;

    // def must outlive the timeline (the games' settings are constants).
    explicit GameTimeline(const GameTimelineDef& def = PLAIN);
    ~GameTimeline() override;

    int level = 1;
    // Seconds left on the level clock.
    int gameTime = 0;
    // The level clock: one tick a second, without end.
    std::shared_ptr<runtime::Timer> gameTimer;

    // An instance of the scene by path; null, logged, when the frame lacks it.
    runtime::MovieClip* part(std::string_view path) const;
    // An instance of the scene by path; null when there is none.
    runtime::DisplayObject* instance(std::string_view path) const override;

  protected:
    const GameTimelineDef& def() const { return *_def; }
    // The timeline's parent; null when it is not on a document.
    DocumentClass* document() const;

    static bool hasTexts();
    // Attribute `letter` of the level texts; empty without them.
    static std::string text(char letter);
    void setText(std::string_view path, std::string_view value);
    void complain(std::string_view where, std::string_view what) const override;
    static void logEvent(std::string_view name, const platform::AnalyticsParams& params = {});
    void request(std::string_view name);
    // Stops all sounds, then loops linkName.
    static void playMusic(std::string_view linkName);

    // The title: playBtn.play_txt shows level text A, or "PLAY" without texts.
    void showPlayText();
    // playBtn takes one tap, which goes to onPlay.
    void wirePlay();
    virtual void onPlay() {}
    // The instructions: stops there, fills their texts, and start_btn takes one tap, which goes to onStart.
    void showInstructions();
    virtual void onStart() {}

    // A new clock with the full time (not started; the old one stopped), and its text.
    void newClock();
    void startClock();
    void stopClock() override;
    void showTime();
    // The clock has run out.
    virtual void timeOut() {}

    // The shell's level-complete overlay for the level just won.
    void showLevelWin();
    // The shell's game-over delay, then its lose overlay for the level just lost.
    void armGameOver();

    // The hint button's label: level text G, empty without texts.
    void labelHint();
    // Lets the hint button take taps; each opens the panel on hint hintIndex().
    void wireHint();
    void unwireHint();
    // Slides the panel closed; a resting hint button takes taps again.
    void closeHint();
    virtual int hintIndex() const { return 0; }

    void playTapEffect() override;
    std::span<const common::LevelCall> callRows() const override { return _def->callbacks; }
    const char* tapEvent() const override;

  private:
    runtime::MovieClip* find(std::string_view path) const;
    // The clock and the hint panel, looked up afresh at each call.
    common::PlayHud hud();
    // The button at path takes taps to onTap; missing says what a missing one means.
    void wire(std::string_view path, void (GameTimeline::*onTap)(), std::string_view missing);
    void unwire(std::string_view path, void (GameTimeline::*onTap)());
    void onPlayTap();
    void onStartTap();
    void onHint();
    void onTick();

    const GameTimelineDef* _def;
};

}  // namespace timeline_shell
