/*
 * Runs a document on a stage with scripted services, a silent audio device and the shared runtime
 * clock, and drives it by steps that name objects by path. Steps that can fail look up their
 * target, check it and report a StepResult whose text names what was wrong, so a script can go on
 * or stop. Time passes through advance() and frames(), while transfers are waited for in real
 * time. The clock, data folder, settings and transfers belong to the whole process: the
 * constructor takes them over and the destructor puts them back or clears them, so two harnesses
 * must not be alive at once.
 */
#include "testing/harness.h"

#include <cxxabi.h>
#include <stdlib.h>

#include <cctype>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <typeinfo>

#include "games/module/game_module.h"
#include "games/registry/product_modules.h"
#include "hub/document.h"
#include "platform/data_dir.h"
#include "platform/desktop/desktop_ads.h"
#include "platform/desktop/desktop_analytics.h"
#include "platform/http.h"
#include "platform/local_store.h"
#include "platform/store_space.h"
#include "runtime/audio/mixer.h"
#include "runtime/audio/silent_audio_device.h"
#include "runtime/core/clock.h"
#include "runtime/events/input_events.h"
#include "runtime/text/text_field.h"

namespace testing {

namespace {

// An empty path means failure. mkdtemp writes the chosen name over the six X's, so the pattern has
// to be a writable string, and it creates the folder itself.
std::filesystem::path makeTemporaryFolder() {
    std::error_code ec;
    std::string pattern = (std::filesystem::temp_directory_path(ec) / "rumbleton-XXXXXX").string();
    if (ec || !mkdtemp(pattern.data())) return {};
    return pattern;
}

// Gives runtime::Sprite as "Sprite"; a type from another namespace keeps its full name. The
// demangled text is allocated with malloc, hence free, and a failed demangling falls back to the
// raw name.
std::string kindOf(const runtime::DisplayObject& o) {
    const char* raw = typeid(o).name();
    int status = 0;
    char* demangled = abi::__cxa_demangle(raw, nullptr, nullptr, &status);
    std::string out = status == 0 && demangled ? demangled : raw;
    free(demangled);
    if (out.rfind("runtime::", 0) == 0) out.erase(0, 9);
    return out;
}

// %g keeps six significant digits and drops trailing zeros: 640.0 reads "640" and 12.3456789 reads
// "12.3457".
std::string number(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", v);
    return buf;
}

// Unnamed art (shapes, bitmaps) that takes no input itself; a run of it shows as one line with a count.
bool isPlainArt(const runtime::DisplayObject& o) {
    return o.name().empty() && !o.isInteractive();
}

// Writes one line for the object, then recurses into its children two spaces deeper. With repeat
// above 1 the line stands for a run of siblings, so it shows the count in place of a position,
// which would be true of the first one alone.
void dumpInto(const runtime::DisplayObject& o, int depth, std::string& out, int repeat = 1) {
    out.append(static_cast<std::size_t>(depth) * 2, ' ');
    out += o.name().empty() ? "?" : o.name();
    out += " [" + kindOf(o) + "]";
    if (repeat > 1)
        out += " x" + std::to_string(repeat);
    else
        out += " at " + number(o.x()) + "," + number(o.y());
    if (!o.visible()) out += " hidden";
    if (auto* t = dynamic_cast<const runtime::TextField*>(&o)) out += " text=\"" + t->text() + "\"";
    out += '\n';
    auto* c = dynamic_cast<const runtime::DisplayObjectContainer*>(&o);
    if (!c) return;
    auto& kids = c->children();
    for (std::size_t i = 0; i < kids.size();) {
        // j ends one past the run that starts at i. Kind and visibility must match, so the
        // "hidden" mark holds for the whole run: three matching pieces followed by a hidden one
        // print as an "x3" line and a separate line.
        std::size_t j = i + 1;
        if (isPlainArt(*kids[i]))
            while (j < kids.size() && isPlainArt(*kids[j]) && kindOf(*kids[j]) == kindOf(*kids[i]) &&
                   kids[j]->visible() == kids[i]->visible())
                ++j;
        dumpInto(*kids[i], depth + 1, out, static_cast<int>(j - i));
        i = j;
    }
}

// An object's own flag is not enough, because a hidden ancestor hides it too; the walk goes up to
// the root. Alpha is not looked at.
bool shownOnStage(const runtime::DisplayObject& o) {
    if (!o.stage()) return false;
    for (const runtime::DisplayObject* p = &o; p; p = p->parent())
        if (!p->visible()) return false;
    return true;
}

}  // namespace

Harness::Harness(HarnessDef def) : _def(std::move(def)), _log(_def.echoLog) {
    runtime::clock().reset();
    // Read before setDataDir replaces it, so the destructor can restore it.
    _previousDataDir = platform::dataDir();
    _dataDir = _def.dataDir;
    if (_dataDir.empty()) {
        _dataDir = makeTemporaryFolder();
        _ownsDataDir = !_dataDir.empty();
        if (_dataDir.empty()) runtime::log("harness: temporary folder: cannot create; saves stay in memory");
    }
    platform::setDataDir(_dataDir);
    _previousSettings = platform::Settings::current();
    _audio = runtime::makeSilentAudioDevice(runtime::mixer());
    // "pt-BR" and "PT_br" both give the language "pt"; a locale with no separator is used whole.
    // The full locale still goes in the list unchanged.
    std::string language = _def.locale.substr(0, _def.locale.find_first_of("-_"));
    for (auto& c : language) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    _scripted.application->setLanguages(language, {_def.locale});
    if (_def.asOnTheDesktop) _scripted.analytics->alsoTo = std::make_shared<platform::DesktopAnalytics>();
    _registry = _scripted.services();
    _stage = std::make_shared<runtime::Stage>();
    if (_def.desktopAds) {
        // Replaces the scripted ads in the registry, so this has to come before the document is
        // created from that registry.
        _overlay = std::make_shared<runtime::Sprite>();
        _overlay->setName("overlay");
        _registry.ads = platform::DesktopAds::create(_overlay);
    }
    using namespace games::requests;
    // Listening starts before the document exists, so requests it sends to the stage while being
    // built or added are recorded as well. The target check leaves out events of the same type
    // that bubble up from a child.
    for (const char* type : {SHOWBANNER, SHOWMINIBANNER, HIDEBANNER, HIDEMINIBANNER, CHECKINTERSTITIAL,
                             SHOWMOREGAMES, RATEUS, HIDEYOYO, SHOWYOYO, ACHIEVEMENTS, HOME, LEVELCOMPLETED})
        _stage->addEventListener(type, runtime::Listener([this](runtime::Event& e) {
                                     if (e.target() == _stage.get()) _stageRequests.push_back(e.type());
                                 }));
    _stage->start();
    _document = _def.document
                    ? _def.document(_registry)
                    : hub::createDocument(_registry, _def.modules ? *_def.modules : games::productModules());
    if (_document) _stage->addChild(_document);
    // Added after the document, so the ads overlay lies above it.
    if (_overlay) _stage->addChild(_overlay);
    if (_def.asOnTheDesktop) _scripted.application->fireActivate();
    if (_def.online) {
        // Work the start-up left due runs first, so the document meets the requested network state
        // after that work and not in the middle of it.
        runtime::clock().runDue();
        _scripted.network->setOnline(*_def.online);
    }
}

// The document and stage go first, while the clock, settings and data folder they may use are
// still those of this run. Transfers are cancelled and the clock reset after that, and the folder
// is deleted once the data folder points elsewhere again.
Harness::~Harness() {
    _stage->stop();
    _stage->removeChildren();
    _document.reset();
    _stage.reset();
    _audio.reset();
    platform::Http::cancelAll();
    platform::Settings::current() = _previousSettings;
    runtime::clock().reset();
    platform::setDataDir(_previousDataDir);
    // A folder given by the definition is left in place. The error_code form keeps a failed
    // removal from throwing out of the destructor.
    if (_ownsDataDir) {
        std::error_code ec;
        std::filesystem::remove_all(_dataDir, ec);
    }
}

// A path is tried from the stage first and then from the document, so it may leave out the
// document's own name; when both match, the stage's match wins. The second try also reaches a
// document that is not on the stage.
runtime::DisplayObject* Harness::find(std::string_view path) const {
    if (path.empty()) return nullptr;
    if (auto* o = _stage->findByPath(path)) return o;
    if (auto* c = dynamic_cast<runtime::DisplayObjectContainer*>(_document.get())) return c->findByPath(path);
    return nullptr;
}

StepResult Harness::tap(std::string_view path) {
    auto* o = find(path);
    runtime::Point at;
    if (auto r = reachableCentre(o, path, at); !r) return r;
    auto keep = o->self();  // the press may remove it
    _stage->press(at.x, at.y);
    _stage->release(at.x, at.y);
    return {};
}

// Checks in turn that the object exists, is shown, has a size, has its centre on the stage and
// would receive a press there. The point is written on success alone. o may be null, which is
// reported as a missing object.
StepResult Harness::reachableCentre(runtime::DisplayObject* o, std::string_view path,
                                    runtime::Point& at) const {
    std::string name(path);
    if (!o) return StepResult::fail("tap: no object at \"" + name + "\"");
    if (!shownOnStage(*o)) return StepResult::fail("tap: \"" + name + "\" is hidden or not on the stage");
    runtime::Rect b = o->getBounds(nullptr);
    // Written as a negated comparison so that a NaN size fails too.
    if (!(b.width > 0) || !(b.height > 0)) return StepResult::fail("tap: \"" + name + "\" has no size");
    double x = b.x + b.width / 2;
    double y = b.y + b.height / 2;
    // The right and bottom edges are outside: on a stage 1280 wide, x 1280 fails and 1279.5
    // passes.
    if (x < 0 || y < 0 || x >= _stage->stageWidth() || y >= _stage->stageHeight())
        return StepResult::fail("tap: the centre of \"" + name + "\" at " + number(x) + "," + number(y) +
                                " lies outside the stage");
    runtime::DisplayObject* hit = _stage->hitTarget(x, y);
    // A target inside the object, or an ancestor that takes its children's touches, is a tap on it.
    bool reaches = hit == o;
    if (auto* c = dynamic_cast<runtime::DisplayObjectContainer*>(o)) reaches = reaches || c->contains(hit);
    // A label inside a button whose mouseChildren is off passes here, as the hit is the button.
    // The stage is left out because it contains each object on it and would make a miss look like
    // a tap.
    if (auto* hc = dynamic_cast<runtime::DisplayObjectContainer*>(hit))
        reaches = reaches || (hit != _stage.get() && !hc->mouseChildren() && hc->contains(o));
    if (!reaches) {
        std::string what =
            hit == _stage.get() ? std::string("nothing that takes input") : "\"" + hit->path() + "\"";
        return StepResult::fail("tap: \"" + name + "\" at " + number(x) + "," + number(y) +
                                " is covered by " + what);
    }
    at = {x, y};
    return {};
}

StepResult Harness::answerAlert(std::string_view label) {
    auto& alert = *_scripted.nativeAlert;
    if (!alert.isOpen()) return StepResult::fail("alert: no alert is open");
    if (!alert.press(label)) {
        std::string labels;
        // Buttons OK and Cancel are listed as "OK", "Cancel".
        for (const auto& l : alert.buttonLabels()) labels += (labels.empty() ? "\"" : ", \"") + l + "\"";
        return StepResult::fail("alert: no button \"" + std::string(label) + "\"; the alert has " + labels);
    }
    // Lets work that the answer left due on the clock finish before the next step looks at the
    // result.
    runtime::clock().runDue();
    return {};
}

// A missing object and one of another kind give the same message, since the cast yields null for
// both.
StepResult Harness::choose(std::string_view path, int index) {
    std::string name(path);
    auto* box = dynamic_cast<ScriptedChoiceBox*>(find(path));
    if (!box) return StepResult::fail("choose: no choice box at \"" + name + "\"");
    if (!shownOnStage(*box))
        return StepResult::fail("choose: \"" + name + "\" is hidden or not on the stage");
    // Choosing may remove the box, and the failure message below still reads its items.
    auto keep = box->self();
    if (!box->choose(index))
        return StepResult::fail("choose: \"" + name + "\" has " + std::to_string(box->items().size()) +
                                " items, no item " + std::to_string(index));
    return {};
}

bool Harness::back() {
    bool onStage = _stage->keyDown(runtime::Keyboard::BACK);
    _stage->keyUp(runtime::Keyboard::BACK);
    // The application gets the key even when the stage's result is false, so both results are
    // taken before they are tested. The exit follows, and true is returned, when both calls return
    // true.
    bool onApplication = _scripted.application->fireKeyDown(runtime::Keyboard::BACK);
    if (!onStage || !onApplication) return false;
    _scripted.application->exit();
    return true;
}

void Harness::activate() {
    _scripted.application->fireActivate();
}

void Harness::deactivate() {
    _scripted.application->fireDeactivate();
}

void Harness::setOnline(bool online) {
    _scripted.application->fireNetworkChange();
    _scripted.network->setOnline(online);
}

// Types into the focused field, so a step that gives it the focus, such as a tap, must come first.
StepResult Harness::type(std::string_view utf8) {
    auto* field = dynamic_cast<runtime::TextField*>(_stage->focus());
    if (!field || field->type() != runtime::TextField::Type::Input || field->stage() != _stage.get())
        return StepResult::fail("type: no input text field has the focus");
    auto keep = field->self();
    field->typeText(utf8);
    return {};
}

void Harness::advance(double ms) {
    runtime::clock().advance(ms);
}

// The limit is in real milliseconds, not clock time. Due work runs after a timeout too, so the
// transfers that did finish can still take effect.
StepResult Harness::settleNetwork(int maxRealMs) {
    bool idle = platform::Http::waitIdle(maxRealMs);
    runtime::clock().runDue();
    if (!idle)
        return StepResult::fail("network: transfers still running after " + std::to_string(maxRealMs) +
                                " ms");
    return {};
}

// Moves the clock from one due moment to the next until the frame count has grown by n, so timers
// between frames run at their own times. From count 100, frames(3) ends at 103; zero or a negative
// n returns at once on a running stage.
StepResult Harness::frames(int n) {
    if (!_stage->isRunning()) return StepResult::fail("frames: the stage is not running");
    std::uint64_t target = _stage->frameCount() + static_cast<std::uint64_t>(std::max(n, 0));
    while (_stage->frameCount() < target) {
        std::int64_t next = runtime::clock().nextDueUs();
        // A negative time means nothing is due, and a stopped stage counts no more frames; either
        // would leave the loop without an end.
        if (next < 0 || !_stage->isRunning()) return StepResult::fail("frames: the stage stopped");
        runtime::clock().advanceToUs(next);
    }
    return {};
}

// No value means there is no text field at the path; a field without text gives an empty string.
std::optional<std::string> Harness::text(std::string_view path) const {
    auto* field = dynamic_cast<runtime::TextField*>(find(path));
    if (!field) return std::nullopt;
    return field->text();
}

StepResult Harness::expectText(std::string_view path, std::string_view expected) const {
    auto* o = find(path);
    if (!o) return StepResult::fail("expect-text: no object at \"" + std::string(path) + "\"");
    auto* field = dynamic_cast<runtime::TextField*>(o);
    if (!field) return StepResult::fail("expect-text: \"" + std::string(path) + "\" is not a text field");
    if (field->text() != expected)
        return StepResult::fail("expect-text: \"" + std::string(path) + "\" holds \"" + field->text() +
                                "\", expected \"" + std::string(expected) + "\"");
    return {};
}

// The renderer is made on the first call with the stage's size at that moment and then reused, so
// the next draw replaces the picture behind a reference returned earlier.
const runtime::Renderer& Harness::drawStage() {
    if (!_renderer)
        _renderer = std::make_unique<runtime::Renderer>(
            runtime::RenderOptions{.width = _stage->stageWidth(), .height = _stage->stageHeight()});
    _renderer->render(*_stage);
    return *_renderer;
}

StepResult Harness::screenshot(const std::filesystem::path& file) {
    if (!drawStage().writePng(file.string()))
        return StepResult::fail("screenshot: cannot write " + file.string());
    return {};
}

void Harness::invoke(std::string reason, std::string argument) {
    _scripted.application->fireInvoke(std::move(reason), {std::move(argument)});
}

// Needs a run with asOnTheDesktop, which sets alsoTo. A file that cannot be opened gives empty
// lines and still succeeds.
StepResult Harness::dumpAnalytics(std::string& lines) const {
    auto* file = dynamic_cast<const platform::DesktopAnalytics*>(_scripted.analytics->alsoTo.get());
    if (!file) return StepResult::fail("dump-analytics: this run writes no analytics file");
    std::ifstream in(file->file(), std::ios::binary);
    std::stringstream text;
    if (in) text << in.rdbuf();
    lines = text.str();
    return {};
}

std::string Harness::dumpTree() const {
    std::string out;
    dumpInto(*_stage, 0, out);
    return out;
}

StepResult Harness::dumpStore(std::string_view name, std::string& json) const {
    // A bare "scores" means that store of the APP module, and "chess/scores" means store "scores"
    // of module "chess". The split is at the first slash, so a later one stays in the store name.
    std::string_view module = platform::StoreSpace::APP;
    std::string_view store = name;
    if (auto slash = name.find('/'); slash != std::string_view::npos) {
        module = name.substr(0, slash);
        store = name.substr(slash + 1);
    }
    // Both parts are checked before either is used to find a folder or open a store.
    if (!platform::StoreSpace::isValidName(module) || !platform::StoreSpace::isValidName(store))
        return StepResult::fail("dump-store: \"" + std::string(name) + "\" is not a store name");
    auto folder = platform::StoreSpace::folderOf(module);
    if (folder.empty()) return StepResult::fail("dump-store: there is no data folder");
    json = platform::LocalStore::open(folder, store)->data().serialize();
    return {};
}

}  // namespace testing
