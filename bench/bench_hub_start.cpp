// The hub's first screens on the shipped art: the frame on which the splash gives way to the intro page,
// and the one on which a tap there opens the carousel, each with and without drawing it. A frame of the
// game should stay well under 50 ms.
#include <benchmark/benchmark.h>

#include <memory>

#include "hub/package_class.h"
#include "platform/files.h"
#include "testing/harness.h"

namespace {

std::unique_ptr<testing::Harness> bootToSplashEnd() {
    platform::Files::setRoot(RUMBLETON_SOURCE_DIR);
    auto h = std::make_unique<testing::Harness>(
        testing::HarnessDef{.dataDir = {}, .online = true, .document = nullptr});
    h->advance(hub::PackageClass::INTRO_DELAY_MS - 50);
    return h;
}

void BM_SplashToIntroPage(benchmark::State& state) {
    const bool draw = state.range(0) != 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto h = bootToSplashEnd();
        if (draw) h->drawStage();
        state.ResumeTiming();
        h->advance(100);
        if (draw) h->drawStage();
        state.PauseTiming();
        h.reset();
        platform::Files::cancelAll();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_SplashToIntroPage)
    ->Arg(0)
    ->Arg(1)
    ->ArgName("draw")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10);

void BM_IntroTapToCarousel(benchmark::State& state) {
    const bool draw = state.range(0) != 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto h = bootToSplashEnd();
        h->advance(600);
        if (draw) h->drawStage();
        state.ResumeTiming();
        if (!h->tap("tap_click")) state.SkipWithError("no intro page");
        h->frames(1);
        if (draw) h->drawStage();
        state.PauseTiming();
        h.reset();
        platform::Files::cancelAll();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_IntroTapToCarousel)
    ->Arg(0)
    ->Arg(1)
    ->ArgName("draw")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10);

}  // namespace

BENCHMARK_MAIN();
