#include "app/game_window.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "app/desktop_services.h"
#include "app/frame_log.h"
#include "app/letterbox.h"
#include "app/window_full_screen.h"
#include "app/window_renderer.h"
#include "games/registry/product_modules.h"
#include "hub/document.h"
#include "hub/package_class.h"
#include "platform/desktop/invoke_channel.h"
#include "runtime/audio/mixer.h"
#include "runtime/audio/sdl_audio_device.h"
#include "runtime/audio/silent_audio_device.h"
#include "runtime/core/clock.h"
#include "runtime/core/log.h"
#include "runtime/display/stage.h"
#include "runtime/events/input_events.h"
#include "runtime/library/library.h"
#include "runtime/render/renderer.h"
#include "runtime/text/text_field.h"

namespace app {

namespace {

// Real time moves the clock by at most this much per step, so a stall (a debugger, a suspended laptop)
// does not replay a burst of frames.
constexpr std::int64_t MAX_STEP_US = 250'000;
// Longest wait for input while nothing is due; pollers (network, sound) run at least this often.
constexpr std::int64_t MAX_WAIT_US = 5'000;

bool hasDisplay() {
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    if (driver && *driver) return true;
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x11 && *x11) || (wayland && *wayland);
}

int noDisplay(const char* why) {
    std::fprintf(stderr,
                 "rumbleton: no display to open a window on (%s).\n"
                 "Run it on a desktop session, or without a window: rumbleton --headless --script FILE\n",
                 why);
    return 1;
}

runtime::TextField* focusedInput(runtime::Stage& stage) {
    auto* field = dynamic_cast<runtime::TextField*>(stage.focus());
    if (!field || field->type() != runtime::TextField::Type::Input || field->stage() != &stage)
        return nullptr;
    return field;
}

class GameWindow {
  public:
    explicit GameWindow(const CommandLine& cl) : _cl(cl) {}
    ~GameWindow() {
        if (_stage) {
            _stage->stop();
            _stage->removeChildren();
        }
        _document.reset();
        _stage.reset();
        _services.reset();
        _audio.reset();
        if (_texture) SDL_DestroyTexture(_texture);
        if (_renderer) SDL_DestroyRenderer(_renderer);
        if (_window) SDL_DestroyWindow(_window);
        SDL_Quit();
    }

