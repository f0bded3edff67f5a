/*
 * Switches a window between its ordinary look and a borderless one spread over its display.
 * Entering saves the position and size that leaving later restores, so both branches share those
 * fields and _on picks between them.
 */
#include "app/window_full_screen.h"

#include <SDL.h>

#include <algorithm>
#include <string>

#include "runtime/core/log.h"

namespace app {

void WindowFullScreen::toggle() {
    if (!_on) {
        SDL_Rect display{};
        // A failed index lookup is negative and becomes display 0; failing here leaves _on
        // unchanged.
        if (SDL_GetDisplayBounds(std::max(0, SDL_GetWindowDisplayIndex(_window)), &display) != 0 ||
            display.w <= 0 || display.h <= 0) {
            runtime::log(std::string("app: full screen: ") + SDL_GetError() + "; kept the window as it was");
            return;
        }
        SDL_GetWindowPosition(_window, &_x, &_y);
        SDL_GetWindowSize(_window, &_width, &_height);
        SDL_SetWindowBordered(_window, SDL_FALSE);
        SDL_SetWindowResizable(_window, SDL_FALSE);
        SDL_SetWindowPosition(_window, display.x, display.y);
        SDL_SetWindowSize(_window, display.w, display.h);
        SDL_RaiseWindow(_window);
    } else {
        SDL_SetWindowBordered(_window, SDL_TRUE);
        SDL_SetWindowResizable(_window, SDL_TRUE);
        SDL_SetWindowSize(_window, _width, _height);
        SDL_SetWindowPosition(_window, _x, _y);
    }
    _on = !_on;
}

}  // namespace app
