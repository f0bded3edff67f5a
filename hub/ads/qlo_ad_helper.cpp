/*
 * Runs the hub's three adverts and two promotion lists from one shared helper. Until
 * initAdHelper() has run, nothing is loaded or shown; it attaches the listeners, creates the
 * adverts and, when online, sends the configuration request and the first loads. After that,
 * events drive the work: the ads service reports on an advert by its id, the application's
 * activation hides and restores the banner, and a returning connection starts the loads again. A
 * configuration reply updates the interstitial interval and both lists. The hidden flags record
 * what was last asked for, so that a late load can be checked against it.
 */
#include "hub/ads/qlo_ad_helper.h"

#include <string>

#include "hub/ads/ads_config.h"
#include "runtime/core/clock.h"
#include "runtime/core/log.h"
#include "runtime/core/scope.h"

namespace hub {

namespace {

using platform::AdEvent;
using platform::AdSlot;

// Empty until construct() fills it. The comma expression makes both calls for their effect alone
// and yields nullptr; function statics are destroyed in the reverse order of their construction.
std::shared_ptr<QLOAdHelper>& instanceSlot() {
    // The helper cancels its requests when it goes, at exit too: the clock and the HTTP engine are made
    // first, so that they are destroyed after it.
    static std::shared_ptr<QLOAdHelper> instance = (runtime::clock(), platform::Http::inFlight(), nullptr);
    return instance;
}

std::int64_t clockMs() {
    return static_cast<std::int64_t>(runtime::clock().nowMs());
}

// Log lines name the server, never the query.
std::string_view withoutQuery(std::string_view url) {
    // Without a '?' find() gives npos, and substr() then keeps the whole address.
    return url.substr(0, url.find('?'));
}

}  // namespace

std::shared_ptr<QLOAdHelper> QLOAdHelper::getInstance() {
    if (!instanceSlot()) construct();
    return instanceSlot();
}

QLOAdHelper::Construction QLOAdHelper::construct() {
    if (instanceSlot()) {
        runtime::log("ads: QLOAdHelper: construct: " + std::string(SECOND_INSTANCE_ERROR) +
                     "; no second helper made");
        return {nullptr, std::string(SECOND_INSTANCE_ERROR)};
    }
    instanceSlot() = std::make_shared<QLOAdHelper>(Key{});
    return {instanceSlot(), {}};
}

void QLOAdHelper::resetInstance() {
    instanceSlot().reset();
}

// Trailing slashes go first, so that the path is joined by exactly one: "host//" gives
// "host/games/init?game_id=rumbleton_android".
std::string QLOAdHelper::configRequestUrl(std::string_view server) {
    while (server.ends_with('/')) server.remove_suffix(1);
    return std::string(server) + "/games/init?game_id=rumbleton_android";
}

QLOAdHelper::~QLOAdHelper() {
    if (_configRequest) platform::Http::cancel(_configRequest);
}

// Needs a shared_ptr that already owns the helper, which construct() provides; it cannot be used
// from the constructor. The cast turns the base class's pointer back into this type.
std::weak_ptr<QLOAdHelper> QLOAdHelper::weakSelf() {
    return std::static_pointer_cast<QLOAdHelper>(shared_from_this());
}

void QLOAdHelper::initAdHelper(const platform::Services& services, bool netConnectionAvailable,
                               std::string_view freqURL, int appWidth, int appHeight, bool isPhone,
                               const platform::Settings& settings) {
    if (_initialised) {
        runtime::log("ads: QLOAdHelper: initAdHelper: called again; kept the first start-up");
        return;
    }
    // Returns before _initialised is set, so a later call that brings both services can still
    // start the helper.
    if (!services.ads || !services.application) {
        runtime::log("ads: QLOAdHelper: initAdHelper: no ads or application service; no adverts");
        return;
    }
    _initialised = true;
    // The helper lives for the whole run: its listeners and requests belong to the app.
    runtime::ScopeGuard app(0);
    _ads = services.ads;
    _application = services.application;

    this->netConnectionAvailable = netConnectionAvailable;
    this->freqURL = freqURL;
    this->appWidth = appWidth;
    this->appHeight = appHeight;
    this->isPhone = isPhone;
    lastInterstitialAt = 0;
    currentYoyo = 0;
    _bannerHidden = true;
    _interstitialFrequency = DEFAULT_INTERSTITIAL_FREQUENCY;
    _bannerHiddenOnDeactive = false;
    exitBannerHidden = true;

    _bannerUnit = settings.adUnit(AdSlot::Banner, isPhone);
    _interstitialUnit = settings.adUnit(AdSlot::Interstitial, isPhone);
    _exitUnit = settings.adUnit(AdSlot::Exit, isPhone);

    // The listeners go on before the first load, so an event that comes early is still heard.
    _ads->addEventListener(AdEvent::LOADED, runtime::listen(this, &QLOAdHelper::onAdLoaded));
    _ads->addEventListener(AdEvent::FAILED, runtime::listen(this, &QLOAdHelper::onAdFailed));
    _ads->addEventListener(AdEvent::CLOSED, runtime::listen(this, &QLOAdHelper::onAdClosed));
    _ads->addEventListener(AdEvent::EXPIRED, runtime::listen(this, &QLOAdHelper::onAdExpired));

    if (netConnectionAvailable) sendConfigRequest();

    _banner = _ads->createBanner(_bannerUnit, platform::AdFormat::Banner, true);
    if (netConnectionAvailable) _ads->load(_banner);

    _interstitial = _ads->createInterstitial(_interstitialUnit);
    // The minimum interval counts from here as well as from a close: at the default of 60, no
    // interstitial shows in the first 60 seconds.
    lastInterstitialAt = clockMs();
    if (netConnectionAvailable) loadInterstitial(true);

    _exitBanner = _ads->createBanner(_exitUnit, platform::AdFormat::MediumRectangle, false);
    if (netConnectionAvailable) _ads->load(_exitBanner);

    _application->addEventListener(runtime::Event::ACTIVATE, runtime::listen(this, &QLOAdHelper::onActivate));
    _application->addEventListener(runtime::Event::DEACTIVATE,
                                   runtime::listen(this, &QLOAdHelper::onDeactivate));
}

void QLOAdHelper::onConnectionChange(bool isAvailable) {
    if (isAvailable == netConnectionAvailable) return;
    netConnectionAvailable = isAvailable;
    // Going offline only records the flag, which holds back the reloads in the ad event handlers.
    // Before start-up the flag is likewise just recorded, and initAdHelper() then overwrites it
    // with its own argument.
    if (!_initialised || !isAvailable) return;
    sendConfigRequest();
    _ads->load(_banner);
    _ads->load(_exitBanner);
    loadInterstitial(false);
}

void QLOAdHelper::sendConfigRequest() {
    // The newest request wins: an older reply must not land after a newer one.
    if (_configRequest) platform::Http::cancel(_configRequest);
    std::weak_ptr<QLOAdHelper> weak = weakSelf();
    runtime::ScopeGuard app(0);
    // Zero stands for no pending request. Both callbacks put it back, so that a later cancel is
    // not aimed at a request that has ended; the weak pointer lets them do nothing once the helper
    // is gone.
    _configRequest = platform::Http::get(
        freqURL,
        [weak](const platform::HttpResponse& response) {
            if (auto self = weak.lock()) {
                self->_configRequest = 0;
                self->onConfigReply(response);
            }
        },
        [weak](const platform::HttpError&) {
            if (auto self = weak.lock()) self->_configRequest = 0;
        });
}

void QLOAdHelper::onConfigReply(const platform::HttpResponse& response) {
    std::string_view source = withoutQuery(freqURL);
    if (!response.isOk()) {
        runtime::log("ads: " + std::string(source) + ": configuration reply: status " +
                     std::to_string(response.status) + "; kept the current configuration");
        return;
    }
    std::optional<AdsConfig> config = parseAdsConfig(response.body, source);
    // An unparsed reply changes nothing, and one without a timer keeps the interval in use while
    // its lists are still applied.
    if (!config) return;
    if (config->interstitialTimer) _interstitialFrequency = *config->interstitialTimer;
    yoyoList.apply(config->stickers);
    alsoPlayList.apply(config->moreGames);
}

void QLOAdHelper::placeTopCentre(platform::AdId ad) {
    // The size is read at each show, since the placement depends on the creative: 320 wide on an
    // appWidth of 1000 gives x = 340. One wider than the app gets a negative x and overhangs both
    // sides equally.
    platform::AdSize size = _ads->creativeSize(ad);
    _ads->setPlacement(ad, (appWidth - size.width) / 2, 0, size.width, size.height);
}

void QLOAdHelper::showBanner() {
    _bannerHidden = false;
    if (!_initialised) return;
    placeTopCentre(_banner);
    _ads->show(_banner);
}

void QLOAdHelper::hideBanner() {
    _bannerHidden = true;
    // The hub's own hide wins over a restore that a deactivation had planned.
    _bannerHiddenOnDeactive = false;
    if (_initialised) _ads->hide(_banner);
}

void QLOAdHelper::onDeactivate() {
    // A second DEACTIVATE in a row ends here, because the first already hid the banner, and the
    // planned restore stays in force.
    if (_bannerHidden) return;
    hideBanner();
    // Must follow hideBanner(), which clears this flag; set earlier, it would be lost and
    // onActivate() would leave the banner hidden.
    _bannerHiddenOnDeactive = true;
}

void QLOAdHelper::onActivate() {
    if (!_bannerHiddenOnDeactive) return;
    showBanner();
    _bannerHiddenOnDeactive = false;
}

void QLOAdHelper::showInterStitial() {
    if (!_initialised || !_ads->isReady(_interstitial)) return;
    // The frequency is in seconds and the clock in milliseconds. With 60 and a last close at
    // 100000, a call at 159999 is refused and one at 160000 passes. Widening before the
    // multiplication keeps a large interval from overflowing int.
    if (clockMs() - lastInterstitialAt < std::int64_t(_interstitialFrequency) * 1000) return;
    _ads->show(_interstitial);
    dispatchEvent(INTERSTITIAL_STARTED);
}

void QLOAdHelper::loadInterstitial(bool forced) {
    // An unforced load leaves a ready or pending interstitial alone; a forced one skips both
    // checks.
    if (!forced && (_ads->isReady(_interstitial) || _isInterstialLoading)) return;
    _isInterstialLoading = true;
    _ads->load(_interstitial);
}

void QLOAdHelper::showExitBanner() {
    exitBannerHidden = false;
    if (!_initialised) return;
    placeTopCentre(_exitBanner);
    _ads->show(_exitBanner);
    // Auto refresh runs only while the exit banner is shown: it is created with refresh off, and
    // hideExitBanner() turns it off again.
    _ads->setAutoRefresh(_exitBanner, true);
}

void QLOAdHelper::hideExitBanner() {
    if (_initialised) {
        _ads->hide(_exitBanner);
        _ads->setAutoRefresh(_exitBanner, false);
        // Ready for the next exit popup, online or not.
        _ads->load(_exitBanner);
    }
    exitBannerHidden = true;
}

void QLOAdHelper::onAdLoaded(platform::AdEvent& event) {
    // Advert ids are 0 until created, so an event with id 0 could otherwise match an advert that
    // does not exist yet.
    if (event.ad == 0) return;
    if (event.ad == _banner) {
        // Auto refresh keeps loading; a hidden banner must never come back by itself.
        if (_bannerHidden) _ads->hide(_banner);
    } else if (event.ad == _exitBanner) {
        if (exitBannerHidden) _ads->hide(_exitBanner);
    } else if (event.ad == _interstitial) {
        _isInterstialLoading = false;
    }
}

void QLOAdHelper::onAdFailed(platform::AdEvent& event) {
    if (event.ad == 0 || event.ad != _interstitial) return;
    // Left set, this flag would make later unforced loads return early.
    _isInterstialLoading = false;
    if (netConnectionAvailable) loadInterstitial(true);
}

void QLOAdHelper::onAdClosed(platform::AdEvent& event) {
    if (event.ad == 0 || event.ad != _interstitial) return;
    if (netConnectionAvailable) loadInterstitial(true);
    dispatchEvent(INTERSTITIAL_STOPPED);
    // Restarted at the close, so the time an advert spent on screen does not count towards the
    // next interval.
    lastInterstitialAt = clockMs();
}

void QLOAdHelper::onAdExpired(platform::AdEvent& event) {
    if (event.ad == 0 || event.ad != _interstitial) return;
    // Offline, the replacement waits for onConnectionChange() to report a connection.
    if (netConnectionAvailable) loadInterstitial(false);
}

std::shared_ptr<const PromotionEntry> QLOAdHelper::getNextYoyo() {
    // Gaps (slots no reply has filled) are passed over, so a sticker is always a real one.
    for (std::size_t tries = 0; tries < yoyoList.size(); ++tries) {
        auto entry = yoyoList.at(currentYoyo % yoyoList.size());
        ++currentYoyo;
        if (entry) return entry;
    }
    return nullptr;
}

std::shared_ptr<const PromotionEntry> QLOAdHelper::getAlsoPlay(int id) const {
    if (id < 0) return nullptr;
    return alsoPlayList.at(static_cast<std::size_t>(id));
}

}  // namespace hub
