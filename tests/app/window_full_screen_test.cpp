#include "app/window_full_screen.h"

#include <SDL.h>
#include <gtest/gtest.h>

namespace {

struct WindowPlace {
    int x = 0, y = 0, width = 0, height = 0;
    bool operator==(const WindowPlace&) const = default;
};

WindowPlace placeOf(SDL_Window* w) {
    WindowPlace p;
    SDL_GetWindowPosition(w, &p.x, &p.y);
    SDL_GetWindowSize(w, &p.width, &p.height);
    return p;
}

// The dummy video driver has no window manager, like a bare X server: whatever size SDL reports must be
// the size the window really has, or the picture and the pointer go out of step.
TEST(WindowFullScreenTest, CoversTheDisplayThenGivesBackTheWindowsPlace) {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    SDL_Window* window = SDL_CreateWindow("test", 40, 30, 1280, 720, SDL_WINDOW_RESIZABLE);
    ASSERT_NE(window, nullptr) << SDL_GetError();
    SDL_Rect display{};
    ASSERT_EQ(SDL_GetDisplayBounds(0, &display), 0);
    const WindowPlace windowed = placeOf(window);

    app::WindowFullScreen full(window);
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        full.toggle();
        EXPECT_TRUE(full.isOn());
        EXPECT_EQ(placeOf(window), (WindowPlace{display.x, display.y, display.w, display.h}));
        EXPECT_FALSE(SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN);
        full.toggle();
        EXPECT_FALSE(full.isOn());
        EXPECT_EQ(placeOf(window), windowed);
    }
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace
