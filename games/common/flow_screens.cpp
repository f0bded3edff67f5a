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
    return std::dynamic_pointer_cast<FlowMain>(container());
}

runtime::MovieClip* FlowScreen::showArt(std::string_view symbol) {
    auto main = flowMain();
    if (!main) return nullptr;
    auto art = main->library().create(symbol);
    if (!art) return nullptr;
    setUI(art);
    return art.get();
}

runtime::DisplayObject* FlowScreen::part(std::string_view path) const {
    auto* art = dynamic_cast<runtime::DisplayObjectContainer*>(UI().get());
    return art ? art->findByPath(path) : nullptr;
}

void FlowScreen::setText(std::string_view path, const std::string& text) const {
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

void FlowScreen::request(const char* name) {
    if (auto* s = stage()) s->dispatchEvent(name);
}

void FlowScreen::playMenuMusic() const {
    if (auto main = flowMain()) kit::SoundManager::callBack().playSound(main->def().menuMusic);
}

void FlowScreen::playMenuMusicBeforeArt() const {
    auto main = flowMain();
    if (main && !main->def().menuMusicAfterArt) playMenuMusic();
}

void FlowScreen::playMenuMusicAfterArt() const {
    auto main = flowMain();
    if (main && main->def().menuMusicAfterArt) playMenuMusic();
}

// StartScreen

void StartScreen::initialize() {
    FlowScreen::initialize();
    auto main = flowMain();
    if (!main) return;
    playMenuMusicBeforeArt();
    showArt("StartScreenUI");
    std::string button(main->def().startButton);
    setText(button + ".play_txt", main->text('A', "PLAY"));
    playMenuMusicAfterArt();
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
    if (main->def().bannerBeforeLevelSelect) request(req::SHOWBANNER);
    playMenuMusicBeforeArt();
    showArt("SelectionScreenUI");
    setText("select_txt", main->text('B', "LEVEL SELECT"));
    for (int i = 0; i < main->def().maxLevels; ++i) {
        std::string name = "level_" + std::to_string(i);
        auto* clip = dynamic_cast<runtime::MovieClip*>(part(name));
        if (!clip) {
            runtime::log("flow: SelectionScreenUI: no level clip " + name + "; that level cannot be chosen");
            continue;
        }
        if (main->isUnlocked(i)) {
            clip->gotoAndStop(1);
            onTap(name, runtime::listen(this, &SelectionScreen::onLevel));
        } else {
            clip->gotoAndStop(2);
        }
    }
    playMenuMusicAfterArt();
    if (!main->def().bannerBeforeLevelSelect) request(req::SHOWBANNER);
}

void SelectionScreen::onLevel(runtime::TouchEvent& e) {
    auto main = flowMain();
    auto* clip = dynamic_cast<runtime::DisplayObject*>(e.currentTarget());
    if (!main || !clip) return;
    const std::string& name = clip->name();
    auto underscore = name.rfind('_');
    unsigned level = 0;
    if (underscore == std::string::npos ||
        std::from_chars(name.data() + underscore + 1, name.data() + name.size(), level).ec != std::errc())
        return;
    main->vars().LEVEL = level;
    main->vars().INGAME_FROM = GameVariables::FROM_LEVEL_SELECTION;
    main->show(level == 0 ? Screen::Instruction : Screen::Game);
}

// InstructionScreen

void InstructionScreen::initialize() {
    FlowScreen::initialize();
    auto main = flowMain();
    if (!main) return;
    playMenuMusicBeforeArt();
    showArt("InstructionScreenUI");
    setText("inst_title_txt", main->text('C'));
    setText("inst_hint", main->text('H'));
    // Room for the word of inst_hint, which begins the same line.
    setText("inst_0", main->vars().texts ? std::string(18, ' ') + main->text('I') : std::string());
    setText("inst_1", main->text('J'));
    setText("inst_2", main->text('K'));
    playMenuMusicAfterArt();
    onTap("start_btn", runtime::listen(this, &InstructionScreen::onStart));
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
    main->logEvent(main->levelEventName("Start"), {{"Source", vars.INGAME_FROM}});
    main->startTimedEvent(main->timedEventName());
    kit::SoundManager::callBack().playSound(std::string(main->def().levelMusicPrefix) +
                                            std::to_string(vars.LEVEL));
    auto level = main->createLevel();
    if (level) {
        addChild(level);
        addListener(level.get(), "LevelLoose", runtime::listen(this, &GameScreen::onLost));
        addListener(level.get(), "LevelWon", runtime::listen(this, &GameScreen::onWon));
    }
    request(req::SHOWMINIBANNER);
}

void GameScreen::onWon() {
    auto main = flowMain();
    if (!main) return;
    std::string timed = main->timedEventName();
    main->show(Screen::Win);
    main->endTimedEvent(timed);
}

void GameScreen::onLost() {
    auto main = flowMain();
    if (!main) return;
    std::string timed = main->timedEventName();
    main->show(Screen::Lose);
    main->endTimedEvent(timed);
}

// EndScreen

runtime::MovieClip* EndScreen::showEndArt(std::string_view symbol, char titleLetter) {
    auto main = flowMain();
    if (!main) return nullptr;
    auto* art = showArt(symbol);
    setText("go_txt", main->text(titleLetter));
    setText("rateus_btn.ru_txt", main->text('E'));
    return art;
}

void EndScreen::requestEndAdverts() {
    request(req::CHECKINTERSTITIAL);
    request(req::SHOWYOYO);
    request(req::SHOWBANNER);
}

void EndScreen::listenToEndButtons(bool withPlayAgainAndSelect, bool withShop) {
    if (withPlayAgainAndSelect) {
        onTap("playagain_btn", runtime::listen(this, &EndScreen::onPlayAgain));
        onTap("select_btn", runtime::listen(this, &EndScreen::onSelect));
    }
    if (withShop) {
        onTap("moregames_btn", runtime::listen(this, &EndScreen::onMoreGames));
        onTap("rateus_btn", runtime::listen(this, &EndScreen::onRateUs));
        onTap("ach_btn", runtime::listen(this, &EndScreen::onAchievements));
    }
}

void EndScreen::onPlayAgain() {
    auto main = flowMain();
    if (!main) return;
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

// WinScreen

void WinScreen::initialize() {
    EndScreen::initialize();
    auto main = flowMain();
    if (!main) return;
    playMenuMusic();
    auto* art = showEndArt("WinScreenUI", 'D');
    listenToEndButtons(true, false);
    if (art) art->gotoAndStop(1);
    auto& vars = main->vars();
    if (static_cast<int>(vars.LEVEL) < main->def().maxLevels - 1) {
        main->unlock(static_cast<int>(vars.LEVEL) + 1);
        onTap("next_btn", runtime::listen(static_cast<EndScreen*>(this), &WinScreen::onNext));
    } else {
        main->unlockAchievement(main->def().achievement);
        onTap("next_btn", runtime::listen(static_cast<EndScreen*>(this), &WinScreen::onHome));
    }
    main->flushStore();
    requestEndAdverts();
    listenToEndButtons(false, true);
    if (main->def().logsEndScreen) main->logEvent("End Screen");
    main->logEvent(main->levelEventName("Win"));
}

void EndScreen::onNext() {
    auto main = flowMain();
    if (!main) return;
    main->vars().LEVEL += 1;
    main->vars().INGAME_FROM = GameVariables::FROM_END_SCREEN;
    request(req::HIDEYOYO);
    main->show(Screen::Game);
}

void EndScreen::onHome() {
    request(req::HOME);
}

// LoseScreen

void LoseScreen::initialize() {
    EndScreen::initialize();
    auto main = flowMain();
    if (!main) return;
    showEndArt("LoseScreenUI", 'F');
    playMenuMusic();
    listenToEndButtons(true, true);
    requestEndAdverts();
    if (main->def().logsEndScreen) main->logEvent("End Screen");
    main->logEvent(main->levelEventName("Lose"));
}

}  // namespace common