    int run() {
        if (!_cl.invokeReason.empty()) {
            using Sent = platform::InvokeChannel::Sent;
            Sent sent = platform::InvokeChannel::send(platform::InvokeChannel::defaultPath(),
                                                      {_cl.invokeReason, _cl.invokeArgument});
            if (sent == Sent::Delivered) {
                std::fputs("rumbleton: handed the invoke to the game that is running\n", stderr);
                return 0;
            }
            if (sent == Sent::Refused) {
                std::fputs("rumbleton: the running game refused the invoke\n", stderr);
                return 1;
            }
        }
        if (!hasDisplay()) return noDisplay("neither DISPLAY nor WAYLAND_DISPLAY is set");
        // One pointer: touches are handled as touches, and SDL must not turn them into mouse events too.
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
        SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
        if (SDL_Init(SDL_INIT_VIDEO) != 0) return noDisplay(SDL_GetError());
        _window = SDL_CreateWindow("Rumbleton", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   runtime::Stage::WIDTH, runtime::Stage::HEIGHT,
                                   SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
        if (!_window) return noDisplay(SDL_GetError());
        _fullScreen = std::make_unique<WindowFullScreen>(_window);
        _renderer = createWindowRenderer(_window);
        if (!_renderer) return fail("renderer");
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
        _texture = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                     runtime::Stage::WIDTH, runtime::Stage::HEIGHT);
        if (!_texture) return fail("texture");
        SDL_StartTextInput();
        // The sound device opens once the first frame is up; until then the mixer keeps time silently.
        _audio = runtime::makeSilentAudioDevice(runtime::mixer());

        _stage = std::make_shared<runtime::Stage>();
        auto overlay = std::make_shared<runtime::Sprite>();
        overlay->setName("overlay");
        _services = std::make_unique<DesktopServices>(DesktopServicesDef{.locale = _cl.locale,
                                                                         .online = _cl.online,
                                                                         .onExit = [this] { _quit = true; },
                                                                         .screen = screen()},
                                                      overlay);
        updateFullScreenSize();
        _stage->start();
        _document = hub::createDocument(_services->services(), games::productModules());
        if (_document) _stage->addChild(_document);
        _stage->addChild(overlay);
        // The launch is the first activation: the window's first focus may never come, and then no
        // analytics session would start.
        setActive(true);
        if (!_cl.invokeReason.empty())
            _services->application().fireInvoke(_cl.invokeReason, {_cl.invokeArgument});
        _invokes.listen(platform::InvokeChannel::defaultPath());

        std::uint64_t startCounter = SDL_GetPerformanceCounter();
        std::uint64_t frequency = SDL_GetPerformanceFrequency();
        std::int64_t clockBaseUs = runtime::clock().nowUs();
        std::int64_t lastRealUs = 0;
        std::uint64_t drawnFrame = ~std::uint64_t{0};
        while (!_quit) {
            _frameLog.updateStarted();
            SDL_Event e;
            while (!_quit && SDL_PollEvent(&e)) handle(e);
            for (auto& invoke : _invokes.poll())
                if (!_quit) _services->application().fireInvoke(invoke.reason, {invoke.argument});
            if (_quit) break;
            // Real time drives the clock, capped per step; a capped stall shifts the base.
            std::int64_t realUs = static_cast<std::int64_t>((SDL_GetPerformanceCounter() - startCounter) *
                                                            1e6 / static_cast<double>(frequency));
            std::int64_t step = realUs - lastRealUs;
            if (step > MAX_STEP_US) clockBaseUs -= step - MAX_STEP_US;
            lastRealUs = realUs;
            runtime::clock().advanceToUs(std::max(runtime::clock().nowUs(), clockBaseUs + realUs));
            if (_stage->frameCount() != drawnFrame || _dirty) {
                drawnFrame = _stage->frameCount();
                if (present()) _frameLog.shown();
                if (!_soundOpened) {
                    openSound();
                    listFontsToPrepare();
                }
            }
            std::int64_t next = runtime::clock().nextDueUs();
            std::int64_t waitUs = next < 0 ? MAX_WAIT_US : next - runtime::clock().nowUs();
            waitUs = std::clamp<std::int64_t>(waitUs, 0, MAX_WAIT_US);
            if (waitUs >= MAX_WAIT_US && !_fontsToPrepare.empty()) {
                runtime::prepareFonts(*_fontsToPrepare.back());
                _fontsToPrepare.pop_back();
                continue;
            }
            if (SDL_WaitEventTimeout(&e, static_cast<int>((waitUs + 999) / 1000))) handle(e);
        }
        return 0;
    }

  private:
    void openSound() {
        _soundOpened = true;
        _audio.reset();
        _audio = runtime::openSdlAudioDevice(runtime::mixer());
        if (!_audio) _audio = runtime::makeSilentAudioDevice(runtime::mixer());
    }

    // The first use of a font costs a frame several ms (the carousel's first frame paid 5 of its 11), so
    // the hub's fonts are made ready while the splash shows, one text at a time when nothing is due.
    void listFontsToPrepare() {
        auto* hub = dynamic_cast<hub::PackageClass*>(_document.get());
        if (hub && hub->library()) _fontsToPrepare = hub->library()->textFields();
    }

    int fail(const char* what) {
        std::fprintf(stderr, "rumbleton: window: %s: %s\n", what, SDL_GetError());
        return 1;
    }

    // Where the stage lies in the window, in window points: the picture and the pointer both use this.
    Letterbox letterbox() const {
        int w = 0, h = 0;
        SDL_GetWindowSize(_window, &w, &h);
        return Letterbox::fit(w, h);
    }
    bool toStage(float wx, float wy, double& sx, double& sy) const {
        return letterbox().toStage(wx, wy, sx, sy);
    }

