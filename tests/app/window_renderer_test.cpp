/*
 * Pins down which GL renderer strings count as drawing on the CPU, and that a window without GL
 * still gets a renderer. The first test runs a table of strings through isSoftwareGl; the second
 * creates a real window under SDL and asks the renderer for its name.
 */
#include "app/window_renderer.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <string_view>

namespace {

TEST(WindowRendererTest, GlThatDrawsOnTheCpuIsToldFromAGpu) {
    // The AMD row mentions LLVM yet expects false, so matching that word alone would not do. An
    // empty or null name counts as not software.
    const struct {
        const char* renderer;
        bool software;
    } cases[] = {
        {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
        {"softpipe", true},
        {"Software Rasterizer", true},
        {"Gallium 0.4 on SWR", true},
        {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
        {"AMD Radeon RX 6600 (navi23, LLVM 15.0.6, DRM 3.49)", false},
        {"NVIDIA GeForce GTX 1060/PCIe/SSE2", false},
        {"", false},
        {nullptr, false},
    };
    for (const auto& c : cases) {
        // Null is swapped for a word in the trace text only; isSoftwareGl still receives the null
        // itself.
        SCOPED_TRACE(c.renderer ? c.renderer : "(none)");
        EXPECT_EQ(app::isSoftwareGl(c.renderer), c.software);
    }
}

// The dummy video driver has no GL at all, like a machine without a GPU: the window still gets a renderer,
// SDL's software one.
TEST(WindowRendererTest, WithoutAGpuTheWindowDrawsInSoftware) {
    ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
    SDL_Window* window = SDL_CreateWindow("test", 0, 0, 320, 180, 0);
    ASSERT_NE(window, nullptr) << SDL_GetError();
    SDL_Renderer* renderer = app::createWindowRenderer(window);
    ASSERT_NE(renderer, nullptr) << SDL_GetError();
    SDL_RendererInfo info{};
    ASSERT_EQ(SDL_GetRendererInfo(renderer, &info), 0);
    EXPECT_EQ(std::string_view(info.name), "software");
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
}

}  // namespace
