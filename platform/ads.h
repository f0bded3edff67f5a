#pragma once

#include <cstdint>
#include <string_view>

#include "runtime/events/event.h"
#include "runtime/events/event_dispatcher.h"

namespace platform {

enum class AdFormat { Banner, MediumRectangle, Interstitial };

using AdId = std::uint32_t;  // 0 is no advert

struct AdSize {
    int width = 0;
    int height = 0;
    bool operator==(const AdSize&) const = default;
};

// Sent on the ads service; `ad` names the slot.
class AdEvent : public runtime::Event {
  public:
    static constexpr const char* LOADED = "adLoaded";
    static constexpr const char* FAILED = "adFailed";
    static constexpr const char* CLOSED = "adClosed";    // an interstitial was dismissed
    static constexpr const char* EXPIRED = "adExpired";  // a loaded interstitial went stale unseen

    AdEvent(std::string_view type, AdId ad) : Event(type), ad(ad) {}
    AdId ad;
};

// Ads mediation. A slot is created once per unit and reused; banners and medium rectangles are placed in
// device pixels, interstitials cover the screen. Events come later on the clock, never inside the call.
class Ads : public runtime::EventDispatcher {
  public:
    // The standard sizes of the mediation's formats.
    static constexpr AdSize BANNER_SIZE{320, 50};
    static constexpr AdSize MEDIUM_RECTANGLE_SIZE{300, 250};

    // Banner or medium rectangle; the slot starts off screen and not loaded.
    virtual AdId createBanner(std::string_view unitId, AdFormat format, bool autoRefresh) = 0;
    virtual AdId createInterstitial(std::string_view unitId) = 0;

    // Asks for a creative; LOADED or FAILED follows. A loaded banner refreshes by itself while auto refresh
    // is on, sending LOADED each time.
    virtual void load(AdId ad) = 0;
    // Banners: onto the screen at their placement. Interstitials: full screen when ready, else nothing.
    virtual void show(AdId ad) = 0;
    // Off the screen; the slot keeps its creative.
    virtual void hide(AdId ad) = 0;
    virtual void setPlacement(AdId ad, int x, int y, int width, int height) = 0;
    virtual void setAutoRefresh(AdId ad, bool on) = 0;
    // The loaded creative's size; the format's size before anything loaded, {0, 0} for an unknown slot.
    virtual AdSize creativeSize(AdId ad) const = 0;
    // Interstitials: loaded and not yet shown or expired.
    virtual bool isReady(AdId ad) const = 0;
    virtual bool isOnScreen(AdId ad) const = 0;
};

}  // namespace platform
