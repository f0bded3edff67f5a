/*
 * Runs the app from one timeline clip. A timer leads to the intro page, a tap to the chapter
 * carousel, and a tile to the game screen, where a ModuleLoader holds the chapter. create() builds
 * the hub with or without its art; init() runs once it is on the stage and connects the services.
 * Modules call back through the host methods or through events sent to the stage. The static
 * connection flag gates links and online popups, and the static sound flag decides the volume when
 * the app returns to the front.
 */
#include "hub/package_class.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <initializer_list>
#include <sstream>
#include <utility>

#include "hub/ads/qlo_ad_helper.h"
#include "hub/assets/achievement/achievement_manager.h"
#include "hub/feedback/feed_back_popup.h"
#include "hub/module_table.h"
#include "hub/push/android_pns_helper.h"
#include "platform/files.h"
#include "platform/settings.h"
#include "runtime/anim/timer.h"
#include "runtime/audio/mixer.h"
#include "runtime/core/log.h"
#include "runtime/display/stage.h"
#include "runtime/library/library.h"
#include "runtime/text/text_field.h"

namespace hub {

bool PackageClass::netConnectionAvailable = false;
bool PackageClass::isPhone = false;
std::string PackageClass::MODEL;
const std::string PackageClass::_gameVersion = "1.2";
// True means that sound is on: handleActivate sets the volume to 1 for true and to 0 for false.
bool PackageClass::muteStatus = true;

namespace {

using runtime::TouchEvent;

// The alert service of the running hub, for the static network alert.
std::weak_ptr<platform::NativeAlert>& alertService() {
    // Held weakly, so that this static does not keep the service alive after the hub is gone; the
    // alert is then simply not shown.
    static std::weak_ptr<platform::NativeAlert> alert;
    return alert;
}

bool containsAndroid(std::string_view manufacturer) {
    std::string lower;
    // The cast to unsigned char matters: std::tolower is undefined for negative values, which a
    // plain char can have.
    for (char c : manufacturer) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower.find("android") != std::string::npos;
}

// A null parent and a missing or differently typed field are both passed over, so callers hand in
// lookup results unchecked and a hub without art still runs.
void setText(runtime::DisplayObjectContainer* parent, std::string_view name, const std::string& text) {
    if (!parent) return;
    if (auto* field = parent->getChild<runtime::TextField>(name)) field->setText(text);
}

// Subscribes or unsubscribes taps on a popup's buttons from one list, so closing undoes what opening did.
void hookButtons(runtime::DisplayObjectContainer& popup,
                 std::initializer_list<std::pair<std::string_view, runtime::Listener>> buttons, bool on) {
    // Callers build the listeners afresh for the removal, so this depends on listen() giving an
    // equal listener for the same object and method.
    for (const auto& [name, listener] : buttons) {
        auto* button = popup.getChildByName(name);
        if (!button) continue;
        if (on)
            button->addEventListener(TouchEvent::TOUCH_TAP, listener);
        else
            button->removeEventListener(TouchEvent::TOUCH_TAP, listener);
    }
}

// The hub's own art is part of the app: read it at once, before the first frame.
std::optional<std::string> readAppFileNow(std::string_view relative) {
    const std::filesystem::path path = platform::Files::root() / std::string(relative);
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        runtime::log("hub: " + path.string() + ": cannot be read; the hub starts without its art");
        return std::nullopt;
    }
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

}  // namespace

std::shared_ptr<PackageClass> PackageClass::create(const platform::Services& services,
                                                   const games::ModuleRegistry& modules) {
    // The string must stay alive during the call, since only a view is passed on. An unreadable
    // file and an empty one both arrive as an empty view, which means "no library" to the other
    // overload.
    auto bytes = readAppFileNow(LIBRARY_FILE);
    return create(services, bytes ? std::string_view(*bytes) : std::string_view(), modules);
}

std::shared_ptr<PackageClass> PackageClass::create(const platform::Services& services,
                                                   std::string_view libraryBytes,
                                                   const games::ModuleRegistry& modules) {
    std::optional<runtime::Library> library;
    if (!libraryBytes.empty()) library = runtime::Library::fromBytes(libraryBytes, LIBRARY_FILE);
    std::shared_ptr<PackageClass> hub;
    if (library) {
        auto shared = std::make_shared<runtime::Library>(std::move(*library));
        std::shared_ptr<const runtime::Library> art = shared;
        Carousel::bindClasses(shared->classes());
        // The factory captures the services and the registry by reference. That holds because the
        // binding is dropped again before this function returns.
        shared->classes().bind(SYMBOL, [&services, art, &modules] {
            return std::make_shared<PackageClass>(services, art, modules);
        });
        FeedBackPopup::bindClass(*shared);
        hub = shared->create<PackageClass>(SYMBOL);
        // The library holds the class registry and the registry would hold the library: let go of it.
        shared->classes().bind(SYMBOL, nullptr);
    }
    // Reached without a library or when the symbol yields no hub. The plain object made here has
    // no children from art, so makeSymbol and the path lookups give null and the screens stay
    // bare.
    if (!hub) {
        runtime::log("hub: " + std::string(LIBRARY_FILE) +
                     ": no usable hub symbol; the hub starts without art");
        hub = std::make_shared<PackageClass>(services, nullptr, modules);
    }
    hub->setName("root1");
    hub->addEventListener(runtime::Event::ADDED_TO_STAGE, listen(hub.get(), &PackageClass::onAddedToStage));
    return hub;
}

PackageClass::PackageClass(const platform::Services& services,
                           std::shared_ptr<const runtime::Library> library,
                           const games::ModuleRegistry& modules)
    : _services(services),
      _library(std::move(library)),
      _modules(&modules),
      _carousel(std::make_shared<Carousel>(*this)) {
    // These are statics and outlive a hub, so each new one sets them back to their starting
    // values.
    netConnectionAvailable = false;
    isPhone = false;
    MODEL.clear();
    muteStatus = true;
    alertService() = _services.nativeAlert;

    // Frame 2 is the intro page and frame 4 the game screen. The level select has no script here;
    // carouselEntry fills it right after moving the timeline there.
    addFrameScript(1, [this] { stop(); });
    addFrameScript(2, [this] { frame2(); });
    addFrameScript(4, [this] { frame4(); });

    // False means that the player had switched sound off. The flag must follow the volume, or the
    // next handleActivate would turn the sound on again.
    if (!_levelData.restore()) {
        runtime::mixer().setVolume(0);
        muteStatus = false;
    }
    // Made once and reused for every exit question; exitChapter adds it and both answers take it
    // off.
    _homePopup = makeSymbol("home_screen");
    if (_homePopup) _homePopup->setName("home_screen");
}

PackageClass::~PackageClass() {
    // Called explicitly because something else, such as the display list, may still hold the
    // loader; waiting for its destructor could leave the module running.
    if (_loader) _loader->unload();
}

// Works only once a shared pointer owns the hub, so it must not be called from the constructor.
std::weak_ptr<PackageClass> PackageClass::weakSelf() {
    return std::static_pointer_cast<PackageClass>(shared_from_this());
}

std::shared_ptr<runtime::MovieClip> PackageClass::makeSymbol(std::string_view name) const {
    return _library ? _library->create(name) : nullptr;
}

// Gives null both when the path leads nowhere and when it ends at something that cannot hold
// children.
runtime::DisplayObjectContainer* PackageClass::child(std::string_view path) const {
    return dynamic_cast<runtime::DisplayObjectContainer*>(findByPath(path));
}

runtime::DisplayObjectContainer* PackageClass::stickerHolder() const {
    return child("gs_StickerLoader");
}

void PackageClass::logEvent(std::string_view name, const platform::AnalyticsParams& params) {
    if (_services.analytics) _services.analytics->logEvent(name, params);
}

void PackageClass::openLink(std::string_view url) {
    if (_services.links) _services.links->open(url);
}

// ---- start-up

void PackageClass::onAddedToStage() {
    // The event comes again if the hub is taken off the stage and put back, but the services must
    // be connected only once.
    if (_started) return;
    _started = true;
    init();
}

// Needs the stage, so it cannot run earlier. The order counts at the end: isPhone has to be
// settled before startAdsHelper passes it on.
void PackageClass::init() {
    requestImmersive();
    stage()->addEventListener(TouchEvent::TOUCH_BEGIN, listen(this, &PackageClass::onStageTouch));
    // The first check is asked for directly, since NETWORK_CHANGE reports only later changes.
    checkNetConnection();
    loadXML();
    startPush();
    if (auto& app = _services.application) {
        app->addEventListener(platform::Application::NETWORK_CHANGE,
                              listen(this, &PackageClass::checkNetConnection));
        app->addEventListener(runtime::KeyboardEvent::KEY_DOWN, listen(this, &PackageClass::handleKeys));
        app->addEventListener(runtime::Event::ACTIVATE, listen(this, &PackageClass::handleActivate));
        app->addEventListener(runtime::Event::DEACTIVATE, listen(this, &PackageClass::handleDeactivate));
    }
    if (auto& fs = _services.fullScreen) {
        int longer = std::max(fs->fullScreenWidth(), fs->fullScreenHeight());
        // Falls back to the plain screen size when no full-screen size is known.
        if (longer <= 0) longer = std::max(fs->screenWidth(), fs->screenHeight());
        isPhone = !isTablet(longer, fs->dpi());
    }
    // For other manufacturers no properties are requested and MODEL stays empty, which is what the
    // feedback form then receives.
    if (auto& device = _services.deviceInfo; device && containsAndroid(device->manufacturer())) {
        device->addEventListener(platform::DeviceInfoEvent::PROPERTIES,
                                 listen(this, &PackageClass::onDeviceProperties));
        device->requestProperties(false);
    }
    AchievementManager::getInstance()->init("android", _services.gamesService);
    registerStageRequests();
    _introTimer = runtime::Timer::create(INTRO_DELAY_MS, 1);
    _introTimer->addEventListener(runtime::TimerEvent::TIMER, listen(this, &PackageClass::onIntroTimer));
    _introTimer->start();
    startAdsHelper();
}

// Taking the longer side makes the answer independent of orientation. 1920 pixels at 320 dpi are 6
// inches, a tablet; at 480 dpi they are 4 inches, a phone. Exactly 5 inches counts as a tablet.
bool PackageClass::isTablet(int longerSidePixels, int dpi) {
    if (dpi <= 0) {
        runtime::log("hub: screen: dpi " + std::to_string(dpi) + " is not a size; counted as a phone");
        return false;
    }
    return static_cast<double>(longerSidePixels) / dpi >= 5.0;
}

// The sticky mode is tried first and the lean one only if it is refused. Touches, activation and
// the return from a chapter repeat the request, because the system bars may have come back in
// between.
void PackageClass::requestImmersive() {
    auto& fs = _services.fullScreen;
    if (!fs) return;
    if (!fs->requestStickyImmersive()) fs->requestLean();
}

void PackageClass::onStageTouch() {
    requestImmersive();
}

void PackageClass::checkNetConnection() {
    if (!_services.makeReachability) return;
    auto monitor = _services.makeReachability(platform::Settings::current().reachabilityProbe());
    if (!monitor) return;
    // Stored before start(), so that a status event sent during the start already finds this
    // monitor at the back of the list.
    _monitors.push_back(monitor);
    monitor->addEventListener(platform::ReachabilityEvent::STATUS,
                              listen(this, &PackageClass::announceStatus));
    monitor->start();
}

// The newest monitor answers, even when an older one sent the event.
void PackageClass::announceStatus() {
    netConnectionAvailable = !_monitors.empty() && _monitors.back()->isAvailable();
    adsConnectionChange(netConnectionAvailable);
}

void PackageClass::onDeviceProperties(platform::DeviceInfoEvent& event) {
    MODEL = event.productModel;
}

// Without an application service both inputs stay empty and the English file is read. Screens
// fetch their texts when entered, so one filled before the file arrives keeps the built-in wording
// until its next entry.
void PackageClass::loadXML() {
    std::vector<std::string> preferred;
    std::string code;
    if (auto& app = _services.application) {
        code = app->languageCode();
        preferred = app->preferredLanguages();
    }
    const std::string path(languageFilePath(code, preferred));
    std::weak_ptr<PackageClass> weak = weakSelf();
    // A failed read is logged by the reader; the built-in texts stay.
    platform::Files::read(path, [weak, path](std::string bytes) {
        if (auto self = weak.lock()) self->_language = LanguageFile::fromBytes(bytes, path);
    });
}

void PackageClass::handleActivate() {
    if (auto& analytics = _services.analytics) {
        analytics->setEventLogging(false);
        analytics->startSession(platform::Settings::current().analyticsKey());
    }
    requestImmersive();
    // handleDeactivate silences the mixer without touching muteStatus, so the player's choice can
    // be restored from it here.
    runtime::mixer().setVolume(muteStatus ? 1 : 0);
}

void PackageClass::handleDeactivate() {
    if (auto& analytics = _services.analytics) analytics->endSession();
    runtime::mixer().setVolume(0);
}

// ---- frames

void PackageClass::onIntroTimer() {
    showIntroPage();
    // The prompt must not catch the touch itself, because the tap listener sits on tap_click.
    if (auto* tap = getChild<runtime::TextField>("tap_txt")) tap->setMouseEnabled(false);
}

// Shared by the intro timer and the back key. Letter L is index 11 of the hub texts, built in as
// "TAP TO CONTINUE...".
void PackageClass::showIntroPage() {
    gotoAndStop("IntroPage");
    setText(this, "tap_txt", hubText('L'));
}

void PackageClass::frame2() {
    stop();
    if (auto* tap = getChildByName("tap_click"))
        tap->addEventListener(TouchEvent::TOUCH_TAP, listen(this, &PackageClass::onIntroTap));
}

void PackageClass::onIntroTap() {
    // Removed first, so that a second tap cannot enter the carousel twice; frame2 hooks it again
    // on the next visit.
    if (auto* tap = getChildByName("tap_click"))
        tap->removeEventListener(TouchEvent::TOUCH_TAP, listen(this, &PackageClass::onIntroTap));
    carouselEntry();
    logEvent("Game Start");
}

// Also the way back after a chapter closes or fails to load, so every text and the panel's
// visibility are set anew each time.
void PackageClass::carouselEntry() {
    gotoAndStop("LevelSelect");
    _carousel->refreshHolders(*this);
    setText(child("levelSelect.chapter_mc"), "chaptSel_txt", hubText('A'));
    setText(child("levelSelect.firstScreen.also_mc"), "alsoPlay_txt", hubText('B'));
    setText(child("feedback_btn"), "sugg_txt", hubText('C'));
    if (auto* panel = child("help_snd")) {
        if (_levelData.isFirstTime()) {
            panel->setVisible(true);
            setText(panel, "snd_txt", hubText('J'));
            setText(panel, "caution_txt", hubText('K'));
            // Cleared when the panel is shown, not when it is dismissed, so quitting with the
            // panel open does not bring it back at the next start.
            _levelData.setFirstTime(false);
            if (auto* start = panel->getChildByName("start_btn")) {
                // The listener sits on a child of the panel, so a strong reference would form a
                // cycle and keep the panel alive.
                std::weak_ptr<runtime::DisplayObject> weakPanel = panel->self();
                start->addEventListener(TouchEvent::TOUCH_TAP,
                                        runtime::Listener([weakPanel](runtime::Event&) {
                                            if (auto p = weakPanel.lock()) p->setVisible(false);
                                        }));
            }
        } else {
            panel->setVisible(false);
        }
    }
}

void PackageClass::addButtonEvents() {
    _carousel->addButtonEvents(*this);
}

// Each entry to the game screen starts with an empty, hidden sticker holder; it appears only after
// a module asks for a sticker and one is available.
void PackageClass::frame4() {
    if (auto* holder = stickerHolder()) {
        holder->removeChildren();
        holder->setVisible(false);
        holder->addEventListener(TouchEvent::TOUCH_TAP, listen(this, &PackageClass::onStickerTap));
    }
    stop();
    if (auto* home = getChildByName("btnHome")) {
        home->addEventListener(TouchEvent::TOUCH_TAP, listen(this, &PackageClass::onHomeButton));
        home->addEventListener(TouchEvent::TOUCH_BEGIN, listen(this, &PackageClass::stopTouch));
    }
}

// Keeps a press on the home button from reaching listeners on its parents, including the stage's
// own touch listener. The tap that asks to leave is a separate event and still gets through.
void PackageClass::stopTouch(TouchEvent& event) {
    event.stopPropagation();
}

void PackageClass::onHomeButton() {
    exitChapter();
}

// ---- back key and popups

void PackageClass::handleKeys(runtime::KeyboardEvent& event) {
    if (event.keyCode != runtime::Keyboard::BACK) return;
    // Without this the platform's own back action would run as well and could leave the app.
    event.preventDefault();
    event.stopImmediatePropagation();
    // One press undoes one layer. On the level select that is the feedback form, then the rate
    // popup, and only then the screen itself. Under any other label the key is swallowed without
    // effect.
    const std::string label = currentLabel();
    if (label == "LevelSelect") {
        if (isFeedbackFormOpen()) {
            closeFeedbackForm();
        } else if (_ratePopup) {
            closeRatePopup();
        } else {
            hideBanner();
            showIntroPage();
        }
    } else if (label == "gameScreen") {
        exitChapter();
    } else if (label == "IntroPage") {
        if (_exitPopup)
            closeExitPopup();
        else
            openExitPopup();
    }
}

void PackageClass::openExitPopup() {
    // The pointer doubles as the "open" flag, for the back key too.
    if (_exitPopup) return;
    _exitPopup = makeSymbol("exitPopup");
    if (!_exitPopup) return;
    _exitPopup->setName("exitPopup");
    exitButtons(*_exitPopup, true);
    addChild(_exitPopup);
    showExitBanner();
}

void PackageClass::closeExitPopup() {
    if (!_exitPopup) return;
    hideExitBanner();
    // Moved out of the member first, so the popup already counts as closed while it is taken
    // apart; the local keeps it alive until the end.
    auto popup = std::move(_exitPopup);
    exitButtons(*popup, false);
    removeChild(popup.get());
}

void PackageClass::exitButtons(runtime::DisplayObjectContainer& popup, bool on) {
    hookButtons(popup,
                {{"yes_exit", listen(this, &PackageClass::onExitYes)},
                 {"no_exit", listen(this, &PackageClass::onExitNo)},
                 {"game_promo", listen(this, &PackageClass::onExitPromo)}},
                on);
}

void PackageClass::onExitYes() {
    // Closed before the exit call, so the banner is hidden and the buttons are released even when
    // there is no application service to end the app.
    closeExitPopup();
    if (_services.application) _services.application->exit();
}

void PackageClass::onExitNo() {
    closeExitPopup();
}

void PackageClass::onExitPromo() {
    if (!netConnectionAvailable) return showNetConnectionAlert();
    const auto& settings = platform::Settings::current();
    openLink(settings.storeLink(settings.promotedAppId()));
}

// Without native alerts the chapter closes at once, unasked. While an alert is open a further
// press is ignored, so questions do not pile up.
void PackageClass::exitChapter() {
    auto& alert = _services.nativeAlert;
    if (!alert || !alert->isSupported()) return backCloseHandler1();
    if (alert->isOpen()) return;
    if (_homePopup) addChild(_homePopup);
    std::weak_ptr<PackageClass> weak = weakSelf();
    alert->show("", hubText('I'),
                {{hubText('G'),
                  [weak] {
                      // Scope 0 is the app's own. The answer closes the module's scope, so
                      // whatever the hub starts on the way back must not belong to it.
                      runtime::ScopeGuard app(0);
                      if (auto self = weak.lock()) self->backCloseHandler1();
                  }},
                 {hubText('H'), [weak] {
                      runtime::ScopeGuard app(0);
                      if (auto self = weak.lock()) self->backCloseHandlerNo1();
                  }}});
}

// Static, so it can be handed to the feedback form as a plain callback; it finds the service
// through alertService().
void PackageClass::showNetConnectionAlert() {
    auto alert = alertService().lock();
    if (!alert || !alert->isSupported()) return;
    alert->show(NET_ALERT_MESSAGE, NET_ALERT_TITLE, {{std::string(NET_ALERT_BUTTON), nullptr}});
}

void PackageClass::openRatePopup() {
    if (_ratePopup) return;
    _ratePopup = makeSymbol("RatePopup");
    if (!_ratePopup) return;
    _ratePopup->setName("RatePopup");
    setText(_ratePopup.get(), "rate_txt", hubText('M'));
    setText(_ratePopup->getChild<runtime::DisplayObjectContainer>("rate_btn"), "yes_txt", hubText('G'));
    addChild(_ratePopup);
    rateButtons(*_ratePopup, true);
}

void PackageClass::closeRatePopup() {
    if (!_ratePopup) return;
    auto popup = std::move(_ratePopup);
    removeChild(popup.get());
    rateButtons(*popup, false);
}

void PackageClass::rateButtons(runtime::DisplayObjectContainer& popup, bool on) {
    hookButtons(popup,
                {{"rate_btn", listen(this, &PackageClass::onRateButton)},
                 {"close_btn", listen(this, &PackageClass::onRateClose)}},
                on);
}

void PackageClass::onRateClose() {
    closeRatePopup();
}

void PackageClass::onRateButton() {
    // When offline, the popup stays open and the chapter stays locked.
    if (!netConnectionAvailable) return showNetConnectionAlert();
    const std::string lockPath =
        "levelSelect.firstScreen.game_" + std::to_string(LevelData::LOCKED_CHAPTER) + ".lockMc";
    // The carousel is already on screen and is not filled again here, so the lock picture on
    // "levelSelect.firstScreen.game_5" is hidden by hand.
    if (auto* lock = findByPath(lockPath)) lock->setVisible(false);
    closeRatePopup();
    // The unlock follows the tap itself; nothing waits for a rating. rateAction already saves it,
    // and the call after it writes the same true again.
    rateAction();
    unlockChapter();
}

void PackageClass::rateAction() {
    if (!netConnectionAvailable) return showNetConnectionAlert();
    // Saved before the link opens, since opening it may send the app to the background. Modules
    // reach this through RATEUS as well, so a request made in a game also unlocks the chapter.
    unlockChapter();
    logEvent("Rate us");
    const std::string id = _services.application ? _services.application->applicationId() : std::string();
    openLink(platform::Settings::current().storeLink(id));
}

void PackageClass::openFeedbackForm() {
    if (!netConnectionAvailable) return showNetConnectionAlert();
    if (!_library) return;
    // The device model is passed as a function, so the form reads MODEL when it needs it; the
    // properties event may fill it in after the form has opened.
    _feedbackForm = FeedBackPopup::open(*_library, *this, true,
                                        {.texts = _language,
                                         .analytics = _services.analytics,
                                         .makeChoiceBox = _services.makeChoiceBox,
                                         .deviceModel = [] { return MODEL; },
                                         .gameVersion = _gameVersion},
                                        [] { showNetConnectionAlert(); });
}

// Closing leaves the pointer set, so it alone does not tell; a form counts as open while it is on
// the stage.
bool PackageClass::isFeedbackFormOpen() const {
    return _feedbackForm && _feedbackForm->stage();
}

void PackageClass::closeFeedbackForm() {
    if (auto* form = dynamic_cast<FeedBackPopup*>(_feedbackForm.get())) form->remove();
}

// ---- saved progress and host interface

void PackageClass::onLevelCompleted() {
    _levelData.onLevelCompleted(_currentLevel);
}

void PackageClass::unlockChapter() {
    _levelData.unlockChapter();
}

// Hint rows are keyed by the module's code, not by chapter number, so the registry translates
// first.
std::vector<std::string> PackageClass::getHints() {
    return _language.hints(_modules->code(_currentLevel));
}

platform::XmlElement PackageClass::getLevelText() {
    return _language.levelText();
}

// Any achievement also marks the current chapter completed, even when its name is unknown and
// nothing is unlocked.
void PackageClass::unlockAchievement(std::string_view key) {
    onLevelCompleted();
    if (const Achievement* entry = AchievementManager::entryByName(key))
        AchievementManager::getInstance()->unlock(*entry);
}

// ---- modules

void PackageClass::loadGame(int chapter) {
    if (chapter < 1 || chapter > CHAPTERS) {
        runtime::log("hub: chapter tile: chapter " + std::to_string(chapter) +
                     " is not 1 to 10; nothing loaded");
        return;
    }
    _levelNum = chapter;
    // Chapter 5 leads to the rate popup until `rated` is saved. Only _levelNum has changed by
    // then; _currentLevel still names the last chapter really opened.
    if (chapter == LevelData::LOCKED_CHAPTER && !_levelData.rated()) {
        openRatePopup();
        return;
    }
    // Has to happen before the timeline moves on, while the carousel's clips are still there to be
    // measured.
    _carousel->rememberPositions(*this);
    logEvent("Select - " + std::string(_modules->code(chapter)));
    hideBanner();
    gotoAndStop("gameScreen");
    if (auto* holder = stickerHolder()) holder->setVisible(false);
    if (_loader) {
        // Taken out of the member before it is unloaded, so a late report from it no longer
        // matches _loader and is ignored.
        auto old = std::move(_loader);
        old->unload();
        if (auto* parent = old->parent()) parent->removeChild(old.get());
    }
    // Set only after the old module is gone, so a completion reported during its teardown is still
    // counted for the old chapter.
    _currentLevel = chapter;
    // A chapter without a registry row gets a made-up title, "Chapter3" for 3, and the loader then
    // deals with it like any other title.
    const games::ModuleRow* row = _modules->chapter(chapter);
    _loader =
        std::make_shared<ModuleLoader>(row ? row->title : "Chapter" + std::to_string(chapter), *_modules);
    std::weak_ptr<PackageClass> weak = weakSelf();
    _loader->load(
        [weak](ModuleLoader& loader) {
            if (auto self = weak.lock()) self->onLoadGame(loader);
        },
        [weak](ModuleLoader& loader) {
            if (auto self = weak.lock()) self->onLoadFailed(loader);
        });
}

void PackageClass::onLoadFailed(ModuleLoader& loader) {
    // Drops a report from a loader that has since been replaced.
    if (&loader != _loader.get()) return;
    // Nothing to play: the carousel stays, as with any other load error.
    auto failed = std::move(_loader);
    failed->unload();
    if (auto* parent = failed->parent()) parent->removeChild(failed.get());
    carouselEntry();
}

void PackageClass::onLoadGame(ModuleLoader& loader) {
    if (&loader != _loader.get()) return;
    auto keep = _loader;
    // The module gets its host before it joins the stage below, because its code may call the hub
    // as soon as it is there. The frame rate is set ahead of that for the same reason.
    if (auto* module = loader.module()) module->setPackageClass(this);
    if (auto* s = stage()) s->setFrameRate(GAME_FRAME_RATE);
    runtime::DisplayObjectContainer* container = child("gameContainer");
    // Without the container clip the game is shown directly on the hub.
    if (!container) container = this;
    container->addChild(keep);
}

void PackageClass::backCloseHandler1() {
    requestImmersive();
    if (_homePopup && _homePopup->parent()) removeChild(_homePopup.get());
    // A second request to close ends here. The member is emptied before GAME_CLOSED goes out, so a
    // module that asks for home in reply does not close itself twice.
    if (!_loader) return;
    auto loader = std::move(_loader);
    // A chapter that is still loading has no document to tell; unload() just stops the read. A
    // loaded one must hear GAME_CLOSED before unload() destroys it.
    if (loader->isLoaded()) {
        if (auto* document = loader->content()) document->dispatchEvent(games::GameModule::GAME_CLOSED);
    }
    loader->setVisible(false);
    loader->unload();
    if (auto* parent = loader->parent()) parent->removeChild(loader.get());
    // The carousel is filled only once the module is gone, and the interstitial comes last, over a
    // finished screen. _currentLevel still names the closed chapter for the log.
    carouselEntry();
    hideBanner();
    logEvent(std::string(_modules->code(_currentLevel)) + " - Home Popup - YES");
    showInterstitial();
}

// The chapter stays loaded and is told to carry on. While it is still loading only the cover is
// removed.
void PackageClass::backCloseHandlerNo1() {
    requestImmersive();
    logEvent(std::string(_modules->code(_currentLevel)) + " - Home Popup - NO");
    if (_homePopup && _homePopup->parent()) removeChild(_homePopup.get());
    if (_loader && _loader->isLoaded())
        if (auto* document = _loader->content()) document->dispatchEvent(games::GameModule::GAME_RESUMED);
}

// ---- stage requests

void PackageClass::registerStageRequests() {
    using namespace games::requests;
    // Modules send these requests to the stage and need no pointer to the hub for them. The small
    // and the normal banner share their handlers.
    auto* s = stage();
    s->addEventListener(SHOWBANNER, listen(this, &PackageClass::onShowBanner));
    s->addEventListener(SHOWMINIBANNER, listen(this, &PackageClass::onShowBanner));
    s->addEventListener(HIDEBANNER, listen(this, &PackageClass::onHideBanner));
    s->addEventListener(HIDEMINIBANNER, listen(this, &PackageClass::onHideBanner));
    s->addEventListener(CHECKINTERSTITIAL, listen(this, &PackageClass::onCheckInterstitial));
    s->addEventListener(SHOWMOREGAMES, listen(this, &PackageClass::onShowMoreGames));
    s->addEventListener(RATEUS, listen(this, &PackageClass::onRateUs));
    s->addEventListener(HIDEYOYO, listen(this, &PackageClass::onHideYoyo));
    s->addEventListener(SHOWYOYO, listen(this, &PackageClass::showYoYo));
    s->addEventListener(ACHIEVEMENTS, listen(this, &PackageClass::onAchievements));
    s->addEventListener(HOME, listen(this, &PackageClass::onHome));
    s->addEventListener(LEVELCOMPLETED, listen(this, &PackageClass::onLevelCompletedRequest));
}

void PackageClass::onShowBanner() {
    showBanner();
}

void PackageClass::onHideBanner() {
    hideBanner();
}

void PackageClass::onCheckInterstitial() {
    showInterstitial();
}

void PackageClass::onShowMoreGames(runtime::Event& event) {
    event.stopImmediatePropagation();
    if (!netConnectionAvailable) return showNetConnectionAlert();
    logEvent("More Games");
    std::string page = platform::Settings::current().moreGamesPage();
    // The page address may already carry a query: "page?x=1" is continued with '&', a plain "page"
    // with '?'.
    page += page.find('?') == std::string::npos ? '?' : '&';
    page += MORE_GAMES_QUERY;
    openLink(page);
}

void PackageClass::onRateUs() {
    rateAction();
}

void PackageClass::onHideYoyo() {
    if (auto* holder = stickerHolder()) holder->setVisible(false);
}

void PackageClass::showYoYo() {
    auto* holder = stickerHolder();
    if (!holder) return;
    // The old picture goes first, so a failed request leaves an empty, hidden holder and not an
    // outdated sticker.
    holder->removeChildren();
    auto sticker = nextSticker();
    if (!sticker || !sticker->image) {
        holder->setVisible(false);
        return;
    }
    holder->setVisible(true);
    sticker->image->setScaleX(STICKER_SCALE);
    sticker->image->setScaleY(STICKER_SCALE);
    // The box is divided by the scale to make up for the scaling set just before: if the scale
    // were 0.5, a box 100 wide would be passed as 200.
    sticker->image->fitInto(STICKER_BOX_WIDTH / STICKER_SCALE, STICKER_BOX_HEIGHT / STICKER_SCALE);
    holder->addChild(sticker->image);
    // Kept so that a tap logs and opens the campaign of the picture on display. It is moved last,
    // because the image is still used above.
    _shownSticker = std::move(sticker);
}

void PackageClass::onStickerTap() {
    if (!netConnectionAvailable) return showNetConnectionAlert();
    if (!_shownSticker) return;
    logEvent("Yoyo Clicked", {{"Property", _shownSticker->campaign}});
    openLink(_shownSticker->clickUrl);
}

void PackageClass::onAchievements() {
    if (!netConnectionAvailable) return showNetConnectionAlert();
    AchievementManager::getInstance()->showAchievement();
    logEvent("Achievements");
}

// Unlike the home button, a module's request closes the chapter without asking.
void PackageClass::onHome() {
    backCloseHandler1();
}

void PackageClass::onLevelCompletedRequest() {
    onLevelCompleted();
}

// ---- the ads helper, the push helper and the feedback form

void PackageClass::startAdsHelper() {
    int width = 0, height = 0;
    if (auto& fs = _services.fullScreen) {
        width = fs->fullScreenWidth();
        height = fs->fullScreenHeight();
        // If either side is 0 both are replaced, so width and height come from the same
        // measurement.
        if (width == 0 || height == 0) {
            width = fs->screenWidth();
            height = fs->screenHeight();
        }
    }
    const std::string request = QLOAdHelper::configRequestUrl(platform::Settings::current().configServer());
    // The first connection check may not have answered yet, so the flag can still be false;
    // announceStatus passes the real state on later.
    QLOAdHelper::getInstance()->initAdHelper(_services, netConnectionAvailable, request, width, height,
                                             isPhone);
}

void PackageClass::adsConnectionChange(bool online) {
    QLOAdHelper::getInstance()->onConnectionChange(online);
}

void PackageClass::showBanner() {
    QLOAdHelper::getInstance()->showBanner();
}

void PackageClass::hideBanner() {
    QLOAdHelper::getInstance()->hideBanner();
}

void PackageClass::showInterstitial() {
    QLOAdHelper::getInstance()->showInterStitial();
}

void PackageClass::showExitBanner() {
    QLOAdHelper::getInstance()->showExitBanner();
}

void PackageClass::hideExitBanner() {
    QLOAdHelper::getInstance()->hideExitBanner();
}

// The picture may be null even when there is an entry, so showYoYo tests both.
std::optional<PackageClass::Sticker> PackageClass::nextSticker() {
    auto entry = QLOAdHelper::getInstance()->getNextYoyo();
    if (!entry) return std::nullopt;
    return Sticker{entry->loader, entry->campaign, entry->click_url};
}

void PackageClass::startPush() {
    AndroidPNSHelper::getInstance()->initPNS(PUSH_APP_ID, _gameVersion, PUSH_ENVIRONMENT, _services);
}

}  // namespace hub
