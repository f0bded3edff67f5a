#pragma once

#include <memory>
#include <span>
#include <string>

#include "games/common/level_env.h"
#include "games/common/main_level.h"
#include "games/common/play_hud.h"
#include "games/common/prank_table.h"
#include "games/common/script_clip.h"
#include "runtime/events/input_events.h"

namespace common {

// What a level does to its hint panel at its start and as each prank ends.
enum class PanelSteps {
    Frames,             // held (or at its first frame) at the start; closed, then at the next prank's frame
    FramesBeforeClose,  // at its first frame and closed at the start; at the next prank's frame, then closed
    CloseOnly,          // never stepped through frames; closed at the end of every prank
};

// A level of two-tap pranks played in table order. The level's own timeline carries "event1" to "eventN",
// one frame per prank, and names the prank under way; each prank's clip is made by name and shown in
// container, or (without clips) is placed in the scene where its row names it. A prank ends when its clip
// shows its end label; the last one wins the level, and the last tap stops the clock, so a prank set off
// in time always wins.
struct PrankLevelDef {
    std::span<const PrankRow> pranks = {};
    std::span<const PrankClipDef> clips = {};  // one per prank, same order; empty: the scene's clips
    int timeSeconds = 220;
    double clipX = 0;
    double clipY = 0;
    // The hint panel's frame of the first prank; later pranks take the frames after it.
    int firstPanelFrame = 1;
    // Whether the level moves the panel to firstPanelFrame at its start (else it only holds it).
    bool setsPanelFrameAtStart = false;
    // Whether a tap shows the tap effect (it may start hidden in the art).
    bool showsTapEffect = false;
    // Whether the level's own timeline carries "event1" to "eventN" and names the prank under way;
    // without labels, eventID alone does and the timeline only steps a frame per prank.
    bool labelsOwnTimeline = true;
    HintPanelDef hint = {};
    PanelSteps panelSteps = PanelSteps::Frames;
    std::string_view tapSound = {};  // played at every tap that counts
    // The level's own steps: at set-up, at every tap that counts, and its timeline's frame scripts.
    std::span<const ClipScript> startSteps = {};
    std::span<const ClipScript> tapSteps = {};
    std::span<const ClipScript> levelScripts = {};
    // What the clips' frame scripts call by name.
    std::span<const LevelCall> calls = {};
};

class PrankLevel : public MainLevel {
  public:
    // Waiting: the first object is armed only once the clip shows the prank's arm label. Ready: the level
    // is set up and its first prank not yet begun.
    enum class Step { Armed, Primed, Playing, Ended, Waiting, Ready };

    PrankLevel(PrankLevelDef def, LevelEnv env);

    // 1-based number of the prank under way.
    int eventID = 0;
    std::shared_ptr<runtime::MovieClip> event_mc;

    Step step() const { return _step; }
    // The hint list's index of the prank under way.
    int hintIndex() const { return eventID >= 1 ? row().hintIndex : 0; }
    HintPanel& hintPanel() { return _hud.hint(); }

    // The call row of that name; a name without one does nothing (a clip may call what only another level
    // answers).
    void callback(std::string_view name) override;

  protected:
    void timelineReady() override { initMain(); }
    void initMain() override;
    // The set-up in three parts: the HUD and the hint, then the timeline (the start steps), then the clock
    // and the first prank.
    void setUpLevel();
    void setUpTimeline();
    void startPlay();
    void onLoop(runtime::Event& e) override;
    void onTimer1(runtime::Event& e) override;
    void onitem1Clicked() override;
    // Hides the hint button; the listeners stay (the last tap has stopped the clock).
    void removeListens() override;

    // The last prank has ended; the base hides the hint button and sends LevelWon.
    void levelWon() override;
    // Taps and prank ends count no more (the clock has run out).
    void endInput() { _inputEnded = true; }
    PlayHud& hud() { return _hud; }

    void onHint(runtime::TouchEvent& e);
    void onPlainTap(runtime::TouchEvent& e);
    void beginPrank(int k);
    void endPrank();
    void armFirst();
    void armSecond();
    void playPrank();
    bool onPrank(int k) const;
    bool prankEnded(runtime::MovieClip& clip) const;
    runtime::MovieClip* prankClip() const;
    bool sceneClips() const { return _def.clips.empty(); }
    void showPrankClip(int k);
    void playTapEffect() override;
    void setClock(int secondsLeft);
    static PlayHudDef hudDef(const PrankLevelDef& def);
    const PrankRow& row() const { return _def.pranks[eventID - 1]; }
    const PrankClipDef& clipDef() const { return _def.clips[eventID - 1]; }
    int prankCount() const { return static_cast<int>(_def.pranks.size()); }

    PrankLevelDef _def;
    LevelEnv _env;
    PlayHud _hud;
    Step _step = Step::Ready;
    bool _secondWaits = false;  // for the clip's secondArmLabel
    bool _inputEnded = false;
    // The object that takes the prank's plain second tap, while it waits for it.
    std::weak_ptr<runtime::DisplayObject> _plain;
};

}  // namespace common
