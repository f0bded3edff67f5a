/*
 * Steps a level's timeline from stop to stop by taps. The timeline's frame scripts dispatch events
 * on the scene itself, which arm the teacher for taps or open and close the feather window. A tap
 * runs the TAP steps, and nextPrank then decides between playing on and jumping to the catch.
 */
#include "games/hobnix/scene.h"

#include "games/common/tap_effect.h"
#include "games/hobnix/level_timelines.h"

namespace hobnix {

namespace {

namespace steps = common::steps;

constexpr std::string_view HIT = "hit_mc";
constexpr std::string_view TEACHER = "teacher";

// The teacher takes taps only until the next one, wherever it lands.
constexpr common::ClipScript TAP[] = {steps::TAP_EFFECT, steps::sound("tap_snd"), steps::NEXT_PRANK,
                                      steps::onlyIfPresent(TEACHER), steps::disarm(TEACHER)};
constexpr common::LevelCall TAPS[] = {{HIT, TAP}, {TEACHER, TAP}};

}  // namespace

Scene::Scene(common::LevelTimelineDef def) {
    common::addTimelineScripts(*this, def);
}

// The listeners go on before the check for hit_mc; without that instance the level reports the
// problem and takes no taps on it.
void Scene::start(std::shared_ptr<runtime::MovieClip> effect) {
    _effect = effect;
    addEventListener(FOLLOW_TEACHER, runtime::listen(this, &Scene::onFollowTeacher));
    addEventListener(FEATHER_DROP, runtime::listen(this, &Scene::onFeatherDrop));
    if (!instance(HIT)) return complain(HIT, "missing; the level cannot be stepped");
    const common::ClipScript arming[] = {steps::arm(HIT)};
    common::runSteps(arming, *this);
}

std::span<const common::LevelCall> Scene::tapRows() const {
    return TAPS;
}

void Scene::playOn() {
    // A tap while the timeline still runs therefore neither restarts it nor skips a stop.
    if (!isPlaying()) play();
}

void Scene::playTapEffect() {
    if (auto effect = _effect.lock()) common::playTapEffect(*effect, lastTap().x, lastTap().y);
}

// The window opens at frame 185 and closes at 336. A catch at frame 250 jumps to 337, past the
// second FEATHER_DROP, so the flag must be cleared here; left set, it would send the next tap back
// to 337.
void Scene::nextPrank() {
    if (!flag(FEATHER_WINDOW)) return playOn();
    clearFlag(FEATHER_WINDOW);
    gotoAndStop(FEATHER_CATCH_FRAME);
}

void Scene::onFollowTeacher() {
    // Arms her once only, and quietly does nothing when she is not on the current frame.
    if (armed(TEACHER) || !instance(TEACHER)) return;
    const common::ClipScript arming[] = {steps::arm(TEACHER)};
    common::runSteps(arming, *this);
}

// The drop opens the window; reaching its end closes it again.
void Scene::onFeatherDrop() {
    if (flag(FEATHER_WINDOW)) {
        clearFlag(FEATHER_WINDOW);
    } else {
        const common::ClipScript open[] = {steps::setFlag(FEATHER_WINDOW)};
        common::runSteps(open, *this);
    }
}

void bindScenes(runtime::Library& library) {
    for (std::size_t level = 0; level < std::size(LEVEL_TIMELINES); ++level) {
        const common::LevelTimelineDef& def = LEVEL_TIMELINES[level];
        // The lambda may keep a reference to def because LEVEL_TIMELINES lives as long as the
        // program.
        library.classes().bind(common::LevelTimeline::className(static_cast<int>(level)),
                               [&def] { return std::make_shared<Scene>(def); });
    }
}

}  // namespace hobnix
