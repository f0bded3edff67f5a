/*
 * Walks a level through its five pranks by rebuilding the tap rows for each one. beginPrank arms
 * the first object, its press arms the second, and that one's press plays the clip. The clip's end
 * runs the EVENT_FINISHED row, whose step leads to nextPrank, and that begins another prank or
 * wins the level.
 */
#include "games/tombrel/scene.h"

#include "games/common/tap_effect.h"
#include "games/tombrel/event_tables.h"

namespace tombrel {

namespace {

namespace steps = common::steps;

constexpr std::string_view GLOW_FIRST = "glow_mc_0";
constexpr std::string_view GLOW_SECOND = "glow_mc_1";
// The prank clip's instance path once it stands in the container.
constexpr std::string_view CLIP_NAME = "event_mc";
constexpr std::string_view CLIP_PATH = "container.event_mc";

constexpr common::ClipScript NEXT[] = {steps::NEXT_PRANK};
constexpr common::LevelCall CALLS[] = {{EVENT_FINISHED, NEXT}};

}  // namespace

std::span<const common::LevelCall> Scene::callRows() const {
    return CALLS;
}

void Scene::start(std::shared_ptr<runtime::Timer> clock, std::shared_ptr<runtime::MovieClip> effect) {
    _clock = clock;
    _effect = effect;
    beginPrank(1);
}

void Scene::beginPrank(int k) {
    eventID = k;
    // The frame changes first, because the two objects to arm stand on the prank's own frame.
    gotoAndStop("event" + std::to_string(k));
    showPrankClip();
    const EventPair& pair = eventsOf(_level)[static_cast<std::size_t>(k - 1)];
    _firstPress = {steps::hide(GLOW_FIRST), steps::TAP_EFFECT, steps::disarm(pair.first),
                   steps::armOnPress(pair.second), steps::show(GLOW_SECOND)};
    // A clip already past its start label plays on from where it stands.
    _secondPress = {steps::hide(GLOW_SECOND), steps::TAP_EFFECT, steps::disarm(pair.second),
                    steps::playOnFrom(CLIP_PATH, START_LABEL)};
    if (k == PRANKS) _secondPress.push_back(steps::STOP_CLOCK);
    // The rows refer to the two step vectors, so they are built after the push_back, which may
    // move the steps to new storage.
    _taps = {{pair.first, _firstPress}, {pair.second, _secondPress}};
    const common::ClipScript arming[] = {steps::hide(GLOW_SECOND), steps::armOnPress(pair.first),
                                         steps::show(GLOW_FIRST)};
    common::runSteps(arming, *this);
}

void Scene::showPrankClip() {
    // Old and new clip share the name event_mc, so the old one must leave first or CLIP_PATH could
    // find the wrong one.
    if (event_mc) {
        if (auto* holder = event_mc->parent()) holder->removeChild(event_mc.get());
        event_mc.reset();
    }
    auto* holder = getChild<runtime::DisplayObjectContainer>("container");
    if (!holder) {
        complain("container", "missing; no prank can end");
        return;
    }
    if (!_env.library) return;
    event_mc = _env.library->create("Event_" + std::to_string(_level) + "_" + std::to_string(eventID));
    if (!event_mc) return;
    const EventPlacement& place = PLACEMENTS[_level];
    // Pranks count from 1 and scales from 0: prank 4 of level 1 reads scales[3], 1.557678.
    double scale = place.scales[eventID - 1];
    event_mc->setName(std::string(CLIP_NAME));
    event_mc->setX(place.x);
    event_mc->setY(place.y);
    event_mc->setScaleX(scale);
    event_mc->setScaleY(scale);
    holder->addChild(event_mc);
}

void Scene::playTapEffect() {
    if (auto effect = _effect.lock()) common::playTapEffect(*effect, lastTap().x, lastTap().y);
}

void Scene::stopClock() {
    if (auto clock = _clock.lock()) clock->stop();
}

void Scene::nextPrank() {
    // Ignores a finished call that comes before the first prank or after the win, so LEVEL_WON is
    // not sent twice from here.
    if (eventID < 1 || eventID > PRANKS) return;
    if (eventID >= PRANKS) return levelWon();
    beginPrank(eventID + 1);
    // Sent after beginPrank, so listeners already see the new eventID.
    dispatchEvent(PRANK_ENDED);
}

void Scene::levelWon() {
    eventID = PRANKS + 1;
    disarmAll();
    dispatchEvent(LEVEL_WON);
}

}  // namespace tombrel
