#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/desktop/desktop_application.h"
#include "platform/desktop/desktop_full_screen.h"
#include "platform/services.h"
#include "runtime/display/sprite.h"

namespace platform {

struct DesktopServicesDef {
    std::string locale;                  // --locale
    std::function<void()> onExit;        // ends the window's loop
    DesktopFullScreen::ModeHook onMode;  // the window's full-screen switch
};

// The desktop implementation of every service. The overlay is the layer the app keeps as the stage's top
// child; data files go to the data folder of the moment.
Services makeDesktopServices(std::shared_ptr<runtime::Sprite> overlay, DesktopServicesDef def = {});

// The back key while one of the desktop's own screens is up closes it, as a phone's back key closes the
// system's screens before the app hears it: an open alert (as its last button), else an open choice list
// (nothing chosen), else a shown interstitial, else the achievements view. False when none was up.
bool closeDesktopDialog(const Services& services);

}  // namespace platform
