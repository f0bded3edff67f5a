// The window's start: SDL's video, the window, its renderer and texture, the hub booted and its first frame
// drawn, uploaded and presented. Needs a display (an X server such as Xvfb); without one it reports an error.
// Arg 1 does it as the window did before: SDL's accelerated renderer whatever GL it finds, and the sound
// device opened before the first frame.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <memory>

#include "app/window_renderer.h"
#include "hub/assets/achievement/achievement_manager.h"
#include "platform/files.h"
#include "runtime/audio/mixer.h"
#include "runtime/audio/sdl_audio_device.h"
#include "runtime/render/renderer.h"
#include "testing/harness.h"

namespace {

void BM_WindowStartToFirstFrame(benchmark::State& state) {
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) return state.SkipWithError("no DISPLAY to open a window on");
    bool asBefore = state.range(0) == 1;
    platform::Files::setRoot(RUMBLETON_SOURCE_DIR);
    for (auto _ : state) {
        hub::AchievementManager::resetForTests();
        auto start = std::chrono::steady_clock::now();
        if (SDL_Init(SDL_INIT_VIDEO) != 0) return state.SkipWithError(SDL_GetError());
        SDL_Window* window =
            SDL_CreateWindow("bench", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, runtime::Stage::WIDTH,
                             runtime::Stage::HEIGHT, SDL_WINDOW_RESIZABLE);
        SDL_Renderer* renderer = asBefore ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED)
                                          : app::createWindowRenderer(window);
        if (!renderer) return state.SkipWithError(SDL_GetError());
        SDL_Texture* texture =
            SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                              runtime::Stage::WIDTH, runtime::Stage::HEIGHT);
        std::unique_ptr<runtime::AudioDevice> sound;
        if (asBefore) sound = runtime::openSdlAudioDevice(runtime::mixer());
        auto h = std::make_unique<testing::Harness>(
            testing::HarnessDef{.dataDir = {}, .online = true, .document = nullptr});
        runtime::Renderer stageRenderer;
        stageRenderer.render(h->stage());
        SDL_UpdateTexture(texture, nullptr, stageRenderer.pixels(), stageRenderer.stride());
        SDL_RenderClear(renderer);
        SDL_RenderCopy(renderer, texture, nullptr, nullptr);
        SDL_RenderPresent(renderer);
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        h.reset();
        sound.reset();
        SDL_DestroyTexture(texture);
        SDL_DestroyRenderer(renderer);
        SDL_DestroyWindow(window);
        SDL_Quit();
        platform::Files::cancelAll();
    }
    hub::AchievementManager::resetForTests();
}
BENCHMARK(BM_WindowStartToFirstFrame)
    ->ArgName("asBefore")
    ->Arg(0)
    ->Arg(1)
    ->Iterations(7)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
