/*
 * Sets up the screen after a loss: art first, then the buttons, adverts, music and log events.
 */
#include "games/quessa/lose_screen.h"

#include "games/common/flow_main.h"

namespace quessa {

void LoseScreen::initialize() {
    EndScreen::initialize();
    auto main = flowMain();
    if (!main) return;
    showEndArt("LoseScreenUI", 'F');
    // The handlers are inherited, so their addresses have EndScreen's member type and need an
    // EndScreen pointer to match.
    auto* self = static_cast<EndScreen*>(this);
    onTap("tryAgain_btn", runtime::listen(self, &LoseScreen::onPlayAgain));
    onTap("levelSelect_btn", runtime::listen(self, &LoseScreen::onSelect));
    listenToEndButtons(false, true);
    requestEndAdverts();
    playMenuMusic();
    main->logEvent("End Screen");
    main->logEvent(main->levelEventName("Lose"));
}

}  // namespace quessa
