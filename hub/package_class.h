#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "games/module/game_module.h"
#include "games/module/module_registry.h"
#include "hub/ads/image_loader.h"
#include "hub/carousel/carousel.h"
#include "hub/carousel/carousel_host.h"
#include "hub/language_file.h"
#include "hub/level_data.h"
#include "hub/module_loader.h"
#include "platform/services.h"
#include "runtime/events/input_events.h"
#include "runtime/timeline/movie_clip.h"

namespace runtime {
class Library;
class Timer;
}  // namespace runtime

namespace hub {

// The hub's document class: start-up, the four hub frames (splash, "IntroPage", "LevelSelect",
// "gameScreen"), the back key, the exit, home and rate popups, the language file, and the one game module
// it holds, to which it is the host.
//
// Made by the hub library from its symbol "PackageClass" (create() below). Construction opens and
// restores the store "LevelData"; everything else starts once the hub is on the stage.
class PackageClass : public runtime::MovieClip, public games::PackageHost, public CarouselHost {
  public:
    static constexpr std::string_view LIBRARY_FILE = "assets/hub.rlib";
    static constexpr std::string_view SYMBOL = "PackageClass";
    static constexpr double INTRO_DELAY_MS = 5000;
    static constexpr double CAROUSEL_FRAME_RATE = 60;
    static constexpr double GAME_FRAME_RATE = 24;
    static constexpr std::string_view PUSH_APP_ID = "81";
    static constexpr std::string_view PUSH_ENVIRONMENT = "production";
    static constexpr std::string_view MORE_GAMES_QUERY =
        "utm_source=game&utm_medium=rumbleton_android&utm_campaign=android_more_games";
    static constexpr std::string_view NET_ALERT_MESSAGE =
        "Please check your internet connection and try again";
    static constexpr std::string_view NET_ALERT_TITLE = "Cannot Access Internet";
    // The sticker holder's area on the stage, from its origin: right of the end screens' buttons and above
    // the more-games and achievements buttons of their lower right corner.
    static constexpr double STICKER_BOX_WIDTH = 260;
    static constexpr double STICKER_BOX_HEIGHT = 130;
    static constexpr double STICKER_SCALE = 0.9;
    static constexpr std::string_view NET_ALERT_BUTTON = "Ok";

    // The online flag: false until the newest reachability monitor reports.
    static bool netConnectionAvailable;
    static bool isPhone;
    // The device's product model; "" until the device has answered.
    static std::string MODEL;
    static const std::string _gameVersion;
    // True means sound on.
    static bool muteStatus;

    // Reads the hub library from the app's folder and makes the hub from it. Without a readable library
    // the hub still starts, with no art (logged).
    static std::shared_ptr<PackageClass> create(const platform::Services& services,
                                                const games::ModuleRegistry& modules);
    // The same from library bytes already read (tests, tools).
    static std::shared_ptr<PackageClass> create(const platform::Services& services,
                                                std::string_view libraryBytes,
                                                const games::ModuleRegistry& modules);

    PackageClass(const platform::Services& services, std::shared_ptr<const runtime::Library> library,
                 const games::ModuleRegistry& modules);
    ~PackageClass() override;

    // The network alert; does nothing where the platform has no native alerts.
    static void showNetConnectionAlert();
    static bool isTablet(int longerSidePixels, int dpi);

    // Host interface of the loaded module.
    std::vector<std::string> getHints() override;
    platform::XmlElement getLevelText() override;
    void unlockAchievement(std::string_view key) override;

    // Hub frames and their moves.
    void showIntroPage();
    // Jumps to "LevelSelect" and sets up the carousel frame; from the intro page and from a module.
    void carouselEntry();
    // Set-up of a new carousel clip, called by the clip itself.
    void addButtonEvents() override;
    // A counted tap on chapter tile 1 to 10.
    void loadGame(int chapter) override;
    // The leave alert; without native alerts, leaves at once.
    void exitChapter();
    // The leave alert's "Yes" (also the request "HOME") and "No".
    void backCloseHandler1();
    void backCloseHandlerNo1();
    void openRatePopup();
    void closeRatePopup();
    void openExitPopup();
    void closeExitPopup();
    // The rate action: online, unlocks chapter 5, logs it and opens the app's store page.
    void rateAction();
    void openFeedbackForm() override;

