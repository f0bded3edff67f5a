// Frame cost of the renderer on a busy 1280x720 scene: 150 shapes of every kind and 15 text fields, with a
// few objects moving and one text changing every frame, as in a level with its clock running. The second
// case moves every shape every frame, so nothing comes from the shape cache.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "runtime/display/shape.h"
#include "runtime/display/sprite.h"
#include "runtime/display/stage.h"
#include "runtime/render/renderer.h"
#include "runtime/text/text_field.h"

namespace {

using namespace runtime;

// The lists and clock point at objects already on the stage, so a change made through them shows
// in the next render. movers holds the first shape of each group, fifteen in all, and all holds
// the shapes of every group; the sky background is in neither.
struct Scene {
    std::shared_ptr<Stage> stage = std::make_shared<Stage>();
    std::vector<std::shared_ptr<DisplayObject>> movers;
    std::vector<std::shared_ptr<DisplayObject>> all;
    std::shared_ptr<TextField> clock;
};

// Picks one of six drawings by the remainder of kind, so callers may pass any non-negative number:
// 8 gives the gradient ellipse of case 2. Together they cover solid, linear and radial fills,
// outlines, polygons and curves.
void drawShape(Graphics& g, int kind, double size, std::uint32_t color) {
    switch (kind % 6) {
        case 0:
            g.beginFill(color);
            g.drawRect(0, 0, size, size * 0.7);
            break;
        case 1:
            g.lineStyle(3, 0x222222);
            g.beginFill(color);
            g.drawRoundRect(0, 0, size, size * 0.6, 16, 16);
            break;
        case 2:
            g.beginGradientFill(Fill::Kind::Radial, {{0, 0xFFFFFF}, {1, color}}, {size / 2, size / 2},
                                {size, size / 2});
            g.drawEllipse(0, 0, size, size * 0.8);
            break;
        case 3: {
            std::vector<Point> star;
            // Ten points 36 degrees apart alternate between the outer and inner radius, which
            // makes a five-pointed star. With size 100 the first lies at (50, 0), the top, and the
            // sixth, on the inner radius of 22, at (50, 72).
            for (int i = 0; i < 10; ++i) {
                double r = (i % 2 ? 0.22 : 0.5) * size, a = i * M_PI / 5;
                star.push_back({size / 2 + r * std::sin(a), size / 2 - r * std::cos(a)});
            }
            g.beginFill(color);
            g.drawPolygon(star);
            break;
        }
        case 4:
            g.beginGradientFill(Fill::Kind::Linear, {{0, color}, {1, 0x000000, 0.6}}, {0, 0}, {0, size});
            g.drawRoundRect(0, 0, size * 0.8, size, 10, 10);
            break;
        case 5:
            g.lineStyle(5, color);
            g.moveTo(0, size);
            g.curveTo(size / 2, -size / 2, size, size);
            g.cubicCurveTo(size * 0.7, size * 1.3, size * 0.3, size * 0.7, 0, size);
            break;
    }
}

Scene buildScene() {
    Scene s;
    auto sky = std::make_shared<Shape>();
    sky->graphics().beginGradientFill(Fill::Kind::Linear, {{0, 0x6FB7FF}, {1, 0xFFF4D6}}, {0, 0}, {0, 720});
    sky->graphics().drawRect(0, 0, 1280, 720);
    s.stage->addChild(sky);
    const std::uint32_t colors[] = {0xE63946, 0x2A9D8F, 0xE9C46A, 0x264653, 0xF4A261, 0x8E44AD, 0x3A86FF};
    // Starts at 1 because the sky counts as a shape. Groups 0 to 13 add ten each, reaching 141,
    // and the last stops after nine, at 150.
    int shapes = 1;
    for (int group = 0; group < 15; ++group) {
        auto clip = std::make_shared<Sprite>();
        clip->setX(40 + (group % 5) * 250);
        clip->setY(30 + (group / 5) * 230);
        if (group % 4 == 1) clip->setAlpha(0.85);  // composited as a group
        // Mirroring makes the children extend to the left of the clip's origin, so the origin
        // moves 200 right to keep them in about the same cell: group 2 goes from 540 to 740.
        if (group % 3 == 2) clip->setScaleX(-1), clip->setX(clip->x() + 200);
        for (int i = 0; i < 10 && shapes < 150; ++i, ++shapes) {
            auto shape = std::make_shared<Shape>();
            drawShape(shape->graphics(), group + i, 40 + (i * 13) % 90, colors[(group + i) % 7]);
            shape->setX((i % 4) * 45);
            shape->setY((i / 4) * 60);
            shape->setRotation((i % 3) * 12);
            clip->addChild(shape);
            s.all.push_back(shape);
            if (i == 0) s.movers.push_back(shape);
        }
        s.stage->addChild(clip);
    }
    for (int i = 0; i < 15; ++i) {
        auto t = std::make_shared<TextField>();
        t->setDefaultTextFormat({.font = i % 3 ? "DejaVu Sans" : "DejaVu Sans Bold",
                                 .size = 16.0 + (i % 4) * 6,
                                 .color = 0x202020,
                                 .align = i % 2 ? TextAlign::Center : TextAlign::Left});
        t->setBoxSize(240, 90);
        t->setMultiline(true);
        t->setWordWrap(true);
        t->setText(i % 2 ? "Tap the + on the sleeping dog"
                         : "Level " + std::to_string(i + 1) + "\rBest: 0:42");
        if (i % 2) t->setTextFormat({.color = 0xFF0167}, 8, 9);
        t->setX(20 + (i % 5) * 250);
        t->setY(150 + (i / 5) * 230);
        s.stage->addChild(t);
        if (i == 0) s.clock = t;
    }
    return s;
}

void BM_RenderFrame1280x720(benchmark::State& state) {
    Scene scene = buildScene();
    if (state.range(0) == 1) scene.movers = scene.all;
    Renderer renderer;
    std::vector<double> frameMs;
    int frame = 0;
    for (auto _ : state) {
        ++frame;
        // Replaces the grid position with a drift of 1.7 units per frame that wraps at 120, each
        // mover 10 units ahead of the one before.
        for (std::size_t i = 0; i < scene.movers.size(); ++i)
            scene.movers[i]->setY(std::fmod(frame * 1.7 + i * 10, 120));
        // Counts down from 60 to 1 and starts over, one step per 24 frames: frames 1 to 23 show
        // 60, frame 24 shows 59.
        int secondsLeft = 60 - (frame / 24) % 60;
        scene.clock->setText("0:" + std::to_string(secondsLeft));
        // Only the render falls inside the interval behind the counters; moving objects and
        // setting the text count in the benchmark's own time alone.
        auto start = std::chrono::steady_clock::now();
        renderer.render(*scene.stage);
        frameMs.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        benchmark::DoNotOptimize(renderer.pixels());
    }
    // Sorted so that both figures can be read by position: of 200 frames, index 100 and index 190.
    std::sort(frameMs.begin(), frameMs.end());
    state.counters["median_ms"] = frameMs.empty() ? 0 : frameMs[frameMs.size() / 2];
    state.counters["p95_ms"] = frameMs.empty() ? 0 : frameMs[frameMs.size() * 95 / 100];
}
BENCHMARK(BM_RenderFrame1280x720)->ArgName("allMoving")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
