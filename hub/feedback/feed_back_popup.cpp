/*
 * Runs one feedback form from opening to closing. Opening hands the form its texts and services
 * before it joins the hub; reaching the stage then fills the fields, adds the choice boxes and
 * hooks the listeners. Each change of text or gender recomputes whether the submit button is
 * enabled, and a tap on the enabled button sends the answers and moves on to the thank-you frame.
 * Both frames close through the same removal, which unhooks what the current frame has hooked. The
 * default message marks an untouched text field throughout, so it never counts as an answer.
 */
#include "hub/feedback/feed_back_popup.h"

#include <array>
#include <vector>

#include "platform/http.h"
#include "platform/settings.h"
#include "runtime/core/log.h"
#include "runtime/display/stage.h"
#include "runtime/text/text_field.h"

namespace hub {
namespace {

constexpr std::string_view OPEN_EVENT = "Open Feedback";
constexpr std::string_view SUBMIT_EVENT = "Feedback - Submit";
constexpr std::string_view LATER_EVENT = "Feedback - Later";

constexpr int FORM_FRAME = 1;
constexpr int THANK_YOU_FRAME = 2;
constexpr int SUBMIT_DISABLED = 1;
constexpr int SUBMIT_ENABLED = 2;

// Size of a choice box and its distance from the label to its left, used by placeBox.
constexpr double BOX_WIDTH = 260;
constexpr double BOX_HEIGHT = 48;
constexpr double BOX_GAP = 12;

// Instance names and the Record 1 letter each text takes; paths go through the form's children.
struct TextSlot {
    std::string_view path;
    char letter;
};
constexpr std::array<TextSlot, 5> FORM_TEXTS = {{{"title_txt", 'A'},
                                                 {"gender_txt", 'B'},
                                                 {"age_txt", 'C'},
                                                 {"submitBtn.sub_txt", 'D'},
                                                 {"laterBtn.later_txt", 'E'}}};
constexpr std::array<TextSlot, 3> THANK_YOU_TEXTS = {
    {{"ty_txt", 'F'}, {"ty2_txt", 'G'}, {"cool_btn.cool_txt", 'H'}}};

// The index follows the order in which the age items are added: 0 gives "Below13", 3 gives
// "Above21". No selection (-1) or an index past the end gives "NONE".
std::string_view ageGroupOf(int selectedIndex) {
    constexpr std::array<std::string_view, 4> GROUPS = {"Below13", "13-16", "17-20", "Above21"};
    if (selectedIndex < 0 || selectedIndex >= static_cast<int>(GROUPS.size())) return "NONE";
    return GROUPS[static_cast<std::size_t>(selectedIndex)];
}

// The order matches the gender items, texts K and L. "X" covers no selection, which
// isReadyToSend() keeps from being sent.
std::string_view genderOf(int selectedIndex) {
    if (selectedIndex == 0) return "F";
    if (selectedIndex == 1) return "M";
    return "X";
}

}  // namespace

void FeedBackPopup::bindClass(runtime::Library& library) {
    library.classes().bind<FeedBackPopup>(SYMBOL);
}

std::shared_ptr<FeedBackPopup> FeedBackPopup::open(const runtime::Library& library,
                                                   runtime::DisplayObjectContainer& hub, bool online,
                                                   FeedBackDef def,
                                                   const std::function<void()>& showNetConnectionAlert) {
    if (!online) {
        if (showNetConnectionAlert) showNetConnectionAlert();
        return nullptr;
    }
    auto form = library.create<FeedBackPopup>(SYMBOL);
    // The form is made before anything is added to the hub, so a failure here leaves the display
    // untouched.
    if (!form) {
        runtime::log("feedback: " + library.fileName() + ": symbol " + std::string(SYMBOL) +
                     ": missing, or its class is not bound; the form stays closed");
        return nullptr;
    }
    // Everything is set up when the form reaches the stage, so the texts and services go in first.
    form->setName(std::string(SYMBOL));
    form->_def = std::move(def);
    hub.addChild(form);
    return form;
}

// Keep these paths in step with FORM_TEXTS, THANK_YOU_TEXTS and the names looked up in the methods
// below. feedBack_txt is listed here but not in FORM_TEXTS, because setDefaultText fills it.
runtime::ArtTable FeedBackPopup::artTable() {
    std::string symbol(SYMBOL);
    runtime::ArtTable table{"hub.rlib", {}};
    for (const char* path : {"title_txt", "gender_txt", "age_txt", "feedBack_txt", "submitBtn.sub_txt",
                             "submitBtn@2.sub_txt", "laterBtn.later_txt"})
        table.requirements.push_back({symbol, "1", path});
    for (const char* path : {"ty_txt", "ty2_txt", "cool_btn.cool_txt"})
        table.requirements.push_back({symbol, "2", path});
    return table;
}

FeedBackPopup::FeedBackPopup() {
    // Both frames stop, so the form changes frame only when showThankYou moves it.
    addFrameScript(FORM_FRAME, [this] { stop(); });
    addFrameScript(THANK_YOU_FRAME, [this] { stop(); });
}

void FeedBackPopup::timelineReady() {
    // Not in the constructor: a listener holds the form weakly, which needs the form's owner to exist.
    addEventListener(runtime::Event::ADDED_TO_STAGE, runtime::listen(this, &FeedBackPopup::onAddedToStage));
}

FeedBackPopup::~FeedBackPopup() = default;

std::string FeedBackPopup::text(char letter) const {
    return _def.texts.text(LanguageFile::FEEDBACK_TEXTS, letter);
}

void FeedBackPopup::onAddedToStage() {
    // Set up once: a form taken off and put back keeps what the player entered.
    if (_setUp) return;
    // Set before the work below, so the listeners are hooked and the opening is logged once for
    // each form.
    _setUp = true;
    for (const auto& slot : FORM_TEXTS) {
        if (auto* field = dynamic_cast<runtime::TextField*>(findByPath(slot.path)))
            field->setText(text(slot.letter));
        else
            runtime::log("feedback: " + std::string(SYMBOL) + ": frame 1: text " + std::string(slot.path) +
                         " is missing; left out");
    }
    // The label is hidden along with its box; it stays in place, and placeBox still looks it up by
    // name.
    if (auto* age = getChildByName("age_txt")) age->setVisible(false);

    // Must be read before setDefaultText, which writes it to the field, and before the listeners,
    // which compare against it.
    _defMsg = text('I');
    setDefaultText();

    if (_def.makeChoiceBox) {
        _genderSelection = _def.makeChoiceBox();
        _ageSelection = _def.makeChoiceBox();
    }
    // Both boxes or neither: if the factory gives only one, that one is dropped as well, so later
    // code needs no half-built case.
    if (_genderSelection && _ageSelection) {
        _genderSelection->setName("genderSelection");
        _genderSelection->setPrompt(text('J'));
        _genderSelection->setItems({text('K'), text('L')});
        placeBox(*_genderSelection, "gender_txt");
        addChild(_genderSelection);

        // Built like the gender box but never shown, so the age group is always sent as "NONE".
        _ageSelection->setName("ageSelection");
        _ageSelection->setPrompt(text('J'));
        _ageSelection->setItems({text('M'), text('N'), text('O'), text('P')});
        placeBox(*_ageSelection, "age_txt");
        _ageSelection->setVisible(false);
        addChild(_ageSelection);
    } else {
        // With no gender box isReadyToSend() is false for good, so the submit button stays
        // disabled while Later and the back key still close the form.
        _genderSelection.reset();
        _ageSelection.reset();
        runtime::log("feedback: " + std::string(SYMBOL) +
                     ": choice boxes: the platform makes none; the form cannot be sent");
    }

    // Comes after the boxes are made, because the gender box is one of the targets.
    setFormListeners(true);
    if (_def.analytics) _def.analytics->logEvent(OPEN_EVENT);
}

// Puts the box to the right of the label and centres it on the label's height. A label at x 40, y
// 100, 100 wide and 30 high puts the box at x 152, y 91. Without the label the box keeps its own
// position.
void FeedBackPopup::placeBox(platform::ChoiceBox& box, std::string_view besideText) {
    box.setSize(BOX_WIDTH, BOX_HEIGHT);
    if (auto* label = getChildByName(besideText)) {
        runtime::Rect r = label->getBounds(this);
        box.setX(r.x + r.width + BOX_GAP);
        box.setY(r.y + (r.height - BOX_HEIGHT) / 2);
    }
}

void FeedBackPopup::setDefaultText() {
    if (auto* field = getChild<runtime::TextField>("feedBack_txt")) field->setText(_defMsg);
    // Disabled directly, as the default text never counts as an answer.
    showSubmitFrame(SUBMIT_DISABLED);
}

// Needs a text that is neither empty nor the default message, and gender index 0 or 1. A player
// who types exactly the default message is treated as having typed nothing. The age box is not
// asked.
bool FeedBackPopup::isReadyToSend() const {
    auto* field = getChild<runtime::TextField>("feedBack_txt");
    if (!field || field->text().empty() || field->text() == _defMsg) return false;
    int gender = _genderSelection ? _genderSelection->selectedIndex() : -1;
    return gender == 0 || gender == 1;
}

void FeedBackPopup::updateSubmitButton() {
    showSubmitFrame(isReadyToSend() ? SUBMIT_ENABLED : SUBMIT_DISABLED);
}

void FeedBackPopup::showSubmitFrame(int frame) {
    auto* submit = getChild<runtime::MovieClip>("submitBtn");
    if (!submit) return;
    // Read before gotoAndStop, since afterwards the two frames would be equal. onTextChange comes
    // here on each edit, and the label is rewritten only when the look really changes.
    bool moves = submit->currentFrame() != frame;
    submit->gotoAndStop(frame);
    if (!moves) return;
    // Art may give each look a label of its own.
    if (auto* label = submit->getChild<runtime::TextField>("sub_txt")) label->setText(text('D'));
}

// One list for subscribing and unsubscribing, so the two cannot drift apart.
void FeedBackPopup::setFormListeners(bool on) {
    // Removal passes a newly built listener, so it relies on listen() giving an equal one for the
    // same object and method. A missing target is skipped in both directions.
    auto hook = [on](runtime::EventDispatcher* target, std::string_view type, const runtime::Listener& l) {
        if (!target) return;
        if (on)
            target->addEventListener(type, l);
        else
            target->removeEventListener(type, l);
    };
    // When unhooking, the focus is dropped only after FOCUS_OUT is removed, so onFocusOut does not
    // write the default text into a field that is leaving.
    auto* field = getChild<runtime::TextField>("feedBack_txt");
    hook(field, runtime::FocusEvent::FOCUS_IN, runtime::listen(this, &FeedBackPopup::onFocusIn));
    hook(field, runtime::FocusEvent::FOCUS_OUT, runtime::listen(this, &FeedBackPopup::onFocusOut));
    hook(field, runtime::Event::CHANGE, runtime::listen(this, &FeedBackPopup::onTextChange));
    hook(_genderSelection.get(), runtime::Event::CHANGE,
         runtime::listen(this, &FeedBackPopup::onGenderChange));
    hook(getChildByName("submitBtn"), runtime::TouchEvent::TOUCH_TAP,
         runtime::listen(this, &FeedBackPopup::onSubmit));
    hook(getChildByName("laterBtn"), runtime::TouchEvent::TOUCH_TAP,
         runtime::listen(this, &FeedBackPopup::onLater));
    // Typing must not go on into a field that is leaving.
    if (!on && field && field->hasFocus()) field->stage()->setFocus(nullptr);
}

void FeedBackPopup::onFocusIn() {
    auto* field = getChild<runtime::TextField>("feedBack_txt");
    // Clears only the default message; text the player has typed survives a second visit to the
    // field.
    if (field && field->text() == _defMsg) field->setText("");
}

void FeedBackPopup::onFocusOut() {
    auto* field = getChild<runtime::TextField>("feedBack_txt");
    // A field left empty gets the prompt back, which onFocusIn clears again on the next visit.
    if (field && field->text().empty()) setDefaultText();
}

void FeedBackPopup::onTextChange() {
    updateSubmitButton();
}

void FeedBackPopup::onGenderChange() {
    updateSubmitButton();
}

void FeedBackPopup::onSubmit(runtime::TouchEvent&) {
    auto* submit = getChild<runtime::MovieClip>("submitBtn");
    // The look of the button and the current answers must both agree, so a tap on the disabled
    // look does nothing even though the listener is hooked.
    if (!submit || submit->currentFrame() != SUBMIT_ENABLED || !isReadyToSend()) return;
    if (_def.analytics) _def.analytics->logEvent(SUBMIT_EVENT);
    // Must come before showThankYou, because send() reads feedBack_txt from the form frame.
    send();
    // The boxes were added by code rather than placed by the art, so they are taken off by hand
    // before the frame changes. The members still hold them, which lets setFormListeners unhook
    // the gender box afterwards.
    if (_genderSelection) removeChild(_genderSelection.get());
    if (_ageSelection) removeChild(_ageSelection.get());
    showThankYou();
}

void FeedBackPopup::send() {
    auto* field = getChild<runtime::TextField>("feedBack_txt");
    // The answers are copied into the list here, so the request no longer depends on the form. A
    // missing field or device callback sends an empty string.
    const std::vector<platform::FormField> fields = {
        {"feedback", field ? field->text() : std::string()},
        {"game_id", std::string(GAME_ID)},
        {"email_id", "-"},
        {"age_group", std::string(ageGroupOf(_ageSelection ? _ageSelection->selectedIndex() : -1))},
        {"gender", std::string(genderOf(_genderSelection ? _genderSelection->selectedIndex() : -1))},
        {"device", _def.deviceModel ? _def.deviceModel() : std::string()},
        {"osv", "android"},
        {"v", _def.gameVersion},
    };
    // SUBMIT_PATH begins with a slash, so trailing ones are trimmed first: a server setting ending
    // in "/api//" gives "/api/feedback/submit".
    std::string url = platform::Settings::current().configServer();
    while (!url.empty() && url.back() == '/') url.pop_back();
    url += SUBMIT_PATH;
    // The thank-you frame shows whatever becomes of the request; Http logs a failure itself.
    platform::Http::post(
        url, fields, [](const platform::HttpResponse&) {}, [](const platform::HttpError&) {});
}

void FeedBackPopup::showThankYou() {
    // Unhooked while the form frame is still shown, because the targets are found by name among
    // its children. It also means a second tap on submit finds no handler.
    setFormListeners(false);
    gotoAndStop(THANK_YOU_FRAME);
    for (const auto& slot : THANK_YOU_TEXTS) {
        if (auto* field = dynamic_cast<runtime::TextField*>(findByPath(slot.path)))
            field->setText(text(slot.letter));
        else
            runtime::log("feedback: " + std::string(SYMBOL) + ": frame 2: text " + std::string(slot.path) +
                         " is missing; left out");
    }
    // The only listener hooked for this frame; remove() takes it off again.
    if (auto* cool = getChildByName("cool_btn"))
        cool->addEventListener(runtime::TouchEvent::TOUCH_TAP, runtime::listen(this, &FeedBackPopup::onCool));
}

void FeedBackPopup::onCool(runtime::TouchEvent&) {
    remove();
}

void FeedBackPopup::onLater(runtime::TouchEvent&) {
    remove();
    if (_def.analytics) _def.analytics->logEvent(LATER_EVENT);
}

void FeedBackPopup::remove() {
    // Held until the end of this method, because removeChild below may drop the last owner of the
    // form.
    auto keep = self();
    // The frame tells which listeners are live: on the thank-you frame the form's own are already
    // gone, so only the one on cool_btn is left.
    if (currentFrame() == THANK_YOU_FRAME) {
        if (auto* cool = getChildByName("cool_btn"))
            cool->removeEventListener(runtime::TouchEvent::TOUCH_TAP,
                                      runtime::listen(this, &FeedBackPopup::onCool));
    } else {
        setFormListeners(false);
    }
    // A form that has already left the display has no parent, so a repeated call does nothing
    // here.
    if (parent()) parent()->removeChild(this);
}

bool FeedBackPopup::handleBackKey() {
    // False leaves the key to the caller when the form is not on the stage.
    if (!isOpen()) return false;
    remove();
    return true;
}

}  // namespace hub
