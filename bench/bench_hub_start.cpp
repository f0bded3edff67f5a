// The hub's first screens on the shipped art: the frame on which the splash gives way to the intro page,
// and the one on which a tap there opens the carousel, each with and without drawing it; and the first
// carousel frames of a process as the window draws them. A frame of the game should stay well under 50 ms.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <memory>

#include "hub/package_class.h"
#include "platform/files.h"
#include "runtime/library/library.h"
#include "runtime/text/text_field.h"
#include "testing/harness.h"

namespace {

// The CPU time this thread has used, in ms.
double threadMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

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

// The carousel's first frame in a process, and the frame on which its help panel closes, each one stage
// tick and one render of what changed, in the thread's CPU time. Fonts load once per process, so run
// each argument in a process of its own (--benchmark_filter=BM_FirstCarouselFrames/prepared:0, then
// prepared:1). prepared:1 readies the hub's fonts during the splash as the window does.
void BM_FirstCarouselFrames(benchmark::State& state) {
    for (auto _ : state) {
        auto h = bootToSplashEnd();
        h->drawStage();
        if (state.range(0) != 0)
            if (auto* hub = dynamic_cast<hub::PackageClass*>(h->document()); hub && hub->library())
                for (const auto& field : hub->library()->textFields()) runtime::prepareFonts(*field);
        h->advance(600);
        h->drawStage();
        double start = threadMs();
        if (!h->tap("tap_click")) return state.SkipWithError("no intro page");
        h->frames(1);
        h->drawStage();
        double carousel = threadMs() - start;
        h->frames(12);
        h->drawStage();
        start = threadMs();
        if (!h->tap("help_snd.start_btn")) return state.SkipWithError("no help panel");
        h->frames(1);
        h->drawStage();
        double panelClosed = threadMs() - start;
        state.counters["carousel_ms"] = carousel;
        state.counters["help_closed_ms"] = panelClosed;
        state.SetIterationTime(std::max(carousel, panelClosed) / 1000);
        h.reset();
        platform::Files::cancelAll();
    }
}
BENCHMARK(BM_FirstCarouselFrames)
    ->Arg(0)
    ->Arg(1)
    ->ArgName("prepared")
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
