/*
 * Reports screen sizes and density from values the test sets, and logs requests for full-screen
 * modes without changing those values. The test decides whether sticky immersive is accepted; lean
 * is accepted every time.
 */
#pragma once

#include "platform/full_screen.h"
#include "testing/call_log.h"

namespace testing {

class ScriptedFullScreen : public platform::FullScreen {
  public:
    // By default the full-screen and screen sizes are equal; set them apart to test a layout where
    // they differ.
    struct Screen {
        int fullScreenWidth = 1280, fullScreenHeight = 720;
        int screenWidth = 1280, screenHeight = 720;
        int dpi = 160;
    };

    bool requestStickyImmersive() override {
        log.add("requestStickyImmersive");
        return _immersiveAccepted;
    }
    bool requestLean() override {
        log.add("requestLean");
        return true;
    }
    int fullScreenWidth() const override { return _screen.fullScreenWidth; }
    int fullScreenHeight() const override { return _screen.fullScreenHeight; }
    int screenWidth() const override { return _screen.screenWidth; }
    int screenHeight() const override { return _screen.screenHeight; }
    int dpi() const override { return _screen.dpi; }

    void setImmersiveAccepted(bool accepted) { _immersiveAccepted = accepted; }
    // Replaces the five values together, so fields the caller leaves alone in a new Screen return
    // to their defaults.
    void setScreen(Screen screen) { _screen = screen; }
    CallLog log;

  private:
    bool _immersiveAccepted = true;
    Screen _screen;
};

}  // namespace testing
