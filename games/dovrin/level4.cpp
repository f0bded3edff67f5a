/*
 * Runs the graduation level as four pranks, each made of two taps in a fixed order. onitem1Clicked
 * takes the taps and starts the animations, and onLoop watches for the end label of the animation
 * and moves on through nextPrank, or wins after the fourth. _prank chooses the step in both,
 * _second tells which tap is due and _played shuts out taps while the animation runs. The
 * animations call callback to make the bystanders react, which does not affect progress.
 */
#include "games/dovrin/level4.h"

namespace dovrin {

// The level's hints begin at index 12; it has the custom pointer and its go button answers to a
// press.
Level4::Level4(std::weak_ptr<Main> main) : MainLevel(std::move(main), 12, true, true) {
    addFrameScript(3, [this] { stateOf("girl1", "idleevent3"); });
    addFrameScript(6, [this] { stateOf("girl11", "idleevent5"); });
}

void Level4::armFirst() {
    _second = false;
    addProps(instance("thread"));
}

// The empty result for a missing clip matches no end label, so onLoop just keeps waiting.
std::string Level4::innerLabel(std::string_view character) const {
    auto* girl = dynamic_cast<runtime::DisplayObjectContainer*>(instance(character));
    auto* inner = girl ? girl->getChild<runtime::MovieClip>("inner") : nullptr;
    return inner ? inner->currentLabel() : std::string();
}

// An empty label or a false flag leaves that character in her present state.
void Level4::react(std::string_view principal, std::string_view girl2, bool audience, bool girl3) {
    if (!principal.empty()) stateOf("principal", principal);
    if (!girl2.empty()) stateOf("girl2", girl2);
    if (audience) stateOf("audience", "reactevent1");
    if (girl3) stateOf("girl3", "reactevent1");
}

// Names not listed here are ignored. The last branch poses girl1 instead of calling for reactions.
void Level4::callback(std::string_view name) {
    if (name == "showReactionsAfterLevel1Event1")
        react("reactevent1", "reactevent1", true, true);
    else if (name == "showReactionsAfterLevel1Event2")
        react("reactevent2", "reactevent2", true, true);
    else if (name == "showReactionsAfterLevel1Event3")
        react("reactevent3", "reactevent3", true, true);
    else if (name == "showReactionsAfterLevel1Event4")
        react("reactevent4", "", true, false);
    else if (name == "showReactionsAfterLevel1Event5")
        react("reactevent5", "", true, true);
    else if (name == "showReactionsAfterLevel1Event6")
        react("reactevent6", "", true, true);
    else if (name == "initLevel1Event4")
        stateOf("girl1", "idleevent4");
}

// Leaves out girl1, girl2 and girl112, whose next states differ from prank to prank and are set in
// onLoop.
void Level4::idleAll() {
    stateOf("principal", "idleevent1");
    stateOf("audience", "idleevent1");
    stateOf("girl3", "idleevent1");
}

// Both counters move together so that the hint fits the prank: from prank 1 with hint 12 to prank
// 2 with hint 13. The jump comes before instance(armed), so the object is looked up on the new
// prank's frame.
void Level4::nextPrank(std::string_view armed) {
    ++_prank;
    ++currentPrank;
    _second = false;
    _played = false;
    gotoAndStop("event" + std::to_string(_prank));
    hideHint();
    addProps(instance(armed));
}

void Level4::onitem1Clicked() {
    std::string tapped = tappedName();
    if (tapped.empty() || timedOut() || _played) return;
    // Comes after the checks, so a tap that is refused makes neither sound nor effect.
    MainLevel::onitem1Clicked();
    playTapEffect();
    // Entry k - 1 of each table belongs to prank k: prank 2 wants rope11 first, then girl112.
    static constexpr std::string_view FIRST[] = {"thread", "rope11", "girl2", "nail"};
    static constexpr std::string_view SECOND[] = {"chair", "girl112", "fan", "girl1"};
    int k = _prank;
    // _prank is 0 once the level is won; this keeps k - 1 inside the tables.
    if (k < 1 || k > 4) return;
    if (!_second && tapped == FIRST[k - 1]) {
        switch (k) {
            case 1:
                frameOf("chair", 2);
                break;
            case 2:
                frameOf("rope1", 1);
                break;
            case 3:
                frameOf("fan", 3);
                break;
            case 4:
                if (auto* nail1 = dynamic_cast<runtime::MovieClip*>(instance("nail1"))) nail1->gotoAndPlay(2);
                break;
        }
        _second = true;
        addProps(instance(SECOND[k - 1]));
        // Returning here makes the second object wait for a tap of its own.
        return;
    }
    if (!_second || tapped != SECOND[k - 1]) return;
    switch (k) {
        case 1:
            frameOf("chair", 1);
            if (auto* thread = instance("thread")) thread->setVisible(false);
            stateOf("girl1", "tripevent1");
            break;
        case 2:
            if (auto* rope1 = dynamic_cast<runtime::MovieClip*>(instance("rope1"))) rope1->gotoAndPlay(3);
            break;
        case 3:
            frameOf("fan", 1);
            stateOf("girl2", "moveevent3");
            stateOf("girl1", "tripevent3");
            break;
        case 4:
            stateOf("girl1", "tripevent6");
            // The last prank is decided by this tap, so the clock must not run out during its
            // animation.
            timer1->stop();
            break;
    }
    // Stays set until nextPrank clears it; letting go of the prop also makes tappedName empty.
    _played = true;
    prop1.reset();
}

void Level4::onLoop(runtime::Event&) {
    // Does nothing after the win, or while the timeline stands on another label than that of the
    // current prank.
    if (_prank < 1 || _prank > 4 || currentLabel() != "event" + std::to_string(_prank)) return;
    switch (_prank) {
        case 1:
            if (innerLabel("girl1") != "event1_over") return;
            stateOf("girl112", "idleevent2");
            idleAll();
            nextPrank("rope11");
            frameOf("rope1", 2);
            return;
        case 2:
            // This prank ends on girl112's animation, not on girl1's as the others do.
            if (innerLabel("girl112") != "event2_over") return;
            stateOf("girl112", "idleevent3");
            stateOf("girl2", "enter");
            idleAll();
            nextPrank("girl2");
            return;
        case 3:
            if (innerLabel("girl1") != "event3_over") return;
            frameOf("fan", 1);
            stateOf("girl1", "idleevent4");
            idleAll();
            nextPrank("nail");
            return;
        case 4: {
            std::string shown = innerLabel("girl1");
            if (shown != "event4_over" && shown != "event6_over") return;
            // Cleared before youWin so that a further pass of the loop cannot win twice.
            _prank = 0;
            hideHint();
            youWin();
            return;
        }
    }
}

}  // namespace dovrin