    // Saved progress.
    void onLevelCompleted();
    void unlockChapter();
    LevelData& levelData() override { return _levelData; }
    const LanguageFile& language() const { return _language; }
    // Text `letter` of Record 0.
    std::string hubText(char letter) const { return _language.text(LanguageFile::HUB_TEXTS, letter); }

    // The hub's art; null when the hub started without it.
    const runtime::Library* library() const { return _library.get(); }
    int currentLevel() const { return _currentLevel; }
    int levelNum() const { return _levelNum; }
    ModuleLoader* moduleLoader() const { return _loader.get(); }
    runtime::DisplayObject* homePopup() const { return _homePopup.get(); }
    runtime::DisplayObject* exitPopup() const { return _exitPopup.get(); }
    runtime::DisplayObject* ratePopup() const { return _ratePopup.get(); }
    bool isRatePopupOpen() const override { return _ratePopup != nullptr; }
    bool isFeedbackFormOpen() const override;

    // The strip's motion and the positions remembered for the next carousel entry.
    Carousel& carousel() { return *_carousel; }

  protected:
    void timelineReady() override {}

  private:
    void onAddedToStage();
    void init();
    void requestImmersive();
    void onStageTouch();
    void checkNetConnection();
    void announceStatus();
    void handleKeys(runtime::KeyboardEvent& event);
    void handleActivate();
    void handleDeactivate();
    void onDeviceProperties(platform::DeviceInfoEvent& event);
    void loadXML();
    void onIntroTimer();
    void onIntroTap();
    void registerStageRequests();

    void frame2();
    void frame4();
    void onHomeButton();
    void stopTouch(runtime::TouchEvent& event);
    void onExitYes();
    void onExitNo();
    void onExitPromo();
    void onRateButton();
    void onRateClose();
    void exitButtons(runtime::DisplayObjectContainer& popup, bool on);
    void rateButtons(runtime::DisplayObjectContainer& popup, bool on);
    void onLoadGame(ModuleLoader& loader);
    void onLoadFailed(ModuleLoader& loader);

    // Stage requests.
    void onShowBanner();
    void onHideBanner();
    void onCheckInterstitial();
    void onShowMoreGames(runtime::Event& event);
    void onRateUs();
    void onHideYoyo();
    void showYoYo();
    void onStickerTap();
    void onAchievements();
    void onHome();
    void onLevelCompletedRequest();

    // The ads helper, the push helper and the feedback form.
    void startAdsHelper();
    void adsConnectionChange(bool online);
    void showBanner();
    void hideBanner();
    void showInterstitial();
    void showExitBanner();
    void hideExitBanner();
    struct Sticker {
        std::shared_ptr<ImageLoader> image;
        std::string campaign;
        std::string clickUrl;
    };
    std::optional<Sticker> nextSticker();
    void startPush();
    void closeFeedbackForm();

    runtime::DisplayObjectContainer* child(std::string_view path) const;
    runtime::DisplayObjectContainer* stickerHolder() const;
    std::shared_ptr<runtime::MovieClip> makeSymbol(std::string_view name) const;
    void logEvent(std::string_view name, const platform::AnalyticsParams& params = {}) override;
    void openLink(std::string_view url) override;
    bool isOnline() const override { return netConnectionAvailable; }
    void showNetworkAlert() override { showNetConnectionAlert(); }
    std::weak_ptr<PackageClass> weakSelf();

    platform::Services _services;
    std::shared_ptr<const runtime::Library> _library;
    const games::ModuleRegistry* _modules;
    LevelData _levelData;
    std::shared_ptr<Carousel> _carousel;
    LanguageFile _language;
    bool _started = false;

    std::shared_ptr<runtime::MovieClip> _homePopup;
    std::shared_ptr<runtime::MovieClip> _exitPopup;
    std::shared_ptr<runtime::MovieClip> _ratePopup;
    std::shared_ptr<runtime::DisplayObject> _feedbackForm;
    std::shared_ptr<runtime::Timer> _introTimer;
    std::vector<std::shared_ptr<platform::Reachability>> _monitors;
    std::shared_ptr<ModuleLoader> _loader;
    std::optional<Sticker> _shownSticker;

    int _currentLevel = 0;
    int _levelNum = 0;
};

}  // namespace hub
