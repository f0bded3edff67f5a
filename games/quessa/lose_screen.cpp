#include "games/quessa/lose_screen.h"

#include "games/common/flow_main.h"
#include "games/module/game_module.h"

namespace quessa {

namespace req = games::requests;

void LoseScreen::initialize() {
    EndScreen::initialize();
    auto main = flowMain();
    if (!main) return;
    showArt("LoseScreenUI");
    setText("go_txt", main->text('F'));
    setText("rateus_btn.ru_txt", main->text('E'));
    auto* self = static_cast<EndScreen*>(this);
    onTap("tryAgain_btn", runtime::listen(self, &LoseScreen::onPlayAgain));
    onTap("levelSelect_btn", runtime::listen(self, &LoseScreen::onSelect));
    listenToEndButtons(false, true);
    request(req::CHECKINTERSTITIAL);
    request(req::SHOWYOYO);
    request(req::SHOWBANNER);
    playMenuMusic();
    main->logEvent("End Screen");
    main->logEvent(main->levelEventName("Lose"));
}

}  // namespace quessa
