#pragma once

#include <SDL.h>

namespace app {

// A renderer for the window. Where a real GPU is present, SDL's accelerated one; on machines without one
// (no render device, or a GL that draws in software such as llvmpipe) SDL's plain software renderer, and
// its window framebuffer without GL: the GL path there costs a frame's time per present and much memory.
// Null when SDL can make neither.
SDL_Renderer* createWindowRenderer(SDL_Window* window);

// Whether a GL renderer string names a rasterizer that runs on the CPU.
bool isSoftwareGl(const char* glRenderer);

}  // namespace app
