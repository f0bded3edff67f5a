/*
 * Fills each screen of the chapter with its art, texts, music and button listeners, and sends the
 * player from one screen to the next. Each initialize runs its base class first, then looks up
 * Main and stops quietly if there is none. Start leads to the selection, the selection to the
 * instructions or straight to the game, and the end screens back to the game or the selection. The
 * chosen level and INGAME_FROM are kept on Main, so handlers set them before calling show and the
 * next screen reads them.
 */
#include "games/dovrin/dovrin_screens.h"

#include <charconv>

#include "games/dovrin/game_constants.h"
#include "games/dovrin/main.h"
#include "games/module/game_module.h"
#include "kit/utils/sound_manager.h"
#include "runtime/core/log.h"

namespace dovrin {

namespace req = games::requests;
using Screen = common::FlowMain::Screen;
using common::GameVariables;

// Null when the container is missing or is not a Main; callers test for that before each use.
std::shared_ptr<Main> DovrinScreen::dovrinMain() const {
    return std::dynamic_pointer_cast<Main>(container());
}

void DovrinScreen::restartMenuMusic() const {
    kit::SoundManager::callBack().removeAllSounds();
    playMenuMusic();
}

// StartScreen

void StartScreen::initialize() {
    DovrinScreen::initialize();
    auto main = dovrinMain();
    if (!main) return;
    showArt("IntroScreenUI");
    restartMenuMusic();
    setText("play_btn.play_txt", main->text('A', "PLAY"));
    onTap("play_btn", runtime::listen(this, &StartScreen::onPlay));
}

void StartScreen::onPlay() {
    auto main = dovrinMain();
    if (!main) return;
    main->logEvent(main->eventName("Start Game"));
    main->show(Screen::Selection);
}

// SelectionScreen

void SelectionScreen::initialize() {
    DovrinScreen::initialize();
    auto main = dovrinMain();
    if (!main) return;
    request(req::SHOWBANNER);
    showArt("LevelSelectionUI");
    setText("select_txt", main->text('B', "LEVEL SELECT"));
    restartMenuMusic();
    // Tiles are numbered from 1 but the store arrays from 0: level_3 is open when levelUnlocked[2]
    // is set.
    for (unsigned i = 1; i <= GameConstants::MAX_LEVELS; ++i) {
        std::string name = "level_" + std::to_string(i);
        auto* tile = dynamic_cast<runtime::MovieClip*>(part(name));
        if (!tile) {
            // A missing tile is skipped, so the remaining ones still get their listeners.
            runtime::log("dovrin: LevelSelectionUI: no level clip " + name + "; that level cannot be chosen");
            continue;
        }
        // A locked tile gets no listener at all, so onLevel needs no second look at the store.
        if (main->isSet("levelUnlocked", i - 1))
            onTap(name, runtime::listen(this, &SelectionScreen::onLevel));
        else
            tile->gotoAndStop(2);
    }
    request(GameConstants::SHOWTOPBANNER);
    request(req::HIDEYOYO);
}

// Reads the level from the digits after the last underscore of the tile's name: "level_3" gives 3.
// A name without an underscore or digits, or a number outside 1 to MAX_LEVELS, is ignored and the
// player stays here.
void SelectionScreen::onLevel(runtime::TouchEvent& e) {
    auto main = dovrinMain();
    auto* tile = dynamic_cast<runtime::DisplayObject*>(e.currentTarget());
    if (!main || !tile) return;
    const std::string& name = tile->name();
    auto underscore = name.rfind('_');
    unsigned level = 0;
    if (underscore == std::string::npos ||
        std::from_chars(name.data() + underscore + 1, name.data() + name.size(), level).ec != std::errc() ||
        level < 1 || level > GameConstants::MAX_LEVELS)
        return;
    main->currentLevel = level;
    main->vars().INGAME_FROM = GameVariables::FROM_LEVEL_SELECTION;
    // Level 1 is the one that passes through the instructions; their start button then shows the
    // game with the level chosen here.
    main->show(level == 1 ? Screen::Instruction : Screen::Game);
}

// InstructionScreen

void InstructionScreen::initialize() {
    DovrinScreen::initialize();
    auto main = dovrinMain();
    if (!main) return;
    playMenuMusic();
    showArt("InstructionUI");
    setText("inst_title_txt", main->text('C'));
    setText("inst_hint", main->text('H'));
    // Room for the word of inst_hint, which begins the same line.
    setText("inst_0", main->vars().texts ? std::string(18, ' ') + main->text('I') : std::string());
    setText("inst_1", main->text('J'));
    setText("inst_2", main->text('K'));
    onTap("start_btn", runtime::listen(this, &InstructionScreen::onStart));
    request(req::HIDEYOYO);
}

void InstructionScreen::onStart() {
    if (auto main = dovrinMain()) main->show(Screen::Game);
}

// MainGameScreen

void MainGameScreen::initialize() {
    DovrinScreen::initialize();
    auto main = dovrinMain();
    if (!main) return;
    request(req::SHOWMINIBANNER);
    if (auto level = main->createDovrinLevel()) setUI(level);
    // The menu music would otherwise play on under the level's own sound, which is named by
    // number: level 2 plays LevelSnd_2.
    kit::SoundManager::callBack().removeAllSounds();
    kit::SoundManager::callBack().playSound("LevelSnd_" + std::to_string(main->currentLevel));
    // INGAME_FROM tells the log whether the player came from the selection or from an end screen;
    // it has to be set before this screen opens.
    main->logEvent(main->numberedEvent("Start"), {{"Source", main->vars().INGAME_FROM}});
    main->logEvent("Start Screen");
}

// DovrinEndScreen

void DovrinEndScreen::showEndArt(const char* symbol, char titleLetter) {
    auto main = dovrinMain();
    if (!main) return;
    showArt(symbol);
    setText("go_txt", main->text(titleLetter));
    setText("rateus_btn.ru_txt", main->text('E'));
}

void DovrinEndScreen::listenToShop() {
    onTap("moregames_btn", runtime::listen(this, &DovrinEndScreen::onMoreGames));
    onTap("rateus_btn", runtime::listen(this, &DovrinEndScreen::onRateUs));
    onTap("ach_btn", runtime::listen(this, &DovrinEndScreen::onAchievements));
}

void DovrinEndScreen::onMoreGames() {
    request(req::SHOWMOREGAMES);
}
void DovrinEndScreen::onRateUs() {
    request(req::RATEUS);
}
void DovrinEndScreen::onAchievements() {
    request(req::ACHIEVEMENTS);
}

// Leaves currentLevel alone, so the same level starts again.
void DovrinEndScreen::onPlayAgain() {
    auto main = dovrinMain();
    if (!main) return;
    main->vars().INGAME_FROM = GameVariables::FROM_END_SCREEN;
    request(req::HIDEYOYO);
    main->show(Screen::Game);
}

void DovrinEndScreen::onSelect() {
    auto main = dovrinMain();
    if (!main) return;
    request(req::HIDEYOYO);
    main->show(Screen::Selection);
}

// Has no upper check of its own: GameWinScreen attaches it to next_btn only below the last level,
// which keeps currentLevel within MAX_LEVELS. It goes straight to the game, without the
// instructions.
void DovrinEndScreen::onNext() {
    auto main = dovrinMain();
    if (!main) return;
    main->vars().INGAME_FROM = GameVariables::FROM_END_SCREEN;
    main->currentLevel += 1;
    request(req::HIDEYOYO);
    main->show(Screen::Game);
}

void DovrinEndScreen::onHome() {
    // The hub unloads the whole module while this runs; nothing may follow.
    request(req::HOME);
}

// GameWinScreen

void GameWinScreen::initialize() {
    DovrinEndScreen::initialize();
    auto main = dovrinMain();
    if (!main) return;
    showEndArt("WinScreenUI", 'D');
    main->logEvent("End Screen");
    main->logEvent(main->numberedEvent("Win"));
    playMenuMusic();
    // n counts from 1 and the store from 0, so index n is the following level and n - 1 the one
    // just won. Winning level 2 sets levelUnlocked[2], which opens level 3, and levelCompleted[1].
    unsigned n = main->currentLevel;
    if (n < GameConstants::MAX_LEVELS) {
        main->setTrue("levelUnlocked", n);
        if (n >= 1) main->setTrue("levelCompleted", n - 1);
        // setTrue changes the data in memory; the flush writes it out before the player can leave
        // by a button.
        main->flushStore();
        // The cast is needed because the handlers are inherited: the type of
        // &GameWinScreen::onNext is a pointer to a member of DovrinEndScreen, and the object has
        // to match it. Naming it through GameWinScreen is what allows access to the protected
        // member.
        onTap("next_btn", runtime::listen(static_cast<DovrinEndScreen*>(this), &GameWinScreen::onNext));
    } else {
        // After the last level there is nothing to go on to, so the same button leads home.
        onTap("next_btn", runtime::listen(static_cast<DovrinEndScreen*>(this), &GameWinScreen::onHome));
        main->unlockAchievement(GameConstants::ACHIEVEMENT);
    }
    onTap("playagain_btn", runtime::listen(static_cast<DovrinEndScreen*>(this), &GameWinScreen::onPlayAgain));
    onTap("select_btn", runtime::listen(static_cast<DovrinEndScreen*>(this), &GameWinScreen::onSelect));
    request(req::CHECKINTERSTITIAL);
    request(req::SHOWYOYO);
    request(req::SHOWBANNER);
    listenToShop();
}

// GameOverScreen

void GameOverScreen::initialize() {
    DovrinEndScreen::initialize();
    auto main = dovrinMain();
    if (!main) return;
    showEndArt("GameOverScreenUI", 'F');
    main->logEvent(main->numberedEvent("Lose"));
    main->logEvent("End Screen");
    playMenuMusic();
    // The art shows a frame for the level lost, one past its number: level 1 stops on frame 2,
    // level 4 on frame 5. Art that is not a movie clip is left as it is.
    if (auto* art = dynamic_cast<runtime::MovieClip*>(UI().get()))
        art->gotoAndStop(static_cast<int>(main->currentLevel) + 1);
    onTap("playagain_btn",
          runtime::listen(static_cast<DovrinEndScreen*>(this), &GameOverScreen::onPlayAgain));
    onTap("select_btn", runtime::listen(static_cast<DovrinEndScreen*>(this), &GameOverScreen::onSelect));
    request(req::CHECKINTERSTITIAL);
    request(req::SHOWYOYO);
    request(GameConstants::RATEAPP);
    request(req::SHOWBANNER);
    listenToShop();
}

}  // namespace dovrin
