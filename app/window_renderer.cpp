#include "app/window_renderer.h"

#include <filesystem>
#include <string_view>

namespace app {

namespace {

// A GPU shows up as a DRM device; without one every GL is a software one.
bool hasRenderDevice() {
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", error)) {
        std::string_view name = entry.path().filename().native();
        if (name.starts_with("renderD") || name.starts_with("card")) return true;
    }
    return false;
}

SDL_Renderer* softwareRenderer(SDL_Window* window) {
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
}

constexpr unsigned GL_RENDERER = 0x1F01;

// The GL renderer string of an OpenGL renderer that SDL just made current; null for other back ends.
const char* glRendererOf(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) != 0 || !info.name) return nullptr;
    if (!std::string_view(info.name).starts_with("opengl")) return nullptr;
    using GetString = const unsigned char* (*)(unsigned);
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    return getString ? reinterpret_cast<const char*>(getString(GL_RENDERER)) : nullptr;
}

}  // namespace

bool isSoftwareGl(const char* glRenderer) {
    if (!glRenderer) return false;
    std::string_view name(glRenderer);
    for (std::string_view cpu : {"llvmpipe", "softpipe", "Software Rasterizer", "SWR", "lavapipe"})
        if (name.find(cpu) != std::string_view::npos) return true;
    return false;
}

SDL_Renderer* createWindowRenderer(SDL_Window* window) {
    if (!hasRenderDevice()) return softwareRenderer(window);
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
    if (renderer && isSoftwareGl(glRendererOf(renderer))) {
        SDL_DestroyRenderer(renderer);
        renderer = nullptr;
    }
    return renderer ? renderer : softwareRenderer(window);
}

}  // namespace app
