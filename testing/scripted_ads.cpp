/*
 * Plays the ad service from memory: calls are written to a log, and slot state lives in a map
 * keyed by ids from one counter. Loading only logs, so a test moves an ad on through the fire
 * methods, which update the slot first and then dispatch, letting listeners read the new state. An
 * interstitial goes through create, load, fireLoaded, show and fireClosed, and needs another
 * fireLoaded before it can be shown again. An id without a slot is tolerated: changes are skipped,
 * queries answer false or an empty size, and fired events still go out.
 */
#include "testing/scripted_ads.h"

#include <string>

namespace testing {

using platform::AdEvent;
using platform::AdFormat;
using platform::AdId;
using platform::AdSize;

namespace {

// The size a slot reports until fireLoaded brings another. An interstitial has no fixed size here
// and starts with a default AdSize.
AdSize formatSize(AdFormat format) {
    switch (format) {
        case AdFormat::Banner:
            return platform::Ads::BANNER_SIZE;
        case AdFormat::MediumRectangle:
            return platform::Ads::MEDIUM_RECTANGLE_SIZE;
        case AdFormat::Interstitial:
            return {};
    }
    return {};
}

}  // namespace

AdId ScriptedAds::createBanner(std::string_view unitId, AdFormat format, bool autoRefresh) {
    // Counting up before use makes the first id 1, which leaves 0 free for slotOf to mean no slot.
    AdId id = ++_last;
    _slots[id] = {.unitId = std::string(unitId),
                  .format = format,
                  .autoRefresh = autoRefresh,
                  .creative = formatSize(format)};
    log.add("createBanner",
            {std::string(unitId), std::to_string(static_cast<int>(format)), autoRefresh ? "true" : "false"});
    return id;
}

AdId ScriptedAds::createInterstitial(std::string_view unitId) {
    AdId id = ++_last;
    _slots[id] = {.unitId = std::string(unitId), .format = AdFormat::Interstitial, .creative = {}};
    log.add("createInterstitial", {std::string(unitId)});
    return id;
}

void ScriptedAds::load(AdId ad) {
    log.add("load", {std::to_string(ad)});
}

void ScriptedAds::show(AdId ad) {
    log.add("show", {std::to_string(ad)});
    auto it = _slots.find(ad);
    if (it == _slots.end()) return;
    // Showing uses up an interstitial's load, so a second show without a new fireLoaded is logged
    // but changes nothing. Banner formats go on screen whether or not they have loaded.
    if (it->second.format == AdFormat::Interstitial) {
        if (!it->second.ready) return;
        it->second.ready = false;
    }
    it->second.onScreen = true;
}

void ScriptedAds::hide(AdId ad) {
    log.add("hide", {std::to_string(ad)});
    if (auto it = _slots.find(ad); it != _slots.end()) it->second.onScreen = false;
}

void ScriptedAds::setPlacement(AdId ad, int x, int y, int width, int height) {
    log.add("setPlacement", {std::to_string(ad), std::to_string(x), std::to_string(y), std::to_string(width),
                             std::to_string(height)});
    if (auto it = _slots.find(ad); it != _slots.end()) {
        it->second.x = x;
        it->second.y = y;
        it->second.width = width;
        it->second.height = height;
    }
}

void ScriptedAds::setAutoRefresh(AdId ad, bool on) {
    log.add("setAutoRefresh", {std::to_string(ad), on ? "true" : "false"});
    if (auto it = _slots.find(ad); it != _slots.end()) it->second.autoRefresh = on;
}

AdSize ScriptedAds::creativeSize(AdId ad) const {
    const Slot* s = slot(ad);
    return s ? s->creative : AdSize{};
}

bool ScriptedAds::isReady(AdId ad) const {
    const Slot* s = slot(ad);
    return s && s->ready;
}

bool ScriptedAds::isOnScreen(AdId ad) const {
    const Slot* s = slot(ad);
    return s && s->onScreen;
}

void ScriptedAds::fireLoaded(AdId ad, AdSize creative) {
    if (auto it = _slots.find(ad); it != _slots.end()) {
        if (it->second.format == AdFormat::Interstitial) it->second.ready = true;
        // A creative without a positive width leaves the size already in the slot.
        if (creative.width > 0) it->second.creative = creative;
    }
    AdEvent e(AdEvent::LOADED, ad);
    dispatchEvent(e);
}

void ScriptedAds::fireFailed(AdId ad) {
    AdEvent e(AdEvent::FAILED, ad);
    dispatchEvent(e);
}

void ScriptedAds::fireClosed(AdId ad) {
    if (auto it = _slots.find(ad); it != _slots.end()) it->second.onScreen = false;
    AdEvent e(AdEvent::CLOSED, ad);
    dispatchEvent(e);
}

void ScriptedAds::fireExpired(AdId ad) {
    if (auto it = _slots.find(ad); it != _slots.end()) it->second.ready = false;
    AdEvent e(AdEvent::EXPIRED, ad);
    dispatchEvent(e);
}

// The map is walked in rising id order, so when several slots share a unit id the oldest one is
// returned.
AdId ScriptedAds::slotOf(std::string_view unitId) const {
    for (const auto& [id, s] : _slots)
        if (s.unitId == unitId) return id;
    return 0;
}

// Map nodes do not move, so the pointer stays good while other slots are added, and later changes
// to the slot show through it.
const ScriptedAds::Slot* ScriptedAds::slot(AdId ad) const {
    auto it = _slots.find(ad);
    return it == _slots.end() ? nullptr : &it->second;
}

}  // namespace testing
