#pragma once

#include <string_view>

#include "runtime/events/input_events.h"
#include "runtime/timeline/movie_clip.h"

namespace timeline_shell {

class DocumentClass;
struct ShellConfig;

// What the three overlays share: they live on the document, play the overlay music, fill their texts and
// send stage requests.
class ShellOverlay : public runtime::MovieClip {
  protected:
    explicit ShellOverlay(const ShellConfig& config) : _config(&config) {}

    // The overlay's parent; null when it is not on a document.
    DocumentClass* document() const;
    const ShellConfig& config() const { return *_config; }

    // Stops all sounds, then loops the overlay music.
    void playMusic() const;
    // The first steps of opening the lose and level-complete overlays: the music, go_txt (level text
    // titleLetter) and the rate label.
    void openEndScreen(char titleLetter) const;
    // The buttons both end screens have, and next_btn when asked, all to tap.
    void wireEndScreenButtons(const runtime::Listener& tap, bool withNext) const;
    // "CHECKINTERSTITIAL", "SHOWYOYO", "SHOWBANNER", in this order.
    void sendOpeningRequests() const;
    // What the buttons both end screens have do; resetStatus goes to the document's play again.
    void onEndScreenButton(std::string_view name, bool resetStatus) const;
    // Sets the text field at path; logs a missing one.
    void setText(std::string_view path, std::string_view text) const;
    // Subscribes handler to taps on the button at path; logs a missing one. Returns it.
    runtime::DisplayObject* wire(std::string_view path, runtime::Listener handler) const;
    // Dispatches a stage request; nothing off the stage.
    void request(std::string_view name) const;
    // An analytics event for the app's service; nowhere without one.
    static void logEvent(std::string_view name);
    // The overlay's event ("PLB - Lose (1)") and "End Screen", in the module's order.
    void logEndScreen(std::string_view outcome, int level) const;
    // The instance name of the button a tap was heard on.
    static std::string_view buttonName(const runtime::TouchEvent& event);

  private:
    const ShellConfig* _config;
};

}  // namespace timeline_shell
