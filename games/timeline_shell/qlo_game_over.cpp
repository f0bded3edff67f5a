/*
 * Fills and wires the lose screen through the helpers inherited from ShellOverlay; init must run
 * once the overlay is in place, and each button tap returns by name to the common end-screen
 * handler.
 */
#include "games/timeline_shell/qlo_game_over.h"

#include <string>

#include "games/timeline_shell/document_class.h"

namespace timeline_shell {

QLOGameOver::QLOGameOver(const ShellConfig& config) : ShellOverlay(config) {
    setName(SYMBOL);
    addFrameScript(1, [this] { stop(); });
}

void QLOGameOver::init(std::string_view gType, bool val, int lvl) {
    (void)gType;
    (void)val;
    openEndScreen('F');
    wireEndScreenButtons(runtime::listen(this, &QLOGameOver::onButton), false);
    sendOpeningRequests();
    logEndScreen("Lose", lvl);
}

void QLOGameOver::onButton(runtime::TouchEvent& event) {
    onEndScreenButton(buttonName(event), true);
}

}  // namespace timeline_shell
