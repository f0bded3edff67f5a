#pragma once

struct SDL_Window;

namespace app {

// Full screen as a borderless window over the whole display, not the window manager's full-screen state:
// without a window manager that state is never granted, yet SDL then reports the display's size, and the
// picture and the pointer go out of step with the window that is really there. Sizing the window
// ourselves keeps SDL's size and the real one the same, with or without a window manager.
class WindowFullScreen {
  public:
    // The window must outlive this.
    explicit WindowFullScreen(SDL_Window* window) : _window(window) {}

    bool isOn() const { return _on; }
    // On: covers the display the window is on. Off: the window's earlier place, size and border.
    void toggle();

  private:
    SDL_Window* _window;
    bool _on = false;
    int _x = 0, _y = 0, _width = 0, _height = 0;
};

}  // namespace app
