#pragma once

#include <map>

#include "platform/ads.h"
#include "testing/call_log.h"

namespace testing {

// Records every call; nothing loads until the test fires it.
class ScriptedAds : public platform::Ads {
  public:
    platform::AdId createBanner(std::string_view unitId, platform::AdFormat format,
                                bool autoRefresh) override;
    platform::AdId createInterstitial(std::string_view unitId) override;
    void load(platform::AdId ad) override;
    void show(platform::AdId ad) override;
    void hide(platform::AdId ad) override;
    void setPlacement(platform::AdId ad, int x, int y, int width, int height) override;
    void setAutoRefresh(platform::AdId ad, bool on) override;
    platform::AdSize creativeSize(platform::AdId ad) const override;
    bool isReady(platform::AdId ad) const override;
    bool isOnScreen(platform::AdId ad) const override;

    // Dispatched at once. A loaded interstitial becomes ready; closed and expired ones stop being ready.
    void fireLoaded(platform::AdId ad, platform::AdSize creative = {});
    void fireFailed(platform::AdId ad);
    void fireClosed(platform::AdId ad);
    void fireExpired(platform::AdId ad);

    // The slot created for a unit id; 0 when none.
    platform::AdId slotOf(std::string_view unitId) const;
    struct Slot {
        std::string unitId;
        platform::AdFormat format;
        bool autoRefresh = false;
        bool ready = false;
        bool onScreen = false;
        int x = 0, y = 0, width = 0, height = 0;
        platform::AdSize creative;
    };
    const Slot* slot(platform::AdId ad) const;
    CallLog log;

  private:
    std::map<platform::AdId, Slot> _slots;
    platform::AdId _last = 0;
};

}  // namespace testing
