#pragma once

namespace platform {

// Immersive full screen and the screen's measures.
class FullScreen {
  public:
    virtual ~FullScreen() = default;

    // False when the platform refuses or lacks the mode; then ask for lean mode.
    virtual bool requestStickyImmersive() = 0;
    virtual bool requestLean() = 0;

    // Device pixels of the immersive size; 0 where unknown.
    virtual int fullScreenWidth() const = 0;
    virtual int fullScreenHeight() const = 0;
    virtual int screenWidth() const = 0;  // the screen's resolution
    virtual int screenHeight() const = 0;
    virtual int dpi() const = 0;
};

}  // namespace platform
