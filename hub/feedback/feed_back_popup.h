#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "hub/language_file.h"
#include "platform/analytics.h"
#include "platform/choice_box.h"
#include "runtime/display/display_object_container.h"
#include "runtime/events/input_events.h"
#include "runtime/library/art_check.h"
#include "runtime/library/library.h"
#include "runtime/timeline/movie_clip.h"

namespace hub {

struct FeedBackDef {
    LanguageFile texts;  // the form reads Record 1
    std::shared_ptr<platform::Analytics> analytics;
    platform::ChoiceBoxFactory makeChoiceBox;
    // Read when the form is sent: the device may answer while the form is open.
    std::function<std::string()> deviceModel;
    std::string gameVersion;
};

// The feedback form: a free text, a gender choice and a submit button that is enabled only when both
// are filled in. Frame 1 is the form, frame 2 the thank-you frame; the art is the library symbol
// "FeedBackPopup". Everything is set up when the form first reaches the stage, and every opening makes
// a new form, so it always starts from the default text with no gender chosen.
class FeedBackPopup : public runtime::MovieClip {
  public:
    static constexpr std::string_view SYMBOL = "FeedBackPopup";
    static constexpr std::string_view SUBMIT_PATH = "/feedback/submit";
    static constexpr std::string_view GAME_ID = "rumbleton_android";

    // Binds the form's class to its symbol; once, when the library is loaded.
    static void bindClass(runtime::Library& library);
    // The hub's handler of a tap on feedback_btn. Online: a new form from library (bound with bindClass),
    // with def, added on top of hub. Offline: showNetConnectionAlert() and nothing else. Null offline, or
    // when the library cannot make the form (logged).
    static std::shared_ptr<FeedBackPopup> open(const runtime::Library& library,
                                               runtime::DisplayObjectContainer& hub, bool online,
                                               FeedBackDef def,
                                               const std::function<void()>& showNetConnectionAlert);
    // The symbols, frames and instance names the form relies on in its library file.
    static runtime::ArtTable artTable();

    FeedBackPopup();
    ~FeedBackPopup() override;

    // Open while it is on the display.
    bool isOpen() const { return stage() != nullptr; }
    // Closes the form from either frame: drops the listeners of the frame shown and leaves the display.
    void remove();
    // The back key while the form is open: closes it and returns true; false when it is not open.
    bool handleBackKey();

  protected:
    void timelineReady() override;

  private:
    void onAddedToStage();
    void setDefaultText();
    void updateSubmitButton();
    void showSubmitFrame(int frame);
    bool isReadyToSend() const;
    void setFormListeners(bool on);
    void onFocusIn();
    void onFocusOut();
    void onTextChange();
    void onGenderChange();
    void onSubmit(runtime::TouchEvent& event);
    void onLater(runtime::TouchEvent& event);
    void onCool(runtime::TouchEvent& event);
    void send();
    void showThankYou();
    void placeBox(platform::ChoiceBox& box, std::string_view besideText);
    std::string text(char letter) const;

    FeedBackDef _def;
    std::string _defMsg;
    std::shared_ptr<platform::ChoiceBox> _genderSelection;
    std::shared_ptr<platform::ChoiceBox> _ageSelection;
    bool _setUp = false;
};

}  // namespace hub
