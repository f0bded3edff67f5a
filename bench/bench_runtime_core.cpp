// Costs of the display runtime's hot paths: event dispatch, hit testing and the frame tick.
#include <benchmark/benchmark.h>

#include <memory>

#include "runtime/core/clock.h"
#include "runtime/display/sprite.h"
#include "runtime/display/stage.h"
#include "runtime/events/input_events.h"

namespace {

using namespace runtime;

// The ping and frame tick benchmarks both use this as a listener whose own work is one increment,
// so the handler adds little to the time measured.
struct Counter : Sprite {
    int calls = 0;
    void onPing(Event&) { ++calls; }
};

void BM_DispatchThroughTenDeepTree(benchmark::State& state) {
    auto stage = std::make_shared<Stage>();
    std::shared_ptr<DisplayObjectContainer> at = stage;
    std::vector<std::shared_ptr<Counter>> chain;
    for (int i = 0; i < 10; ++i) {
        auto c = std::make_shared<Counter>();
        c->addEventListener("ping", listen(c.get(), &Counter::onPing));
        c->addEventListener("ping", listen(c.get(), &Counter::onPing), true);
        at->addChild(c);
        chain.push_back(c);
        // Stepping down makes each new node the child of the last, so the back of chain is the
        // deepest.
        at = c;
    }
    for (auto _ : state) {
        // A fresh event each round keeps anything a dispatch leaves on it out of the next;
        // building it is part of the time.
        Event e("ping", true);
        chain.back()->dispatchEvent(e);
    }
    benchmark::DoNotOptimize(chain.back()->calls);
}
BENCHMARK(BM_DispatchThroughTenDeepTree);

// Builds count sprites in groups of ten, ten groups to a row. The group sprites come on top, so
// 500 means 50 more objects, and a count that isn't a multiple of ten is rounded down.
std::shared_ptr<Stage> gridStage(int count) {
    auto stage = std::make_shared<Stage>();
    int perGroup = 10;
    for (int g = 0; g < count / perGroup; ++g) {
        auto group = std::make_shared<Sprite>();
        group->setX((g % 10) * 120);
        group->setY((g / 10) * 70);
        for (int i = 0; i < perGroup; ++i) {
            auto s = std::make_shared<Sprite>();
            s->graphics().beginFill(0x336699);
            s->graphics().drawRoundRect(i * 10, 0, 9, 60, 4, 4);
            group->addChild(s);
        }
        stage->addChild(group);
    }
    return stage;
}

void BM_HitTestIn500ObjectTree(benchmark::State& state) {
    auto stage = gridStage(500);
    double x = 0;
    for (auto _ : state) {
        // Sweeps the point across the grid in steps of 37, up to 1221, then back to 0.
        x = x > 1200 ? 0 : x + 37;
        benchmark::DoNotOptimize(stage->hitTarget(x, 350));
    }
}
BENCHMARK(BM_HitTestIn500ObjectTree);

void BM_FrameTickOf1000ObjectTree(benchmark::State& state) {
    auto stage = gridStage(1000);
    int frames = 0;
    auto probe = std::make_shared<Counter>();
    stage->addChild(probe);
    probe->addEventListener(Event::ENTER_FRAME, listen(probe.get(), &Counter::onPing));
    for (auto _ : state) {
        stage->frameTick();
        ++frames;
    }
    benchmark::DoNotOptimize(frames);
}
BENCHMARK(BM_FrameTickOf1000ObjectTree);

}  // namespace

BENCHMARK_MAIN();
