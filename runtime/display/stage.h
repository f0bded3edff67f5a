#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "runtime/core/clock.h"
#include "runtime/display/display_object_container.h"

namespace runtime {

// The root of the display list: frame ticks at the frame rate, touch and key input, and the stage settings.
//
// A frame tick (1) lets every object on the stage advance (timeline clips move their playheads), (2) sends
// "enterFrame" to every object on the stage that listens, in display order, (3) runs the frame hooks
// (tweens), (4) lets every object on the stage run the scripts of frames entered in this tick, parents
// before children. Objects that leave the stage during a step are skipped for the rest of it.
class Stage : public DisplayObjectContainer {
  public:
    static constexpr int WIDTH = 1280;
    static constexpr int HEIGHT = 720;

    explicit Stage(int width = WIDTH, int height = HEIGHT);
    ~Stage() override;

    // The stage of the running app: the one started last and not yet destroyed.
    static Stage* current();

    int stageWidth() const { return _width; }
    int stageHeight() const { return _height; }
    double frameRate() const { return _frameRate; }
    // Takes effect from the next tick, which comes one new period from now.
    void setFrameRate(double fps);
    const std::string& scaleMode() const { return _scaleMode; }
    void setScaleMode(std::string_view mode) { _scaleMode = mode; }
    bool stageFocusRect() const { return _stageFocusRect; }
    void setStageFocusRect(bool v) { _stageFocusRect = v; }
    bool tabChildren() const { return _tabChildren; }
    void setTabChildren(bool v) { _tabChildren = v; }
    DisplayObject* focus() const;
    // A change sends "focusOut" (bubbling) to the object losing the focus, then "focusIn" to the new one.
    // A press on the stage moves the focus to the input text field under it, or clears it.
    void setFocus(DisplayObject* object);
    // The device's full-screen size in pixels (the window or screen size on the desktop).
    int fullScreenWidth() const { return _fullScreenWidth; }
    int fullScreenHeight() const { return _fullScreenHeight; }
    void setFullScreenSize(int w, int h) {
        _fullScreenWidth = w;
        _fullScreenHeight = h;
    }

    // Starts frame ticks on the clock; stop() ends them.
    void start();
    void stop();
    bool isRunning() const { return _tickTask != 0; }
    void frameTick();
    std::uint64_t frameCount() const { return _frameCount; }

    using FrameHook = void (*)();
    static void addFrameHook(FrameHook hook);

    // Input, in stage coordinates.
    void press(double x, double y);
    void release(double x, double y);
    void move(double x, double y);
    // Returns false when a listener prevented the key's default action.
    bool keyDown(int keyCode);
    bool keyUp(int keyCode);
    double pointerX() const { return _pointerX; }
    double pointerY() const { return _pointerY; }
    bool isPressed() const { return _pressed; }
    // The object a touch at the point goes to; the stage itself when nothing takes it.
    DisplayObject* hitTarget(double x, double y) const;

  private:
    void scheduleTick(std::int64_t atUs);
    void snapshot(std::vector<std::shared_ptr<DisplayObject>>& out);

    int _width;
    int _height;
    double _frameRate = 24;
    std::string _scaleMode = "showAll";
    bool _stageFocusRect = true;
    bool _tabChildren = true;
    std::weak_ptr<EventDispatcher> _focus;
    int _fullScreenWidth = WIDTH;
    int _fullScreenHeight = HEIGHT;
    TaskId _tickTask = 0;
    std::int64_t _nextTickUs = 0;
    std::uint64_t _frameCount = 0;
    double _pointerX = 0;
    double _pointerY = 0;
    bool _pressed = false;
    std::weak_ptr<EventDispatcher> _pressTarget;
    std::vector<std::shared_ptr<DisplayObject>> _tickList;
};

}  // namespace runtime
