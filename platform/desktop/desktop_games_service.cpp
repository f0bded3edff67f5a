/*
 * Keeps achievements in a local store and shows them in a panel over the stage. Calls build on
 * each other: init() allows signIn(), and only a signed-in player can unlock or open the view.
 * Results of init() and signIn() are reported by events sent from posted tasks, not from within
 * the call. The store holds the one list of earned ids; earned() reads it afresh both for the
 * duplicate check and for the view.
 */
#include "platform/desktop/desktop_games_service.h"

#include "platform/desktop/desktop_ui_internal.h"
#include "runtime/core/log.h"
#include "runtime/events/input_events.h"

namespace platform {

namespace {

constexpr const char* EARNED = "earned";
constexpr const char* TITLE = "Achievements";
constexpr const char* NONE_YET = "Nothing earned yet";
constexpr const char* CLOSE = "Close";
constexpr double PANEL_WIDTH = 560;
constexpr double LINE_HEIGHT = 30;
constexpr std::size_t MAX_LINES = 14;

}  // namespace

std::shared_ptr<DesktopGamesService> DesktopGamesService::create(std::shared_ptr<runtime::Sprite> overlay,
                                                                 const std::filesystem::path& folder) {
    return std::make_shared<DesktopGamesService>(std::move(overlay),
                                                 LocalStore::open(folder, "gamesService"));
}

DesktopGamesService::DesktopGamesService(std::shared_ptr<runtime::Sprite> overlay,
                                         std::shared_ptr<LocalStore> store)
    : _overlay(std::move(overlay)), _store(std::move(store)) {}

DesktopGamesService::~DesktopGamesService() {
    // The overlay is shared and may outlive the service, so an open view is taken out here.
    if (_view && _view->parent()) _view->parent()->removeChild(_view.get());
}

void DesktopGamesService::post(const char* type) {
    std::weak_ptr<DesktopGamesService> weak = desktop_ui::weakSelf(this);
    // Only the pointer is captured, so type must still be valid when the task runs; callers here
    // pass GamesServiceEvent constants.
    desktop_ui::postOnApp(0, [weak, type] {
        if (auto self = weak.lock()) self->dispatchEvent(type);
    });
}

void DesktopGamesService::init(std::string_view clientId, bool sandbox) {
    (void)clientId;
    (void)sandbox;
    _initialised = true;
    post(GamesServiceEvent::INITIALISED);
}

void DesktopGamesService::signIn() {
    // Calling this before init() leaves the signed-in state as it was and reports failure by
    // event.
    if (!_initialised) {
        runtime::log("games service: sign in: not initialised; sign-in failed");
        post(GamesServiceEvent::SIGN_IN_FAILED);
        return;
    }
    _signedIn = true;
    post(GamesServiceEvent::SIGN_IN_SUCCEEDED);
}

std::vector<std::string> DesktopGamesService::earned() const {
    std::vector<std::string> ids;
    for (const Value& v : _store->data()[EARNED].asArray())
        if (v.isString()) ids.push_back(v.asString());
    return ids;
}

void DesktopGamesService::unlockAchievement(std::string_view id) {
    if (!_signedIn || id.empty()) return;
    // An id already earned returns early, which keeps the list free of duplicates and saves a
    // write.
    for (const auto& e : earned())
        if (e == id) return;
    Value& list = _store->data()[EARNED];
    // A missing or differently typed entry is replaced by an empty array, so that push has a list
    // to add to.
    if (!list.isArray()) list = Value(Value::Array{});
    list.push(std::string(id));
    _store->flush();
}

void DesktopGamesService::showAchievements() {
    // An open view is left as it is; it does not pick up ids unlocked meanwhile.
    if (!_signedIn || _view) return;
    using namespace desktop_ui;
    Size stage = stageSize(*_overlay);
    _view = makeBackdrop(stage, 0.45);
    _view->setName("achievementsView");

    auto ids = earned();
    std::size_t shown = std::min(ids.size(), MAX_LINES);
    // Room for one line even when there are no ids, for the "Nothing earned yet" text.
    double listHeight = static_cast<double>(std::max<std::size_t>(shown, 1)) * LINE_HEIGHT;
    // From the top: margin, title, gap, list, gap, button, margin. Three ids give 90 for the list
    // and 266 in all. The setY calls below repeat these numbers, so change them together.
    double height = 24 + 40 + 12 + listHeight + 24 + 52 + 24;
    auto panel = std::make_shared<runtime::Sprite>();
    panel->setName("panel");
    panel->graphics().lineStyle(2, 0x404040);
    panel->graphics().beginFill(0xffffff);
    panel->graphics().drawRoundRect(0, 0, PANEL_WIDTH, height, 20, 20);
    panel->graphics().endFill();
    auto title = makeLabel(TITLE, {.width = PANEL_WIDTH - 48, .height = 40, .size = 26, .bold = true});
    title->setX(24);
    title->setY(24);
    panel->addChild(title);

    std::string lines;
    for (std::size_t i = 0; i < shown; ++i) lines += (i ? "\n" : "") + ids[i];
    if (ids.size() > shown) lines += "\n+" + std::to_string(ids.size() - shown);
    auto list = makeLabel(ids.empty() ? NONE_YET : lines,
                          {.width = PANEL_WIDTH - 48, .height = listHeight, .size = 20, .wrap = true});
    list->setName("earned");
    list->setX(24);
    list->setY(24 + 40 + 12);
    panel->addChild(list);

    auto close = makeButton("close", CLOSE, 160, 52);
    close->setX((PANEL_WIDTH - 160) / 2);
    close->setY(height - 24 - 52);
    // The service owns the view and the view owns this listener; a strong pointer would close a
    // cycle and neither would be freed.
    std::weak_ptr<DesktopGamesService> weak = desktop_ui::weakSelf(this);
    close->addEventListener(runtime::TouchEvent::TOUCH_TAP, runtime::Listener([weak](runtime::Event&) {
                                if (auto self = weak.lock()) self->closeView();
                            }));
    panel->addChild(close);
    panel->setX((stage.width - PANEL_WIDTH) / 2);
    panel->setY((stage.height - height) / 2);
    _view->addChild(panel);
    _overlay->addChild(_view);
    raise(*_overlay);
}

void DesktopGamesService::closeView() {
    if (!_view) return;
    if (auto* parent = _view->parent()) parent->removeChild(_view.get());
    // The reset is what makes isViewOpen() false and lets showAchievements() build a new view.
    _view.reset();
}

}  // namespace platform
