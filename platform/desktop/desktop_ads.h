#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/ads.h"
#include "runtime/core/clock.h"
#include "runtime/display/sprite.h"

namespace platform {

struct DesktopAdsDef {
    double loadMs = 500;               // from load() to LOADED
    double refreshMs = 30000;          // between automatic banner refreshes
    double expiryMs = 60 * 60 * 1000;  // a loaded interstitial left unseen this long expires
};

// Placeholder adverts in the overlay layer: grey panels of the creative's size where the caller places
// them, and a full-screen interstitial that stays until its close button is tapped. A unit id that is
// not 32 lower-case hex digits never loads (FAILED). Placements are device pixels, mapped to the stage by
// the stage's full-screen size.
class DesktopAds : public Ads {
  public:
    static std::shared_ptr<DesktopAds> create(std::shared_ptr<runtime::Sprite> overlay,
                                              DesktopAdsDef def = {});
    ~DesktopAds() override;

    AdId createBanner(std::string_view unitId, AdFormat format, bool autoRefresh) override;
    AdId createInterstitial(std::string_view unitId) override;
    void load(AdId ad) override;
    void show(AdId ad) override;
    void hide(AdId ad) override;
    void setPlacement(AdId ad, int x, int y, int width, int height) override;
    void setAutoRefresh(AdId ad, bool on) override;
    AdSize creativeSize(AdId ad) const override;
    bool isReady(AdId ad) const override;
    bool isOnScreen(AdId ad) const override;

    // Closes a shown interstitial as its close button does; false when none is shown.
    bool closeInterstitial(AdId ad);
    // The same for whichever interstitial is shown.
    bool closeShownInterstitial();

    DesktopAds(std::shared_ptr<runtime::Sprite> overlay, DesktopAdsDef def);

  private:
    struct Slot {
        std::string unitId;
        AdFormat format = AdFormat::Banner;
        bool validUnit = false;
        bool autoRefresh = false;
        bool loaded = false;  // banners: a creative to draw; interstitials: ready
        bool onScreen = false;
        int x = 0, y = 0, width = 0, height = 0;
        runtime::TaskId loadTask = 0, refreshTask = 0, expiryTask = 0;
        std::shared_ptr<runtime::Sprite> panel;
    };
    Slot* find(AdId ad);
    const Slot* find(AdId ad) const;
    AdId add(Slot slot);
    void loaded(AdId ad);
    void scheduleRefresh(AdId ad, Slot& slot);
    void draw(AdId ad, Slot& slot);
    void undraw(Slot& slot);
    void dispatchLater(const char* type, AdId ad);
    void cancelTasks(Slot& slot);

    std::shared_ptr<runtime::Sprite> _overlay;
    DesktopAdsDef _def;
    std::map<AdId, Slot> _slots;
    AdId _last = 0;
};

}  // namespace platform
