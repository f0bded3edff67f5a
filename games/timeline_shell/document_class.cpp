/*
 * Runs a timeline module from load to replay. createDocument binds the classes, resets the shared
 * state, makes the document and schedules the move to "gameStart", where game_mc is expected. From
 * then on the level moves set game_mc's level and send it to a label, while the overlays are made
 * on demand, laid above it and removed before the next move. Progress passes between GameObj and
 * the local store through seedStore and flushStore.
 */
#include "games/timeline_shell/document_class.h"

#include "games/common/level_env.h"
#include "games/timeline_shell/game_obj.h"
#include "games/timeline_shell/game_timeline.h"
#include "games/timeline_shell/qlo_game_over.h"
#include "games/timeline_shell/qlo_level_select.h"
#include "games/timeline_shell/qlo_level_win.h"
#include "kit/utils/library_sound_source.h"
#include "kit/utils/sound_manager.h"
#include "platform/local_store.h"
#include "runtime/core/clock.h"
#include "runtime/core/log.h"
#include "runtime/display/stage.h"
#include "runtime/library/library.h"

namespace timeline_shell {

platform::XmlElement DocumentClass::texts;
std::vector<std::string> DocumentClass::hints;
std::shared_ptr<platform::LocalStore> DocumentClass::sharedObjectData;
std::optional<std::string> DocumentClass::cameFrom;

namespace {
void complain(std::string_view where, std::string_view what) {
    runtime::log("timeline shell: " + GameObj::_qloGameId + ": " + std::string(where) + ": " +
                 std::string(what));
}
}  // namespace

std::string DocumentClass::levelText(char letter) {
    return common::levelText(texts, letter);
}

DocumentClass::DocumentClass(const ShellConfig& config) : _config(&config) {
    setName(SYMBOL);  // for instance paths in logs and tools
    sharedObjectData = platform::LocalStore::getLocal(GameObj::_qloGameId);
    // The store is filled either here or in frame 1's script, as the config chooses.
    if (!config.seedsOnFirstFrame) seedStore();
    addFrameScript(1, [this] {
        stop();
        if (_config->seedsOnFirstFrame) createAssets();
    });
}

DocumentClass::~DocumentClass() = default;

GameTimeline* DocumentClass::game_mc() const {
    return getChild<GameTimeline>("game_mc");
}

template <class T>
std::shared_ptr<T> DocumentClass::make(std::string_view symbol) const {
    std::shared_ptr<T> made = _library ? _library->create<T>(symbol) : nullptr;
    if (!made) complain(symbol, "cannot be made from the library; not shown");
    return made;
}

// ---- host contract

void DocumentClass::setPackageClass(games::PackageHost* host) {
    _pkgObj = host;
    // A null host clears the pointer but leaves the hints and texts of the last one.
    if (!host) return;
    hints = host->getHints();
    texts = host->getLevelText();
}

void DocumentClass::unlockAchievement(std::string_view key) {
    if (_pkgObj) _pkgObj->unlockAchievement(key);
}

void DocumentClass::onCompletelyDownloaded() {
    gotoAndStop(GAME_START);
}

// ---- store

void DocumentClass::createAssets() {
    seedStore();
}

void DocumentClass::seedStore() {
    if (!sharedObjectData) return;
    // When takeStored accepts what is saved, nothing is written. Otherwise GameObj's present
    // values become the first save, marked with "previouslyViewed".
    if (GameObj::takeStored(*sharedObjectData, *_config)) return;
    sharedObjectData->data()["previouslyViewed"] = true;
    GameObj::putInto(*sharedObjectData);
    sharedObjectData->flush();
}

void DocumentClass::flushStore() {
    // Without the mark that seedStore sets, the store has not been seeded and progress is not
    // written over it.
    if (!sharedObjectData || !sharedObjectData->data().has("previouslyViewed")) return;
    GameObj::putInto(*sharedObjectData);
    sharedObjectData->flush();
}

// ---- level moves

void DocumentClass::gotoGame(std::string_view label) {
    auto* game = getChild<runtime::MovieClip>("game_mc");
    if (!game) return complain("game_mc", "not on the stage; cannot go to \"" + std::string(label) + "\"");
    game->gotoAndStop(label);
}

void DocumentClass::startLevel(int levelNum) {
    // An instructionLevel of 0 means there is none. With 1, startLevel(1) shows "instruction" and
    // leaves game_mc's level alone, while startLevel(2) sets the level to 2 and goes to "game".
    if (_config->instructionLevel != 0 && levelNum == _config->instructionLevel)
        return gotoGame("instruction");
    if (auto* game = game_mc()) game->level = levelNum;
    gotoGame("game");
}

void DocumentClass::skipLevel() {
    if (auto* game = game_mc()) game->level += 1;
    gotoGame("game");
}

void DocumentClass::playAgainWin() {
    // With no replay level, the level number stays as the game left it.
    if (_config->replayLevel != 0)
        if (auto* game = game_mc()) game->level = _config->replayLevel;
    gotoGame("game");
}

void DocumentClass::playAgainLose() {
    gotoGame("game");
}

// ---- overlays

double DocumentClass::stageFrameRate() const {
    // Before the document is on a stage, the current stage's rate serves, and 24 when there is
    // none.
    if (auto* s = stage()) return s->frameRate();
    if (auto* s = runtime::Stage::current()) return s->frameRate();
    return 24;
}

void DocumentClass::doGameOver(std::string_view type, bool opt, unsigned t, int level, double score) {
    (void)score;
    // Two seconds at 30 frames a second make a target of 60 frames; a fraction of a frame is
    // dropped.
    timeMaxCounter = static_cast<unsigned>(t * stageFrameRate());
    skipOption = opt;
    gameStatus = std::string(type);
    current_level = level;
    addEventListener(runtime::Event::ENTER_FRAME, runtime::listen(this, &DocumentClass::runTimer));
}

void DocumentClass::runTimer() {
    ++timeCounter;
    // At least: a target of 0 frames shows the overlay on the next frame instead of never.
    if (timeCounter < timeMaxCounter) return;
    // doGameOver does not reset the count, so it must go back to 0 here for the next wait to run
    // its full length.
    timeCounter = 0;
    // Must name the same object and method as the call in doGameOver; a listener left in place
    // would bring the overlay up again after every further wait.
    removeEventListener(runtime::Event::ENTER_FRAME, runtime::listen(this, &DocumentClass::runTimer));
    addCustomGameOver();
}

void DocumentClass::addCustomGameOver() {
    kit::SoundManager::callBack().removeAllSounds();
    customGameOver = make<QLOGameOver>(QLOGameOver::SYMBOL);
    if (!customGameOver) return;
    // The local copy keeps the overlay alive through addChild and init even if one of them leads
    // to removeOverlays, which lets go of the member.
    auto overlay = customGameOver;
    addChild(overlay);
    overlay->init(gameStatus, skipOption, current_level);
}

void DocumentClass::doLevelWin(double scr, int lvl) {
    // An overlay already held is used again and only given new values, so a repeated win does not
    // stack a second one.
    if (!customLevelWin) customLevelWin = make<QLOLevelWin>(QLOLevelWin::SYMBOL);
    if (!customLevelWin) return;
    auto overlay = customLevelWin;
    if (overlay->parent() != this) addChild(overlay);
    overlay->init(scr, lvl);
}

void DocumentClass::removeOverlays() {
    auto drop = [this](auto& overlay) {
        // An overlay that is not a child of this document is left alone, and its pointer kept.
        if (!overlay || overlay->parent() != this) return;
        removeChild(overlay.get());
        overlay.reset();
    };
    drop(customGameOver);
    drop(customLevelWin);
    drop(customLevelSelect);
}

void DocumentClass::qloLevelSelect() {
    if (!_config->hasLevelSelect)
        return complain("qloLevelSelect", "this module has no level select; ignored");
    removeOverlays();
    showLevelSelection();
}

void DocumentClass::showLevelSelection() {
    customLevelSelect = make<QLOLevelSelect>(QLOLevelSelect::SYMBOL);
    if (customLevelSelect) addChild(customLevelSelect);
}

void DocumentClass::levelSelectBtnHandler(int levelNum) {
    removeOverlays();
    startLevel(levelNum);
}

void DocumentClass::qloGameOver(bool resetStatus) {
    removeOverlays();
    // Goes through startLevel, so a replay level that is also the instruction level shows the
    // instructions first.
    if (_config->replayLevel != 0) return startLevel(_config->replayLevel);
    if (resetStatus)
        playAgainWin();
    else
        playAgainLose();
}

void DocumentClass::qloSkipLevel() {
    removeOverlays();
    skipLevel();
}

// ---- the module factory's part

std::shared_ptr<DocumentClass> createDocument(runtime::Library& library, const ShellConfig& config) {
    auto& classes = library.classes();
    // The bindings and the document keep this pointer, so the config must outlive them all.
    const ShellConfig* c = &config;
    classes.bind(DocumentClass::SYMBOL, [c] { return std::make_shared<DocumentClass>(*c); });
    classes.bind(QLOGameOver::SYMBOL, [c] { return std::make_shared<QLOGameOver>(*c); });
    classes.bind(QLOLevelWin::SYMBOL, [c] { return std::make_shared<QLOLevelWin>(*c); });
    if (config.hasLevelSelect)
        classes.bind(QLOLevelSelect::SYMBOL, [c] { return std::make_shared<QLOLevelSelect>(*c); });

    kit::SoundManager::startModule(runtime::currentScope(),
                                   std::make_shared<kit::LibrarySoundSource>(library));
    // The reset comes before the document is made, because its constructor opens the store under
    // GameObj's id and may seed it; clearing the statics afterwards would drop that store.
    GameObj::reset(config);
    DocumentClass::texts = {};
    DocumentClass::hints.clear();
    DocumentClass::sharedObjectData.reset();
    DocumentClass::cameFrom.reset();

    if (!library.hasSymbol(DocumentClass::SYMBOL)) {
        runtime::log("timeline shell: " + library.fileName() + ": no symbol \"" +
                     std::string(DocumentClass::SYMBOL) + "\"; the module cannot start");
        return nullptr;
    }
    auto document = library.create<DocumentClass>(DocumentClass::SYMBOL);
    if (!document) return nullptr;
    // Set only now, so make finds no library while the constructor runs and no overlay can be made
    // there.
    document->_library = std::make_shared<const runtime::Library>(library);
    // The weak pointer lets the document go before the clock calls back; the callback then does
    // nothing.
    std::weak_ptr<DocumentClass> weak = document;
    runtime::clock().callLater(0, [weak] {
        if (auto self = weak.lock()) self->onCompletelyDownloaded();
    });
    return document;
}

}  // namespace timeline_shell