    // A press starts only on the stage; once pressed, moves and the release reach the stage wherever the
    // pointer goes, so no press is left hanging.
    void pointerDown(float wx, float wy) {
        double x = 0, y = 0;
        if (_stage->isPressed() || !toStage(wx, wy, x, y)) return;
        _stage->press(x, y);
    }
    void pointerMove(float wx, float wy) {
        double x = 0, y = 0;
        if (toStage(wx, wy, x, y) || _stage->isPressed()) _stage->move(x, y);
    }
    void pointerUp(float wx, float wy) {
        double x = 0, y = 0;
        toStage(wx, wy, x, y);
        if (_stage->isPressed()) _stage->release(x, y);
    }

    // The back key goes to the stage and the application; when no one prevents its default, the game
    // ends, as the back key leaves the app on a phone.
    // The desktop's own screens take the key first: an open alert closes as its last button would, then an
    // interstitial or the achievements view closes.
    void sendBack() {
        if (_services->closeDialog()) return;
        bool onStage = _stage->keyDown(runtime::Keyboard::BACK);
        _stage->keyUp(runtime::Keyboard::BACK);
        bool onApplication = _services->application().fireKeyDown(runtime::Keyboard::BACK);
        if (onStage && onApplication) _services->application().exit();
    }

    void setActive(bool active) {
        if (active == _active) return;
        _active = active;
        active ? _services->application().fireActivate() : _services->application().fireDeactivate();
    }

    void toggleFullScreen() {
        _fullScreen->toggle();
        updateFullScreenSize();
    }

    // The display the window is on: its size is the full-screen size, and its dpi (96 when unknown).
    platform::DesktopFullScreen::Screen screen() const {
        platform::DesktopFullScreen::Screen out;
        int display = std::max(0, SDL_GetWindowDisplayIndex(_window));
        SDL_DisplayMode mode;
        if (SDL_GetDesktopDisplayMode(display, &mode) == 0 && mode.w > 0 && mode.h > 0) {
            out.fullScreenWidth = out.screenWidth = mode.w;
            out.fullScreenHeight = out.screenHeight = mode.h;
        }
        float ddpi = 0;
        if (SDL_GetDisplayDPI(display, &ddpi, nullptr, nullptr) == 0 && ddpi >= 1)
            out.dpi = static_cast<int>(ddpi + 0.5f);
        return out;
    }

    // The stage's full-screen size is the display's, as on a phone.
    void updateFullScreenSize() {
        auto s = screen();
        _stage->setFullScreenSize(s.fullScreenWidth, s.fullScreenHeight);
        _dirty = true;
    }

