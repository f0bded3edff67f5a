#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <vector>

#include "games/module/module_registry.h"
#include "platform/services.h"
#include "platform/settings.h"
#include "runtime/audio/audio_device.h"
#include "runtime/display/sprite.h"
#include "runtime/display/stage.h"
#include "runtime/render/renderer.h"
#include "testing/log_capture.h"
#include "testing/scripted_services.h"

namespace testing {

// The outcome of a step: ok, or what went wrong in one line.
struct StepResult {
    bool ok = true;
    std::string error;
    explicit operator bool() const { return ok; }
    static StepResult fail(std::string error) { return {false, std::move(error)}; }
};

struct HarnessDef {
    // Empty: a fresh temporary folder, removed with the harness.
    std::filesystem::path dataDir;
    std::string locale = "en";
    // When set, every reachability monitor started while booting reports this at once.
    std::optional<bool> online;
    // Pass log lines on to stderr as well as capturing them (the headless runner).
    bool echoLog = false;
    // The modules the hub's chapters load; null means the product's.
    const games::ModuleRegistry* modules = nullptr;
    // As the desktop game does: analytics also go to analytics.jsonl in the data folder, and the launch
    // counts as the first activation once the document has started.
    bool asOnTheDesktop = false;
    // Adverts as the desktop draws them: panels in an overlay above the document that take the touches
    // there, as the real ones do. Otherwise the recording double, which draws nothing.
    bool desktopAds = false;
    // The app's document; null means hub::createDocument.
    std::function<std::shared_ptr<runtime::DisplayObject>(const platform::Services&)> document;
};

// Boots the app's document on the virtual clock with the service doubles, the silent audio device and a
// temporary data folder, and plays it as a person would: taps by instance path, presses, keys, time.
// The runtime is one per process: one harness at a time.
class Harness {
  public:
    explicit Harness(HarnessDef def = {});
    ~Harness();
    Harness(const Harness&) = delete;
    Harness& operator=(const Harness&) = delete;

    runtime::Stage& stage() { return *_stage; }
    runtime::DisplayObject* document() const { return _document.get(); }
    const std::filesystem::path& dataDir() const { return _dataDir; }
    const std::string& locale() const { return _def.locale; }
    LogCapture& log() { return _log; }
    // The doubles the document was given: analytics, alerts, adverts, links, the network and the rest.
    ScriptedServices& services() { return _scripted; }
    // Stage request events ("HOME", "SHOWBANNER", ...) dispatched on the stage, in order.
    const std::vector<std::string>& stageRequests() const { return _stageRequests; }
    // The app asked to exit (through the application service, or a back key nobody took).
    bool hasExited() const { return _scripted.application->hasExited(); }

    // An instance path from the stage ("root1.levelSelect.game_7") or from the document
    // ("levelSelect.game_7"). Null when nothing is there.
    runtime::DisplayObject* find(std::string_view path) const;

    // Press and release at the object's centre through the stage's input, so hit testing decides who gets
    // them; fails when the object is missing, hidden, off the stage or covered by something else there.
    StepResult tap(std::string_view path);
    // The object's centre, when a press there reaches it; fails as tap() does. `name` is for the message.
    StepResult reachableCentre(runtime::DisplayObject* o, std::string_view name, runtime::Point& at) const;
    void press(double x, double y) { _stage->press(x, y); }
    void release(double x, double y) { _stage->release(x, y); }
    void move(double x, double y) { _stage->move(x, y); }
    // Presses the button of the open native alert with this label, as the player would, and runs what it
    // does; fails when no alert is open or none of its buttons has the label.
    StepResult answerAlert(std::string_view label);
    // Chooses item `index` of the shown choice box at the path, as the player would.
    StepResult choose(std::string_view path, int index);
    // The back key, to the stage and the application. When no listener prevents its default, the app
    // exits, as on the phone; returns whether that happened.
    bool back();
    void activate();
    void deactivate();
    // A network change: the application says so, then every started reachability monitor reports.
    void setOnline(bool online);
    // Types into the input text field that has the focus.
    StepResult type(std::string_view utf8);

    void advance(double ms);
    // Lets every HTTP transfer finish (real time, at most maxRealMs) and runs their callbacks; the virtual
    // clock stands still.
    StepResult settleNetwork(int maxRealMs = 10000);
    // Runs until n more frames have ticked.
    StepResult frames(int n);

    // The text of the text field at the path; nullopt when there is none.
    std::optional<std::string> text(std::string_view path) const;
    StepResult expectText(std::string_view path, std::string_view expected) const;
    // Draws the stage as it stands; the image stays readable until the next draw.
    const runtime::Renderer& drawStage();
    StepResult screenshot(const std::filesystem::path& file);

    // The application was opened with an invoke (a notification, a link); dispatched at once.
    void invoke(std::string reason, std::string argument);
    // The lines of analytics.jsonl so far; fails when the run writes none (HarnessDef::asOnTheDesktop).
    StepResult dumpAnalytics(std::string& lines) const;

    // One line per object: indentation for depth, name, kind, position, and the text of text fields.
    std::string dumpTree() const;
    // A local store as JSON: "NAME" in the app's folder, or "MODULE/NAME".
    StepResult dumpStore(std::string_view name, std::string& json) const;

  private:
    HarnessDef _def;
    LogCapture _log;
    std::filesystem::path _dataDir;
    std::filesystem::path _previousDataDir;
    platform::Settings _previousSettings;
    bool _ownsDataDir = false;
    std::shared_ptr<runtime::Stage> _stage;
    std::shared_ptr<runtime::DisplayObject> _document;
    ScriptedServices _scripted;
    platform::Services _registry;
    std::unique_ptr<runtime::AudioDevice> _audio;
    std::vector<std::string> _stageRequests;
    std::unique_ptr<runtime::Renderer> _renderer;
    std::shared_ptr<runtime::Sprite> _overlay;
};

}  // namespace testing
