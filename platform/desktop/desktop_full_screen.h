#pragma once

#include <functional>

#include "platform/full_screen.h"

namespace platform {

// The window layer decides what each mode means for its window through the hook.
class DesktopFullScreen : public FullScreen {
  public:
    enum class Mode { StickyImmersive, Lean };
    // Returns whether the window took the mode. Without a hook, immersive is refused and lean is taken.
    using ModeHook = std::function<bool(Mode)>;

    struct Screen {
        int fullScreenWidth = 1280, fullScreenHeight = 720;
        int screenWidth = 1280, screenHeight = 720;
        int dpi = 96;
    };

    void setModeHook(ModeHook hook) { _hook = std::move(hook); }
    void setScreen(Screen screen) { _screen = screen; }

    bool requestStickyImmersive() override { return _hook ? _hook(Mode::StickyImmersive) : false; }
    bool requestLean() override { return _hook ? _hook(Mode::Lean) : true; }
    int fullScreenWidth() const override { return _screen.fullScreenWidth; }
    int fullScreenHeight() const override { return _screen.fullScreenHeight; }
    int screenWidth() const override { return _screen.screenWidth; }
    int screenHeight() const override { return _screen.screenHeight; }
    int dpi() const override { return _screen.dpi; }

  private:
    ModeHook _hook;
    Screen _screen;
};

}  // namespace platform
