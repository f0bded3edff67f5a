/*
 * Gives the end-screen overlays their common opening, button wiring and button actions, built on
 * small helpers for texts, taps, stage requests and analytics. buttonName yields the instance name
 * that onEndScreenButton compares with the known buttons, and the match becomes a stage request or
 * a call on the parent document. A missing text field or button is logged and skipped, so the rest
 * of the overlay still opens.
 */
#include "games/timeline_shell/shell_overlay.h"

#include "games/module/game_module.h"
#include "games/timeline_shell/document_class.h"
#include "games/timeline_shell/game_obj.h"
#include "kit/utils/sound_manager.h"
#include "platform/services.h"
#include "runtime/core/log.h"
#include "runtime/display/stage.h"
#include "runtime/text/text_field.h"

namespace timeline_shell {

namespace {
void complain(const runtime::DisplayObject& overlay, std::string_view path, std::string_view what) {
    runtime::log("timeline shell: " + GameObj::_qloGameId + ": " + overlay.name() + " " + std::string(path) +
                 ": " + std::string(what));
}
}  // namespace

DocumentClass* ShellOverlay::document() const {
    // With no parent the cast gets null and gives null, so callers test the result before use.
    return dynamic_cast<DocumentClass*>(parent());
}

void ShellOverlay::playMusic() const {
    auto& sounds = kit::SoundManager::callBack();
    // Has to come before playSound, or the new music would be stopped along with the rest.
    sounds.removeAllSounds();
    sounds.playSound(config().overlayMusic, true);
}

void ShellOverlay::openEndScreen(char titleLetter) const {
    playMusic();
    setText("go_txt", DocumentClass::levelText(titleLetter));
    setText("rateus_btn.ru_txt", DocumentClass::levelText('E'));
}

void ShellOverlay::wireEndScreenButtons(const runtime::Listener& tap, bool withNext) const {
    wire(config().playAgainButton, tap);
    // Wired only where the config has a level select, so a game without one logs no missing
    // button.
    if (config().hasLevelSelect) wire("select_btn", tap);
    if (withNext) wire("next_btn", tap);
    for (const char* name : {"moregames_btn", "rateus_btn", "ach_btn"}) wire(name, tap);
}

void ShellOverlay::sendOpeningRequests() const {
    using namespace games::requests;
    request(CHECKINTERSTITIAL);
    request(SHOWYOYO);
    request(SHOWBANNER);
}

void ShellOverlay::onEndScreenButton(std::string_view name, bool resetStatus) const {
    using namespace games::requests;
    if (name == config().playAgainButton) {
        if (config().hasLevelSelect) DocumentClass::cameFrom = "End Screen";
        // Sent while the overlay is still on the stage; once it is taken away, request would find
        // no stage and drop the name silently.
        request(HIDEYOYO);
        // Last: the document takes this overlay away.
        if (auto* doc = document()) doc->qloGameOver(resetStatus);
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

void ShellOverlay::setText(std::string_view path, std::string_view text) const {
    auto* field = dynamic_cast<runtime::TextField*>(findByPath(path));
    // An instance that exists but is not a text field ends here too, because the cast gives null
    // for it.
    if (!field) return complain(*this, path, "no text field; text not shown");
    field->setText(text);
}

runtime::DisplayObject* ShellOverlay::wire(std::string_view path, runtime::Listener handler) const {
    auto* button = findByPath(path);
    if (!button) {
        complain(*this, path, "no button; not wired");
        return nullptr;
    }
    button->addEventListener(runtime::TouchEvent::TOUCH_TAP, std::move(handler));
    return button;
}

void ShellOverlay::request(std::string_view name) const {
    if (auto* s = stage()) s->dispatchEvent(name);
}

void ShellOverlay::logEvent(std::string_view name) {
    if (auto& analytics = platform::appServices().analytics) analytics->logEvent(name);
}

void ShellOverlay::logEndScreen(std::string_view outcome, int level) const {
    const ShellConfig& c = config();
    // A loggedLevel of 0 means the real level is logged. With level 1, outcome "Lose" and code
    // "PLB" the event is "PLB - Lose (1)"; a loggedLevel of 3 would make it "(3)" whatever the
    // level.
    int logged = c.loggedLevel != 0 ? c.loggedLevel : level;
    std::string event =
        std::string(c.gameCode) + " - " + std::string(outcome) + " (" + std::to_string(logged) + ")";
    // Just one of the two conditions holds, so "End Screen" is logged once, either before or after
    // the overlay's own event.
    if (c.endScreenFirst) logEvent("End Screen");
    logEvent(event);
    if (!c.endScreenFirst) logEvent("End Screen");
}

std::string_view ShellOverlay::buttonName(const runtime::TouchEvent& event) {
    // currentTarget is the object the listener was added to, so a tap on a label inside a button
    // still gives the button's name.
    auto* button = dynamic_cast<runtime::DisplayObject*>(event.currentTarget());
    return button ? std::string_view(button->name()) : std::string_view();
}

}  // namespace timeline_shell