    void handle(const SDL_Event& e) {
        auto keep = _stage;
        switch (e.type) {
            case SDL_QUIT:
                _quit = true;
                break;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) setActive(false);
                if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) setActive(true);
                if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) updateFullScreenSize();
                if (e.window.event == SDL_WINDOWEVENT_EXPOSED) _dirty = true;
                break;
            case SDL_MOUSEBUTTONDOWN:
                if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
                    pointerDown(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
                break;
            case SDL_MOUSEBUTTONUP:
                if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
                    pointerUp(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
                break;
            case SDL_MOUSEMOTION:
                if (e.motion.which != SDL_TOUCH_MOUSEID)
                    pointerMove(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y));
                break;
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: {
                // The stage has one pointer: the first finger down drives it until it lifts.
                if (e.type == SDL_FINGERDOWN && !_finger) _finger = e.tfinger.fingerId + 1;
                if (_finger != e.tfinger.fingerId + 1) break;
                int w = 0, h = 0;
                SDL_GetWindowSize(_window, &w, &h);
                float wx = e.tfinger.x * static_cast<float>(w), wy = e.tfinger.y * static_cast<float>(h);
                if (e.type == SDL_FINGERDOWN) pointerDown(wx, wy);
                if (e.type == SDL_FINGERMOTION) pointerMove(wx, wy);
                if (e.type == SDL_FINGERUP) {
                    pointerUp(wx, wy);
                    _finger = 0;
                }
                break;
            }
            case SDL_KEYDOWN: {
                SDL_Keycode key = e.key.keysym.sym;
                if (key == SDLK_F11 && !e.key.repeat) toggleFullScreen();
                if (key == SDLK_ESCAPE && !e.key.repeat) sendBack();
                if (key == SDLK_BACKSPACE || key == SDLK_AC_BACK) {
                    // In an input field Backspace edits the text; elsewhere it is the back key.
                    if (auto* field = focusedInput(*_stage)) {
                        auto hold = field->self();
                        field->backspace();
                    } else if (!e.key.repeat) {
                        sendBack();
                    }
                }
                break;
            }
            case SDL_TEXTINPUT:
                if (auto* field = focusedInput(*_stage)) {
                    auto hold = field->self();
                    field->typeText(e.text.text);
                }
                break;
            default:
                break;
        }
    }

    // Draws what changed on the stage and shows it; a frame where nothing changed shows nothing new, unless
    // the window itself needs its picture again.
    // True when it showed a new picture.
    bool present() {
        _frameLog.drawStarted();
        _stageRenderer.render(*_stage);
        const auto& damage = _stageRenderer.damage();
        if (damage.empty() && !_dirty) return false;
        _dirty = false;
        _frameLog.showStarted();
        const auto* pixels = reinterpret_cast<const unsigned char*>(_stageRenderer.pixels());
        int stride = _stageRenderer.stride();
        for (const auto& d : damage) {
            SDL_Rect r{d.x, d.y, d.w, d.h};
            SDL_UpdateTexture(_texture, &r, pixels + std::size_t(d.y) * stride + std::size_t(d.x) * 4,
                              stride);
        }
        // Drawn in window points, as the pointer is read; the scale covers a drawable of more pixels.
        int w = 0, h = 0, pw = 0, ph = 0;
        SDL_GetWindowSize(_window, &w, &h);
        SDL_GetRendererOutputSize(_renderer, &pw, &ph);
        if (w > 0 && h > 0 && pw > 0 && ph > 0)
            SDL_RenderSetScale(_renderer, static_cast<float>(pw) / static_cast<float>(w),
                               static_cast<float>(ph) / static_cast<float>(h));
        Letterbox r = letterbox();
        SDL_Rect dst{static_cast<int>(r.x + 0.5), static_cast<int>(r.y + 0.5),
                     static_cast<int>(r.width + 0.5), static_cast<int>(r.height + 0.5)};
        SDL_SetRenderDrawColor(_renderer, 0, 0, 0, 255);
        SDL_RenderClear(_renderer);
        SDL_RenderCopy(_renderer, _texture, nullptr, &dst);
        SDL_RenderPresent(_renderer);
        return true;
    }

    const CommandLine& _cl;
    FrameLog _frameLog;
    SDL_Window* _window = nullptr;
    SDL_Renderer* _renderer = nullptr;
    SDL_Texture* _texture = nullptr;
    std::shared_ptr<runtime::Stage> _stage;
    std::shared_ptr<runtime::DisplayObject> _document;
    std::unique_ptr<DesktopServices> _services;
    std::unique_ptr<WindowFullScreen> _fullScreen;
    std::unique_ptr<runtime::AudioDevice> _audio;
    runtime::Renderer _stageRenderer;
    std::vector<std::shared_ptr<runtime::TextField>> _fontsToPrepare;
    SDL_FingerID _finger = 0;  // the driving finger's id + 1; 0 when none
    platform::InvokeChannel _invokes;
    bool _active = false;
    bool _dirty = true;
    bool _soundOpened = false;
    bool _quit = false;
};

}  // namespace

int runWindow(const CommandLine& cl) {
    GameWindow window(cl);
    return window.run();
}

}  // namespace app
