/*
 * Shows the screens of a module and moves between them. Each initialize fetches the module, puts
 * up its art, fills in texts and arms buttons, while the play and end screens take their work from
 * step lists in the FlowDef, so the order of a list is the order of its effects. The screens share
 * LEVEL and INGAME_FROM through the module's variables: a handler writes them first and then calls
 * FlowMain::show, whose new screen reads them. What the hub must do goes out as a named event on
 * the stage.
 */
#include "games/common/flow_screens.h"

#include <charconv>

#include "games/common/flow_main.h"
#include "games/module/game_module.h"
#include "kit/utils/sound_manager.h"
#include "runtime/core/log.h"
#include "runtime/display/stage.h"
#include "runtime/text/text_field.h"

namespace common {

namespace req = games::requests;
using Screen = FlowMain::Screen;

// FlowScreen

std::shared_ptr<FlowMain> FlowScreen::flowMain() const {
    // Also null when the container is not a FlowMain. The result is an owning pointer, so a
    // handler's local copy keeps the module alive while show replaces the screen.
    return std::dynamic_pointer_cast<FlowMain>(container());
}

runtime::MovieClip* FlowScreen::showArt(std::string_view symbol) {
    auto main = flowMain();
    if (!main) return nullptr;
    auto art = main->library().create(symbol);
    if (!art) return nullptr;
    setUI(art);
    // The returned pointer does not own the clip, so use it only while the clip is still the
    // screen's art.
    return art.get();
}

runtime::DisplayObject* FlowScreen::part(std::string_view path) const {
    // Without art the cast of a null pointer gives null, so callers get null for missing art and
    // for a missing part alike.
    auto* art = dynamic_cast<runtime::DisplayObjectContainer*>(UI().get());
    return art ? art->findByPath(path) : nullptr;
}

void FlowScreen::setText(std::string_view path, const std::string& text) const {
    // A failed lookup is logged only when there is art; with no art at all the missing symbol was
    // the real failure, and a line for each text would add nothing.
    if (auto* field = dynamic_cast<runtime::TextField*>(part(path)))
        field->setText(text);
    else if (UI())
        runtime::log("flow: screen art: no text field " + std::string(path) + "; text not shown");
}

void FlowScreen::onTap(std::string_view path, runtime::Listener listener) {
    if (auto* target = part(path))
        addListener(target, runtime::TouchEvent::TOUCH_TAP, std::move(listener));
    else if (UI())
        runtime::log("flow: screen art: no button " + std::string(path) + "; it cannot be tapped");
}

void FlowScreen::request(std::string_view name) {
    // Off the stage the request is dropped without a log, so handlers send their requests before
    // they call show.
    if (auto* s = stage()) s->dispatchEvent(name);
}

void FlowScreen::playMenuMusic() const {
    if (auto main = flowMain()) kit::SoundManager::callBack().playSound(main->def().menuMusic);
}

void FlowScreen::startMenuMusic(bool asArtShows) const {
    auto main = flowMain();
    // Screens call this twice, before their art with false and after it with true, and only the
    // call that equals the setting plays. With menuMusicAfterArt true, the first call returns here
    // and the second starts the music.
    if (!main || main->def().menuMusicAfterArt != asArtShows) return;
    // Must come before playMenuMusic, or it would remove the music just started.
    if (main->def().restartsMenuMusic) kit::SoundManager::callBack().removeAllSounds();
    playMenuMusic();
}

void FlowScreen::requestAll(std::span<const std::string_view> names) {
    for (auto name : names) request(name);
}

// StartScreen

void StartScreen::initialize() {
    FlowScreen::initialize();
    auto main = flowMain();
    if (!main) return;
    startMenuMusic(false);
    showArt(main->def().startArt);
    // The label is looked up inside the button, so a startButton of "go" would give the path
    // "go.play_txt".
    std::string button(main->def().startButton);
    setText(button + ".play_txt", main->text('A', "PLAY"));
    startMenuMusic(true);
    onTap(button, runtime::listen(this, &StartScreen::onPlay));
}

void StartScreen::onPlay() {
    auto main = flowMain();
    if (!main) return;
    main->logEvent(main->eventName("Start Game"));
    main->show(Screen::Selection);
}

// SelectionScreen

void SelectionScreen::initialize() {
    FlowScreen::initialize();
    auto main = flowMain();
    if (!main) return;
    const FlowDef& def = main->def();
    // The banner is requested once per visit: here, or after the tiles and music when the setting
    // is false.
    if (def.bannerBeforeLevelSelect) request(req::SHOWBANNER);
    startMenuMusic(false);
    showArt(def.selectionArt);
    setText("select_txt", main->text('B', "LEVEL SELECT"));
    for (int i = 0; i < def.maxLevels; ++i) {
        // Tile names count from levelTileBase while i counts from 0: with a base of 1, level 0 is
        // "level_1". onLevel undoes the same offset.
        std::string name = "level_" + std::to_string(i + def.levelTileBase);
        auto* clip = dynamic_cast<runtime::MovieClip*>(part(name));
        if (!clip) {
            runtime::log("flow: " + std::string(def.selectionArt) + ": no level clip " + name +
                         "; that level cannot be chosen");
            continue;
        }
        // Frame 1 is the open tile and frame 2 the locked one. A locked tile gets no listener,
        // which is why onLevel does not test the lock again.
        if (main->isUnlocked(i)) {
            clip->gotoAndStop(1);
            onTap(name, runtime::listen(this, &SelectionScreen::onLevel));
        } else {
            clip->gotoAndStop(2);
        }
    }
    startMenuMusic(true);
    if (!def.bannerBeforeLevelSelect) request(req::SHOWBANNER);
    requestAll(def.selectionRequests);
}

void SelectionScreen::onLevel(runtime::TouchEvent& e) {
    auto main = flowMain();
    auto* clip = dynamic_cast<runtime::DisplayObject*>(e.currentTarget());
    if (!main || !clip) return;
    const std::string& name = clip->name();
    // The level is read back from the tile's name: "level_12" gives tile 12, and with a base of 1
    // that is level 11. A name without an underscore, without digits after it, or with a number
    // too large for int is ignored.
    auto underscore = name.rfind('_');
    int tile = 0;
    if (underscore == std::string::npos ||
        std::from_chars(name.data() + underscore + 1, name.data() + name.size(), tile).ec != std::errc())
        return;
    int level = tile - main->def().levelTileBase;
    // Checked while still signed: tile 0 with a base of 1 gives -1, which the cast below would
    // turn into a huge LEVEL.
    if (level < 0 || level >= main->def().maxLevels) return;
    // Both variables must be set before show, because the play screen makes its level from LEVEL
    // and may log INGAME_FROM as it starts.
    main->vars().LEVEL = static_cast<unsigned>(level);
    main->vars().INGAME_FROM = GameVariables::FROM_LEVEL_SELECTION;
    main->show(level == 0 ? Screen::Instruction : Screen::Game);
}

// InstructionScreen

void InstructionScreen::initialize() {
    FlowScreen::initialize();
    auto main = flowMain();
    if (!main) return;
    // Plays at the same place as on the other menus but skips startMenuMusic, so restartsMenuMusic
    // has no effect here and running sounds are not removed.
    if (!main->def().menuMusicAfterArt) playMenuMusic();
    showArt(main->def().instructionArt);
    setText("inst_title_txt", main->text('C'));
    setText("inst_hint", main->text('H'));
    // Room for the word of inst_hint, which begins the same line.
    setText("inst_0", main->vars().texts ? std::string(18, ' ') + main->text('I') : std::string());
    setText("inst_1", main->text('J'));
    setText("inst_2", main->text('K'));
    // The picture of the hint button reads as the button itself does in play.
    if (auto* label = dynamic_cast<runtime::TextField*>(part("hint_pic.hint_txt")))
        label->setText(main->text('G', label->text()));
    if (main->def().menuMusicAfterArt) playMenuMusic();
    onTap("start_btn", runtime::listen(this, &InstructionScreen::onStart));
    requestAll(main->def().instructionRequests);
}

void InstructionScreen::onStart() {
    if (auto main = flowMain()) main->show(Screen::Game);
}

// GameScreen

void GameScreen::initialize() {
    FlowScreen::initialize();
    auto main = flowMain();
    if (!main) return;
    const auto& vars = main->vars();
    // Steps run strictly in list order, so a StopSounds placed after Music silences the level's
    // music again.
    for (PlayAction step : main->def().playSteps) {
        switch (step) {
            case PlayAction::LogStart:
                main->logEvent(main->levelEventName("Start"), {{"Source", vars.INGAME_FROM}});
                break;
            case PlayAction::LogStartScreen:
                main->logEvent("Start Screen");
                break;
            case PlayAction::StartTimedEvent:
                // Remembered so that a win or loss ends the timed event only in chapters whose
                // steps started one.
                _timed = true;
                main->startTimedEvent(main->timedEventName());
                break;
            case PlayAction::Music:
                kit::SoundManager::callBack().playSound(main->levelMusic());
                break;
            case PlayAction::Level:
            // As art, the level becomes what part and setText search; otherwise it is a plain
            // child beside any art.
            case PlayAction::LevelAsArt:
                showLevel(step == PlayAction::LevelAsArt);
                break;
            case PlayAction::MiniBanner:
                request(req::SHOWMINIBANNER);
                break;
            case PlayAction::StopSounds:
                kit::SoundManager::callBack().removeAllSounds();
                break;
        }
    }
}

void GameScreen::showLevel(bool asArt) {
    auto main = flowMain();
    _level = main ? main->createLevel() : nullptr;
    const auto& level = _level;
    // Without a level there is nothing to listen to, so this screen stays up with no win or loss
    // to leave it by. Past this point main cannot be null, since it made the level.
    if (!level) return;
    if (asArt)
        setUI(level);
    else
        addChild(level);
    const FlowDef& def = main->def();
    addListener(level.get(), std::string(def.levelLostEvent), runtime::listen(this, &GameScreen::onLost));
    addListener(level.get(), std::string(def.levelWonEvent), runtime::listen(this, &GameScreen::onWon));
}

void GameScreen::onWon() {
    auto main = flowMain();
    if (!main) return;
    std::string timed = main->timedEventName();
    main->show(Screen::Win);
    if (_timed) main->endTimedEvent(timed);
}

void GameScreen::onLost() {
    auto main = flowMain();
    if (!main) return;
    std::string timed = main->timedEventName();
    main->show(Screen::Lose);
    if (_timed) main->endTimedEvent(timed);
}

// EndScreen

void EndScreen::runSteps(std::span<const EndStep> steps, std::string_view defaultArt, char titleLetter,
                         bool won) {
    auto main = flowMain();
    if (!main) return;
    // Texts, buttons and frames are looked up in the current art, so an Art step has to come
    // before the steps that use it.
    for (const EndStep& step : steps) {
        switch (step.action) {
            case EndAction::Art:
                // A step without a name takes the screen's default, so a bare Art step on the win
                // screen shows "WinScreenUI".
                showArt(step.name.empty() ? defaultArt : step.name);
                setText("go_txt", main->text(titleLetter));
                setText("rateus_btn.ru_txt", main->text('E'));
                break;
            case EndAction::MenuMusic:
                playMenuMusic();
                break;
            case EndAction::PlayAgain:
                arm(step.name, &EndScreen::onPlayAgain);
                break;
            case EndAction::Select:
                arm(step.name, &EndScreen::onSelect);
                break;
            case EndAction::Next:
                if (won) armNext(step.name);
                break;
            case EndAction::FlushStore:
                main->flushStore();
                break;
            case EndAction::SaveUnlock:
                // Saves only when the win could open a further level. The unlock itself happens in
                // the Next step, so this step belongs after it.
                if (won && hasNextLevel()) main->flushStore();
                break;
            case EndAction::Adverts:
                request(req::CHECKINTERSTITIAL);
                request(req::SHOWYOYO);
                request(req::SHOWBANNER);
                break;
            case EndAction::Request:
                request(step.name);
                break;
            case EndAction::Shop:
                arm("moregames_btn", &EndScreen::onMoreGames);
                arm("rateus_btn", &EndScreen::onRateUs);
                arm("ach_btn", &EndScreen::onAchievements);
                break;
            case EndAction::LogEndScreen:
                main->logEvent("End Screen");
                break;
            case EndAction::LogOutcome:
                main->logEvent(main->levelEventName(won ? "Win" : "Lose"));
                break;
            case EndAction::LevelFrame:
                // With levelNumberBase 0, LEVEL 2 stops the art at frame 3; a base of 1 would make
                // it frame 4.
                if (auto* art = dynamic_cast<runtime::MovieClip*>(UI().get()))
                    art->gotoAndStop(static_cast<int>(main->vars().LEVEL) + main->def().levelNumberBase + 1);
                break;
        }
    }
}

void EndScreen::arm(std::string_view button, void (EndScreen::*handler)()) {
    onTap(button, runtime::listen(this, handler));
}

void EndScreen::armNext(std::string_view button) {
    auto main = flowMain();
    // Not tested for null, because the only caller, runSteps, has already done so.
    const FlowDef& def = main->def();
    int level = static_cast<int>(main->vars().LEVEL);
    bool hasNext = hasNextLevel();
    auto* art = dynamic_cast<runtime::MovieClip*>(UI().get());
    // A frame of 0 or less leaves the art where it is. The frame is set before arm, so the button
    // is looked up in the art as the player will see it.
    if (int frame = hasNext ? def.winArtFrameWithNext : def.winArtFrameAfterLast; art && frame > 0)
        art->gotoAndStop(frame);
    if (hasNext) {
        // The next level opens as the win screen is built, not when the button is tapped, so a
        // player who goes back to the level select finds it open too.
        main->unlock(level + 1);
        arm(button, &EndScreen::onNext);
    } else {
        main->unlockAchievement(def.achievement);
        arm(button, &EndScreen::onHome);
    }
}

bool EndScreen::hasNextLevel() const {
    auto main = flowMain();
    // LEVEL is 0-based: with maxLevels 10, LEVEL 8 has a next level and LEVEL 9 is the last.
    return main && static_cast<int>(main->vars().LEVEL) < main->def().maxLevels - 1;
}

void EndScreen::onPlayAgain() {
    auto main = flowMain();
    if (!main) return;
    // LEVEL stays as it is, so the same level is built again; only the source sent with its start
    // event changes.
    main->vars().INGAME_FROM = GameVariables::FROM_END_SCREEN;
    request(req::HIDEYOYO);
    main->show(Screen::Game);
}

void EndScreen::onSelect() {
    auto main = flowMain();
    if (!main) return;
    request(req::HIDEYOYO);
    main->show(Screen::Selection);
}

void EndScreen::onMoreGames() {
    request(req::SHOWMOREGAMES);
}
void EndScreen::onRateUs() {
    request(req::RATEUS);
}
void EndScreen::onAchievements() {
    request(req::ACHIEVEMENTS);
}

void EndScreen::onNext() {
    auto main = flowMain();
    if (!main) return;
    // Needs no range check, as armNext arms this handler only when hasNextLevel holds. It has to
    // precede show, which builds the level from LEVEL.
    main->vars().LEVEL += 1;
    main->vars().INGAME_FROM = GameVariables::FROM_END_SCREEN;
    request(req::HIDEYOYO);
    main->show(Screen::Game);
}

void EndScreen::onHome() {
    request(req::HOME);
}

void WinScreen::initialize() {
    EndScreen::initialize();
    if (auto main = flowMain()) runSteps(main->def().winSteps, "WinScreenUI", 'D', true);
}

void LoseScreen::initialize() {
    EndScreen::initialize();
    // Passing false makes Next and SaveUnlock steps do nothing, so a loss can neither unlock a
    // level nor grant the achievement.
    if (auto main = flowMain()) runSteps(main->def().loseSteps, "LoseScreenUI", 'F', false);
}

}  // namespace common
