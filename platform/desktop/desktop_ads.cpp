/*
 * Simulates adverts with timers and drawn panels. Every slot stays in one map under its id, and
 * its load, expiry and refresh run as clock tasks that find the slot again by id. A load ends in
 * loaded(), which updates the slot, draws a banner that is already on screen and sends the event;
 * a banner's refresh task comes back to the same place. Showing and placing meet in draw(), which
 * rebuilds the panel from the slot's fields. Tasks and the close button hold only weak references
 * to the service.
 */
#include "platform/desktop/desktop_ads.h"

#include <algorithm>
#include <string>

#include "platform/desktop/desktop_ui_internal.h"
#include "runtime/core/log.h"
#include "runtime/display/stage.h"
#include "runtime/events/input_events.h"

namespace platform {

namespace {

constexpr const char* ADVERT = "Advert";
constexpr const char* CLOSE = "Close";

// Upper-case digits fail too, so an id pasted in capitals counts as invalid.
bool isUnitId(std::string_view id) {
    if (id.size() != 32) return false;
    for (char c : id)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    return true;
}

// An interstitial has no fixed size and gives {0, 0}; creativeSize() and draw() take the stage's
// size for it instead.
AdSize formatSize(AdFormat format) {
    switch (format) {
        case AdFormat::Banner:
            return Ads::BANNER_SIZE;
        case AdFormat::MediumRectangle:
            return Ads::MEDIUM_RECTANGLE_SIZE;
        case AdFormat::Interstitial:
            return {};
    }
    return {};
}

}  // namespace

// The service must be owned by a shared_ptr, because its tasks and the close button reach it
// through a weak reference to itself.
std::shared_ptr<DesktopAds> DesktopAds::create(std::shared_ptr<runtime::Sprite> overlay, DesktopAdsDef def) {
    return std::make_shared<DesktopAds>(std::move(overlay), def);
}

DesktopAds::DesktopAds(std::shared_ptr<runtime::Sprite> overlay, DesktopAdsDef def)
    : _overlay(std::move(overlay)), _def(def) {}

// The overlay is shared and can outlive the service, so the panels have to be taken off it here.
DesktopAds::~DesktopAds() {
    for (auto& [id, slot] : _slots) {
        cancelTasks(slot);
        undraw(slot);
    }
}

DesktopAds::Slot* DesktopAds::find(AdId ad) {
    auto it = _slots.find(ad);
    return it == _slots.end() ? nullptr : &it->second;
}

const DesktopAds::Slot* DesktopAds::find(AdId ad) const {
    auto it = _slots.find(ad);
    return it == _slots.end() ? nullptr : &it->second;
}

AdId DesktopAds::add(Slot slot) {
    slot.validUnit = isUnitId(slot.unitId);
    // A bad id still gets a slot, so the caller hears of it through FAILED on each load. The
    // message quotes at most 40 characters of the id.
    if (!slot.validUnit)
        runtime::log("ads: unit \"" + slot.unitId.substr(0, 40) +
                     "\": create: not 32 lower-case hex digits; loads will fail");
    // Counts up before use: the first slot is 1, and 0 stays free to mean no advert.
    AdId id = ++_last;
    _slots[id] = std::move(slot);
    return id;
}

AdId DesktopAds::createBanner(std::string_view unitId, AdFormat format, bool autoRefresh) {
    // The autoRefresh argument is dropped here, as interstitials do not refresh.
    if (format == AdFormat::Interstitial) return createInterstitial(unitId);
    Slot slot;
    slot.unitId = unitId;
    slot.format = format;
    slot.autoRefresh = autoRefresh;
    return add(std::move(slot));
}

AdId DesktopAds::createInterstitial(std::string_view unitId) {
    Slot slot;
    slot.unitId = unitId;
    slot.format = AdFormat::Interstitial;
    return add(std::move(slot));
}

// Zero in a task field means that nothing is pending; every task also clears its own field when it
// runs.
void DesktopAds::cancelTasks(Slot& slot) {
    for (runtime::TaskId* task : {&slot.loadTask, &slot.refreshTask, &slot.expiryTask}) {
        if (*task) runtime::clock().cancel(*task);
        *task = 0;
    }
}

// Puts the event on the clock even with no delay, so that a listener never runs inside the call
// that caused it.
void DesktopAds::dispatchLater(const char* type, AdId ad) {
    std::weak_ptr<DesktopAds> weak = desktop_ui::weakSelf(this);
    desktop_ui::postOnApp(0, [weak, type, ad] {
        if (auto self = weak.lock()) {
            AdEvent e(type, ad);
            self->dispatchEvent(e);
        }
    });
}

void DesktopAds::load(AdId ad) {
    Slot* slot = find(ad);
    if (!slot) return;
    // A repeated load restarts the wait instead of adding a second one: with loadMs 500, loads at
    // 0 and 300 ms give a single LOADED at 800 ms.
    if (slot->loadTask) runtime::clock().cancel(slot->loadTask);
    std::weak_ptr<DesktopAds> weak = desktop_ui::weakSelf(this);
    slot->loadTask = desktop_ui::postOnApp(_def.loadMs, [weak, ad] {
        if (auto self = weak.lock()) self->loaded(ad);
    });
}

// Runs on the clock, so LOADED goes out directly.
void DesktopAds::loaded(AdId ad) {
    Slot* slot = find(ad);
    if (!slot) return;
    slot->loadTask = 0;
    // A listener may let go of the last outside reference to the service; this one keeps it alive
    // until the dispatch is over.
    auto keep = weak_from_this().lock();
    if (!slot->validUnit) {
        AdEvent e(AdEvent::FAILED, ad);
        dispatchEvent(e);
        return;
    }
    slot->loaded = true;
    if (slot->format == AdFormat::Interstitial) {
        // Each load gives the interstitial a full new expiry time, so a reload after 50 minutes of
        // the default hour keeps it ready for another 60.
        if (slot->expiryTask) runtime::clock().cancel(slot->expiryTask);
        std::weak_ptr<DesktopAds> weak = desktop_ui::weakSelf(this);
        slot->expiryTask = desktop_ui::postOnApp(_def.expiryMs, [weak, ad] {
            auto self = weak.lock();
            Slot* s = self ? self->find(ad) : nullptr;
            if (!s) return;
            s->expiryTask = 0;
            // Cleared before the event goes out, so a listener that asks isReady() gets false and
            // may load again at once.
            s->loaded = false;
            AdEvent e(AdEvent::EXPIRED, ad);
            self->dispatchEvent(e);
        });
    } else {
        // A banner shown before its creative arrived has only onScreen set, and gets its first
        // panel here.
        if (slot->onScreen) draw(ad, *slot);
        scheduleRefresh(ad, *slot);
    }
    // Sent last, with the slot settled, since a listener may call show, hide or load on this same
    // slot.
    AdEvent e(AdEvent::LOADED, ad);
    dispatchEvent(e);
}

// Keeps at most one refresh pending. The refresh calls loaded() without the load delay, and
// loaded() schedules the next: with the default times, a load at 0 sends LOADED at 500, 30500 and
// 60500 ms. Hidden banners refresh too.
void DesktopAds::scheduleRefresh(AdId ad, Slot& slot) {
    // Cancelling comes before the test below, so that switching auto refresh off also stops a
    // refresh already under way.
    if (slot.refreshTask) runtime::clock().cancel(slot.refreshTask);
    slot.refreshTask = 0;
    if (!slot.autoRefresh || !slot.loaded) return;
    std::weak_ptr<DesktopAds> weak = desktop_ui::weakSelf(this);
    slot.refreshTask = desktop_ui::postOnApp(_def.refreshMs, [weak, ad] {
        auto self = weak.lock();
        if (Slot* s = self ? self->find(ad) : nullptr) {
            s->refreshTask = 0;
            self->loaded(ad);
        }
    });
}

void DesktopAds::show(AdId ad) {
    Slot* slot = find(ad);
    if (!slot || slot->onScreen) return;
    if (slot->format == AdFormat::Interstitial) {
        if (!slot->loaded) return;
        // Showing uses the creative up: isReady() turns false, and another show needs another
        // load. The expiry must go as well, or EXPIRED would follow for an advert that was seen.
        slot->loaded = false;
        if (slot->expiryTask) runtime::clock().cancel(slot->expiryTask);
        slot->expiryTask = 0;
    }
    slot->onScreen = true;
    // An interstitial's loaded flag has just been cleared, hence the separate test for its format.
    if (slot->loaded || slot->format == AdFormat::Interstitial) draw(ad, *slot);
}

void DesktopAds::hide(AdId ad) {
    Slot* slot = find(ad);
    if (!slot || slot->format == AdFormat::Interstitial) return;  // only its close button ends it
    // The creative and the refresh timer are left alone, so a later show draws at once.
    slot->onScreen = false;
    undraw(*slot);
}

bool DesktopAds::closeInterstitial(AdId ad) {
    Slot* slot = find(ad);
    // The onScreen test makes a second close return false, so CLOSED is sent once per showing.
    if (!slot || slot->format != AdFormat::Interstitial || !slot->onScreen) return false;
    slot->onScreen = false;
    undraw(*slot);
    dispatchLater(AdEvent::CLOSED, ad);
    return true;
}

bool DesktopAds::closeShownInterstitial() {
    for (auto& [id, slot] : _slots)
        if (slot.format == AdFormat::Interstitial && slot.onScreen) return closeInterstitial(id);
    return false;
}

void DesktopAds::setPlacement(AdId ad, int x, int y, int width, int height) {
    Slot* slot = find(ad);
    if (!slot) return;
    slot->x = x;
    slot->y = y;
    slot->width = width;
    slot->height = height;
    // Without a panel the numbers just wait in the slot for the next draw.
    if (slot->panel) draw(ad, *slot);
}

void DesktopAds::setAutoRefresh(AdId ad, bool on) {
    Slot* slot = find(ad);
    if (!slot || slot->format == AdFormat::Interstitial) return;
    slot->autoRefresh = on;
    scheduleRefresh(ad, *slot);
}

AdSize DesktopAds::creativeSize(AdId ad) const {
    const Slot* slot = find(ad);
    if (!slot) return {};
    if (slot->format == AdFormat::Interstitial) {
        auto stage = desktop_ui::stageSize(*_overlay);
        return {static_cast<int>(stage.width), static_cast<int>(stage.height)};
    }
    return formatSize(slot->format);
}

bool DesktopAds::isReady(AdId ad) const {
    const Slot* slot = find(ad);
    return slot && slot->format == AdFormat::Interstitial && slot->loaded;
}

bool DesktopAds::isOnScreen(AdId ad) const {
    const Slot* slot = find(ad);
    return slot && slot->onScreen;
}

// A null panel means that nothing is drawn, which setPlacement() relies on; hence the reset even
// when the panel had no parent.
void DesktopAds::undraw(Slot& slot) {
    if (slot.panel && slot.panel->parent()) slot.panel->parent()->removeChild(slot.panel.get());
    slot.panel.reset();
}

void DesktopAds::draw(AdId ad, Slot& slot) {
    using namespace desktop_ui;
    // The old panel goes first, so that the overlay never holds two for one slot and the position
    // search below does not count it.
    undraw(slot);
    Size stage = stageSize(*_overlay);
    auto panel = std::make_shared<runtime::Sprite>();
    panel->setName("ad_" + std::to_string(ad));
    if (slot.format == AdFormat::Interstitial) {
        panel->graphics().beginFill(0x203040);
        panel->graphics().drawRect(0, 0, stage.width, stage.height);
        panel->graphics().endFill();
        auto label = makeLabel(
            ADVERT, {.width = stage.width, .height = 60, .size = 40, .color = 0xffffff, .bold = true});
        label->setY(stage.height / 2 - 30);
        panel->addChild(label);
        auto close = makeButton("close", CLOSE, 140, 52);
        close->setX(stage.width - 140 - 24);
        close->setY(24);
        // The slot owns the panel and the panel owns this listener, so a strong reference would be
        // a cycle that keeps the service alive for good.
        std::weak_ptr<DesktopAds> weak = desktop_ui::weakSelf(this);
        close->addEventListener(runtime::TouchEvent::TOUCH_TAP,
                                runtime::Listener([weak, ad](runtime::Event&) {
                                    if (auto self = weak.lock()) self->closeInterstitial(ad);
                                }));
        panel->addChild(close);
    } else {
        // Device pixels to stage units: the stage fills the full screen.
        double scale = 1;
        // With a stage 1000 units wide on a 2000 pixel screen the scale is 0.5, and a width of 640
        // pixels becomes 320 units. Off the stage, or with no screen width known, the scale stays
        // 1.
        if (const runtime::Stage* s = _overlay->stage(); s && s->fullScreenWidth() > 0)
            scale = static_cast<double>(s->stageWidth()) / s->fullScreenWidth();
        AdSize size = formatSize(slot.format);
        // A width or height of zero or less falls back to the format's own, which is scaled as
        // pixels too.
        double w = (slot.width > 0 ? slot.width : size.width) * scale;
        double h = (slot.height > 0 ? slot.height : size.height) * scale;
        panel->graphics().lineStyle(1, 0x808080);
        panel->graphics().beginFill(0xe0e0e0);
        panel->graphics().drawRect(0, 0, w, h);
        panel->graphics().endFill();
        std::string text =
            std::string(ADVERT) + " " + std::to_string(size.width) + " x " + std::to_string(size.height);
        auto label =
            makeLabel(text, {.width = w, .height = 26, .size = h < 60 ? 14.0 : 20.0, .color = 0x505050});
        label->setName("label");
        label->setY((h - 20) / 2);
        panel->addChild(label);
        panel->setX(slot.x * scale);
        panel->setY(slot.y * scale);
    }
    slot.panel = panel;
    // Banners lie beneath everything else the overlay shows (an interstitial, the dimming of an alert, the
    // achievements view, an open list), as a phone's system screens cover the app's adverts.
    int at = _overlay->numChildren();
    if (slot.format != AdFormat::Interstitial) {
        auto isBanner = [this](const runtime::DisplayObject* o) {
            for (const auto& [id, other] : _slots)
                if (other.format != AdFormat::Interstitial && other.panel.get() == o) return true;
            return false;
        };
        // Counts the banners at the bottom of the overlay and inserts above them: with two banners
        // under an interstitial, the new panel goes in at index 2.
        at = 0;
        while (at < _overlay->numChildren() && isBanner(_overlay->getChildAt(at))) ++at;
    }
    _overlay->addChildAt(panel, at);
    raise(*_overlay);
}

}  // namespace platform
