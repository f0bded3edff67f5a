#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "hub/ads/promotion_list.h"
#include "platform/ads.h"
#include "platform/application.h"
#include "platform/http.h"
#include "platform/services.h"
#include "platform/settings.h"
#include "runtime/events/event_dispatcher.h"

namespace hub {

// The hub's one owner of adverts and promotion lists: the banner, the interstitial with its minimum
// interval, the exit banner of the exit popup, and the stickers and cross-promotion entries that the
// configuration server lists.
class QLOAdHelper : public runtime::EventDispatcher {
    struct Key {};

  public:
    static constexpr const char* INTERSTITIAL_STARTED = "interstitalStarted";
    static constexpr const char* INTERSTITIAL_STOPPED = "interstitalStoped";
    static constexpr std::string_view SECOND_INSTANCE_ERROR =
        "We cannot create a new instance. Please use QLOAdHelper.getInstance()";
    static constexpr int DEFAULT_INTERSTITIAL_FREQUENCY = 60;  // seconds

    // The one helper, made on first use.
    static std::shared_ptr<QLOAdHelper> getInstance();
    // Makes the one helper. Once it exists, no second one is made: helper is null, error holds
    // SECOND_INSTANCE_ERROR, and a log line says so.
    struct Construction {
        std::shared_ptr<QLOAdHelper> helper;
        std::string error;
    };
    static Construction construct();
    // Tests: forgets the one helper, so the next getInstance makes a fresh one.
    static void resetInstance();

    // The configuration request on a server address such as "http://host:port".
    static std::string configRequestUrl(std::string_view server);

    explicit QLOAdHelper(Key) {}
    ~QLOAdHelper() override;

    // Once, from the hub's start-up; a second call is logged and ignored. Ad units come from settings.
    void initAdHelper(const platform::Services& services, bool netConnectionAvailable,
                      std::string_view freqURL, int appWidth, int appHeight, bool isPhone,
                      const platform::Settings& settings = platform::Settings::current());
    // Every reachability report; only a change of the flag does anything.
    void onConnectionChange(bool isAvailable);

    // Top edge, centred on appWidth.
    void showBanner();
    void hideBanner();
    // Shows an interstitial when one is ready and the minimum interval has passed since the helper
    // started or the last one closed.
    void showInterStitial();
    // Top edge, centred on appWidth.
    void showExitBanner();
    void hideExitBanner();

    // The next sticker in slot order, cycling; null while there is none.
    std::shared_ptr<const PromotionEntry> getNextYoyo();
    // Null when there is no such entry.
    std::shared_ptr<const PromotionEntry> getAlsoPlay(int id) const;

    int interstitialFrequency() const { return _interstitialFrequency; }

  private:
    std::weak_ptr<QLOAdHelper> weakSelf();
    void sendConfigRequest();
    void onConfigReply(const platform::HttpResponse& response);
    void placeTopCentre(platform::AdId ad);
    void loadInterstitial(bool forced);

    void onAdLoaded(platform::AdEvent& event);
    void onAdFailed(platform::AdEvent& event);
    void onAdClosed(platform::AdEvent& event);
    void onAdExpired(platform::AdEvent& event);
    void onActivate();
    void onDeactivate();

    bool _initialised = false;
    std::shared_ptr<platform::Ads> _ads;
    std::shared_ptr<platform::Application> _application;

    bool netConnectionAvailable = false;
    std::string freqURL;
    int appWidth = 0;
    int appHeight = 0;
    bool isPhone = false;
    int _interstitialFrequency = DEFAULT_INTERSTITIAL_FREQUENCY;
    std::int64_t lastInterstitialAt = 0;  // clock ms
    bool _isInterstialLoading = false;
    bool _bannerHidden = true;
    bool _bannerHiddenOnDeactive = false;
    bool exitBannerHidden = true;
    PromotionList yoyoList;
    std::size_t currentYoyo = 0;
    PromotionList alsoPlayList;

    std::string _bannerUnit, _interstitialUnit, _exitUnit;
    platform::AdId _banner = 0;
    platform::AdId _interstitial = 0;
    platform::AdId _exitBanner = 0;
    platform::HttpRequestId _configRequest = 0;
};

}  // namespace hub
