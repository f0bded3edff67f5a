#pragma once

#include <memory>
#include <span>
#include <string>

#include "games/common/level_env.h"
#include "games/common/main_level.h"
#include "games/common/play_hud.h"
#include "games/common/prank_table.h"
#include "runtime/events/input_events.h"

namespace common {

// A level of two-tap pranks played in table order. The level's own timeline carries "event1" to "eventN",
// one frame per prank, and names the prank under way; each prank's clip is made by name and shown in
// container. A prank ends when its clip shows its end label; the last one wins the level, and the last
// tap stops the clock, so a prank set off in time always wins.
struct PrankLevelDef {
    std::span<const PrankRow> pranks;
    std::span<const PrankClipDef> clips;  // one per prank, same order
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
};

class PrankLevel : public MainLevel {
  public:
    // Waiting: the first object is armed only once the clip shows the prank's arm label.
    enum class Step { Armed, Primed, Playing, Ended, Waiting };

    PrankLevel(PrankLevelDef def, LevelEnv env);

    // 1-based number of the prank under way.
    int eventID = 0;
    std::shared_ptr<runtime::MovieClip> event_mc;

    Step step() const { return _step; }
    HintPanel& hintPanel() { return _hud.hint(); }

  protected:
    void timelineReady() override { initMain(); }
    void initMain() override;
    void onLoop(runtime::Event& e) override;
    void onTimer1(runtime::Event& e) override;
    void onitem1Clicked() override;
    // Hides the hint button; the listeners stay (the last tap has stopped the clock).
    void removeListens() override;

    void onHint(runtime::TouchEvent& e);
    void onPlainTap(runtime::TouchEvent& e);
    void armFirst();
    void playPrank();
    bool onPrank(int k) const;
    void showPrankClip(int k);
    void playTapEffect();
    void setClock(int secondsLeft);
    static PlayHudDef hudDef(const PrankLevelDef& def);
    const PrankRow& row() const { return _def.pranks[eventID - 1]; }
    const PrankClipDef& clipDef() const { return _def.clips[eventID - 1]; }
    int prankCount() const { return static_cast<int>(_def.pranks.size()); }

    PrankLevelDef _def;
    LevelEnv _env;
    PlayHud _hud;
    Step _step = Step::Armed;
    // The object that takes the prank's plain second tap, while it waits for it.
    std::weak_ptr<runtime::DisplayObject> _plain;
};

}  // namespace common
