/*
 * Turns touches on the stage into movement of the chapter strip, and taps on its tiles and holders
 * into calls on the host. After set-up the touch handlers only flag a drag and record where it
 * began; the per-frame update does the moving. velocity and dragDistance are therefore shared
 * between the update and the tap handlers, which use them to tell a tap from a swipe. Children of
 * the clip are looked up by name each time, and a missing one is skipped. Positions remembered
 * before a chapter loads are put back by the next set-up.
 */
#include "hub/carousel/carousel.h"

#include <cmath>
#include <string>

#include "hub/ads/qlo_ad_helper.h"
#include "hub/carousel/carousel_host.h"
#include "hub/carousel/level_select_2.h"
#include "hub/carousel/volume_control_main.h"
#include "hub/level_data.h"
#include "runtime/display/stage.h"
#include "runtime/library/class_registry.h"
#include "runtime/timeline/movie_clip.h"

namespace hub {

const runtime::Point Carousel::thumbsInitPOs{8, 210};
const runtime::Point Carousel::chapterPos{200, 170};

namespace {

using runtime::DisplayObject;
using runtime::DisplayObjectContainer;
using runtime::TouchEvent;

// The number after the last underscore of an instance name ("game_7", "holder_2"); -1 when there is none.
int nameNumber(std::string_view name) {
    // The test n > 1000 comes before each digit is added, so n never passes 10009 and cannot
    // overflow. "game_7" gives 7; "game_" and "game_7b" give -1.
    const std::size_t underscore = name.rfind('_');
    if (underscore == std::string_view::npos || underscore + 1 == name.size()) return -1;
    int n = 0;
    for (char c : name.substr(underscore + 1)) {
        if (c < '0' || c > '9' || n > 1000) return -1;
        n = n * 10 + (c - '0');
    }
    return n;
}

// Null in, null out, so lookups can be chained and only the last result needs a test.
DisplayObjectContainer* container(const DisplayObjectContainer* parent, std::string_view name) {
    return parent ? parent->getChild<DisplayObjectContainer>(name) : nullptr;
}

std::string tileName(int chapter) {
    return "game_" + std::to_string(chapter);
}

}  // namespace

Carousel::Carousel(CarouselHost& host) : _host(&host) {}

void Carousel::bindClasses(runtime::ClassRegistry& classes) {
    classes.bind<LevelSelect_2>(LevelSelect_2::SYMBOL);
    classes.bind<VolumeControl_Main>(VolumeControl_Main::SYMBOL);
}

void Carousel::addButtonEvents(DisplayObjectContainer& frame) {
    runtime::Stage* stage = frame.stage();
    if (stage) {
        stage->setFrameRate(FRAME_RATE);
        stage->addEventListener(TouchEvent::TOUCH_BEGIN, listen(this, &Carousel::startSwipe));
        stage->addEventListener(TouchEvent::TOUCH_END, listen(this, &Carousel::endSwipe));
    }
    auto* clip = container(&frame, CLIP);
    auto* strip = container(clip, STRIP);
    if (strip) {
        // 0 doubles as "nothing remembered": a stored -1200 puts the strip back at -1200, while 0
        // puts it at 8.
        strip->setX(chapterPrevX == NO_STRIP_X ? thumbsInitPOs.x : chapterPrevX);
        strip->setY(thumbsInitPOs.y);
    }
    if (lablePreX < NO_TITLE_X)
        if (auto* title = container(clip, TITLE)) title->setX(lablePreX);
    const LevelData& data = _host->levelData();
    for (int n = 1; strip && n <= TILES; ++n) {
        auto* tile = strip->getChild<runtime::MovieClip>(tileName(n));
        if (!tile) continue;
        tile->gotoAndStop(n);
        tile->addEventListener(TouchEvent::TOUCH_TAP, listen(this, &Carousel::onTileTap));
        if (auto* heart = tile->getChildByName("heart_mc")) heart->setVisible(data.levelCompleted(n));
        // Tiles count from 1 and the lock sits on the tile after lockChapater: with 4 it shows on
        // tile 5, and only until the player has rated.
        if (auto* lock = tile->getChildByName("lockMc"))
            lock->setVisible(!data.rated() && n - 1 == lockChapater);
    }
    frame.addEventListener(runtime::Event::ENTER_FRAME, listen(this, &Carousel::updateSwipe));
    if (auto* feedback = frame.getChildByName(FEEDBACK))
        feedback->addEventListener(TouchEvent::TOUCH_TAP, listen(this, &Carousel::onFeedback));
}

void Carousel::refreshHolders(DisplayObjectContainer& frame) {
    auto* strip = container(container(&frame, CLIP), STRIP);
    if (!strip) return;
    const auto ads = QLOAdHelper::getInstance();
    for (int i = 0; i < HOLDERS; ++i) {
        auto* holder = strip->getChild<runtime::MovieClip>("holder_" + std::to_string(i));
        if (!holder) continue;
        holder->addEventListener(TouchEvent::TOUCH_TAP, listen(this, &Carousel::onHolderTap));
        holder->gotoAndStop("ap_" + std::to_string(i));
        auto* picture = holder->getChildByName("mc");
        auto* tHold = holder->getChild<DisplayObjectContainer>("tHold");
        // Clears what an earlier refresh added, so downloads do not pile up in the holder.
        if (tHold) tHold->removeChildren();
        auto entry = ads->getAlsoPlay(i);
        // The default picture gives way only when there is both a download and a place to put it.
        const bool downloaded = entry && entry->loader && tHold;
        if (downloaded) {
            // The default picture is the holder's frame: a download fits where it stands.
            runtime::Rect box = picture ? picture->getBounds(tHold) : runtime::Rect{};
            entry->loader->setX(box.x);
            entry->loader->setY(box.y);
            entry->loader->fitInto(box.width, box.height);
            tHold->addChild(entry->loader);
        }
        if (picture) picture->setVisible(!downloaded);
    }
}

void Carousel::rememberPositions(const DisplayObjectContainer& frame) {
    // Far above TAP_DISTANCE, so isTap() now holds only while velocity.x is exactly 0.
    dragDistance = 1000;
    auto* clip = container(&frame, CLIP);
    // Truncated toward zero: a strip remembered between -1 and 1 counts as none and comes back at the start.
    if (auto* strip = container(clip, STRIP)) chapterPrevX = static_cast<int>(strip->x());
    if (auto* title = container(clip, TITLE)) lablePreX = static_cast<int>(title->x());
}

void Carousel::startSwipe(TouchEvent& event) {
    isDragging = true;
    // The next frame measures its step from here; a value left from an earlier touch would make
    // the strip jump.
    previous.x = event.stageX;
    dragDistance = 0;
}

void Carousel::endSwipe() {
    // velocity.x is left alone, because the glide in updateSwipe starts from it.
    isDragging = false;
}

// Runs every frame at 60 per second: it looks children up by name and allocates nothing.
void Carousel::updateSwipe(runtime::Event& event) {
    auto* frame = dynamic_cast<DisplayObjectContainer*>(event.currentTarget());
    if (!frame || !frame->stage()) return;
    auto* clip = container(frame, CLIP);
    // The strip holds still while the feedback form or the rate popup is open.
    if (!clip || _host->isFeedbackFormOpen() || _host->isRatePopupOpen()) return;
    auto* strip = container(clip, STRIP);
    if (!strip) return;

    double x = strip->x();
    if (isDragging) {
        const double pointerX = frame->stage()->pointerX();
        const double dx = pointerX - previous.x;
        // Adding the step before damping gives a running average of the pointer's speed. From
        // rest, two steps of 10 give 6 and then 9.6; a steady 10 per frame approaches 15.
        velocity.x += dx;
        x += dx;
        // Sums the path, not the net shift: 15 right and 15 back make 30, which is no longer a
        // short touch.
        dragDistance += std::abs(dx);
        velocity.x *= DRAG_DAMPING;
        previous.x = pointerX;
    } else {
        // Each frame keeps 0.8 of the speed and moves by whole units: 15 becomes 12 and moves 12,
        // then 9.6 moves 9. Below 2 it is set to exactly 0, which the tap tests rely on.
        velocity.x *= friction;
        if (velocity.x > -STOP_SPEED && velocity.x < STOP_SPEED)
            velocity.x = 0;
        else
            x += std::trunc(velocity.x);
    }
    // Keeps x between LEFT_LIMIT and the start, and drops the speed there so that no glide pushes
    // on against the end.
    if (x > thumbsInitPOs.x) {
        x = thumbsInitPOs.x;
        velocity.x = 0;
    } else if (x < LEFT_LIMIT) {
        x = LEFT_LIMIT;
        velocity.x = 0;
    }
    strip->setX(x);

    if (auto* title = container(clip, TITLE)) {
        const DisplayObject* also = strip->getChildByName(ALSO_PLAY);
        // The panel's x is relative to the strip, so the strip's own x is added. At 1650 both
        // branches below give 200, so the title starts to move without a jump; at 1500 it stands
        // at 50.
        const double panelX = x + (also ? also->x() : 0);
        title->setX(panelX - chapterPos.x < TITLE_LEAD ? panelX - TITLE_LEAD : chapterPos.x);
    }
}

void Carousel::onTileTap(TouchEvent& event) {
    auto* tile = dynamic_cast<DisplayObject*>(event.currentTarget());
    if (!tile || !isTap()) return;
    const int chapter = nameNumber(tile->name());
    if (chapter >= 1 && chapter <= TILES) _host->loadGame(chapter);
}

void Carousel::onHolderTap(TouchEvent& event) {
    if (!_host->isOnline()) return _host->showNetworkAlert();
    // Stricter than isTap(): the strip must be at rest, however short the touch was.
    if (velocity.x != 0) return;
    auto* holder = dynamic_cast<DisplayObject*>(event.currentTarget());
    const int i = holder ? nameNumber(holder->name()) : -1;
    if (i < 0 || i >= HOLDERS) return;
    auto entry = QLOAdHelper::getInstance()->getAlsoPlay(i);
    if (!entry) return;
    _host->openLink(entry->click_url);
    // Holders count from 0 but are logged from 1, so "holder_0" is logged as "Also Play 1".
    _host->logEvent("Also Play " + std::to_string(i + 1), {{"Property", entry->campaign}});
}

void Carousel::onFeedback() {
    _host->openFeedbackForm();
}

}  // namespace hub
