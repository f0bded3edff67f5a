#include "games/timeline_shell/qlo_game_over.h"

#include <string>

#include "games/module/game_module.h"
#include "games/timeline_shell/document_class.h"

namespace timeline_shell {

QLOGameOver::QLOGameOver(const ShellConfig& config) : ShellOverlay(config) {
    setName(SYMBOL);
    addFrameScript(1, [this] { stop(); });
}

void QLOGameOver::init(std::string_view gType, bool val, int lvl) {
    (void)gType;
    (void)val;
    using namespace games::requests;
    const ShellConfig& c = config();
    playMusic();
    setText("go_txt", DocumentClass::levelText('F'));
    setText("rateus_btn.ru_txt", DocumentClass::levelText('E'));

    auto tap = runtime::listen(this, &QLOGameOver::onButton);
    wire(c.playAgainButton, tap);
    if (c.hasLevelSelect) wire("select_btn", tap);
    wire("moregames_btn", tap);
    wire("rateus_btn", tap);
    wire("ach_btn", tap);

    request(CHECKINTERSTITIAL);
    request(SHOWYOYO);
    request(SHOWBANNER);

    logEndScreen("Lose", lvl);
}

void QLOGameOver::onButton(runtime::TouchEvent& event) {
    using namespace games::requests;
    std::string_view name = buttonName(event);
    const ShellConfig& c = config();
    if (name == c.playAgainButton) {
        if (c.hasLevelSelect) DocumentClass::cameFrom = "End Screen";
        request(HIDEYOYO);
        // Last: the document takes this overlay away.
        if (auto* doc = document()) doc->qloGameOver(true);
    } else if (name == "select_btn") {
        request(HIDEYOYO);
        if (auto* doc = document()) doc->qloLevelSelect();
    } else if (name == "moregames_btn") {
        request(SHOWMOREGAMES);
    } else if (name == "rateus_btn") {
        request(RATEUS);
    } else if (name == "ach_btn") {
        request(ACHIEVEMENTS);
    }
}

}  // namespace timeline_shell
