// Frame cost of the game's real scenes at 1280x720 on one thread, with the memcpy of one frame as the
// floor: the coffee shop's level 1 while its pranks play, every chapter's busiest level played prank by
// prank through its own module, the carousel gliding after a flick, a still screen, and every chapter's
// load from the tile tap to its first frame.
// Each frame is one tick of the stage (timelines, scripts, tweens) and one render, timed in the thread's
// CPU time, so other work on a shared machine does not count; the counters give the median and the 99th
// percentile of frames in ms. Run from a Release build: build/<dir>/bench/bench_scenes.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "games/common/flow_main.h"
#include "games/registry/product_modules.h"
#include "games/tombrel/event_tables.h"
#include "games/tombrel/game_screen.h"
#include "hub/assets/achievement/achievement_manager.h"
#include "hub/module_table.h"
#include "hub/package_class.h"
#include "kit/screens/main_screen.h"
#include "platform/files.h"
#include "runtime/render/renderer.h"
#include "runtime/timeline/movie_clip.h"
#include "testing/carousel_drag.h"
#include "testing/harness.h"
#include "tests/playability/chapter_play.h"
#include "tests/playability/press_reach.h"

namespace {

constexpr double FRAME_MS = 1000.0 / 24;

// The CPU time this thread has used, in ms.
double threadMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

std::string chapterTitle(int chapter) {
    const auto* row = games::productModules().chapter(chapter);
    return row ? row->title : "?";
}

double msSince(double start) {
    return threadMs() - start;
}

// Frame times in ms, reported as the benchmark's counters and its manual time.
struct FrameTimes {
    std::vector<double> ms, updateMs;

    void add(double frameMs, double tickMs) {
        ms.push_back(frameMs);
        updateMs.push_back(tickMs);
    }
    static double quantile(std::vector<double> v, std::size_t perCent) {
        std::sort(v.begin(), v.end());
        return v[std::min(v.size() - 1, v.size() * perCent / 100)];
    }
    // Sets the counters and the manual time: the frames' total.
    void report(benchmark::State& state) {
        if (ms.empty()) return state.SkipWithError("no frames measured");
        state.counters["median_ms"] = quantile(ms, 50);
        state.counters["p99_ms"] = quantile(ms, 99);
        state.counters["tick_median_ms"] = quantile(updateMs, 50);
        state.counters["frames"] = double(ms.size());
        double total = 0;
        for (double t : ms) total += t;
        state.SetIterationTime(total / 1000);
    }
};

// The hub booted on the shipped art, past its intro, at the carousel.
struct Hub {
    std::unique_ptr<testing::Harness> h;
    runtime::Renderer renderer;
    double lastUpdateMs = 0;  // the tick's share of the last frame

    // In a fresh data folder unless one is given.
    explicit Hub(bool damageTracking = true, std::filesystem::path dataDir = {})
        : renderer(runtime::RenderOptions{.damageTracking = damageTracking}) {
        platform::Files::setRoot(RUMBLETON_SOURCE_DIR);
        hub::AchievementManager::resetForTests();
        h = std::make_unique<testing::Harness>(
            testing::HarnessDef{.dataDir = std::move(dataDir), .online = true, .document = nullptr});
        h->advance(hub::PackageClass::INTRO_DELAY_MS);
        (void)h->tap("tap_click");
        h->advance(500);
        if (h->find("help_snd.start_btn")) (void)h->tap("help_snd.start_btn");
        h->advance(1000);
        renderer.render(h->stage());
    }
    ~Hub() {
        h.reset();
        platform::Files::cancelAll();
        hub::AchievementManager::resetForTests();
    }

    // One frame: the stage's tick and the render, timed together.
    double frame() {
        double start = threadMs();
        h->advance(FRAME_MS);
        lastUpdateMs = msSince(start);
        renderer.render(h->stage());
        return msSince(start);
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) frame();
    }

    hub::PackageClass* doc() const { return dynamic_cast<hub::PackageClass*>(h->document()); }
    runtime::DisplayObject* module() const {
        auto* loader = doc() ? doc()->moduleLoader() : nullptr;
        return loader ? loader->content() : nullptr;
    }
    // The art of the module's shown screen.
    runtime::DisplayObjectContainer* screenArt() const {
        auto* main = dynamic_cast<kit::MainScreen*>(module());
        auto screen = main ? main->currentScreen() : nullptr;
        if (!screen || screen->numChildren() == 0) return nullptr;
        return dynamic_cast<runtime::DisplayObjectContainer*>(screen->getChildAt(screen->numChildren() - 1));
    }

    // A finger on the object's middle, held a moment, at a person's pace; frames drawn all along.
    bool touch(runtime::DisplayObject* o) {
        if (!o) return false;
        auto b = o->getBounds(nullptr);
        h->press(b.x + b.width / 2, b.y + b.height / 2);
        frames(3);
        h->release(b.x + b.width / 2, b.y + b.height / 2);
        frames(14);
        return true;
    }
    bool touchOnScreen(std::string_view path) {
        auto* art = screenArt();
        return art && touch(art->findByPath(path));
    }

    // Taps the chapter's tile; the time until the module's first frame has been drawn.
    double loadChapter(int chapter) {
        std::string tile = "levelSelect.firstScreen.game_" + std::to_string(chapter);
        if (!testing::bringIntoView(*h, tile)) return -1;
        frames(24);
        double start = threadMs();
        if (!h->tap(tile)) return -1;
        for (int i = 0; i < 48 && !module(); ++i) h->advance(FRAME_MS);
        h->advance(FRAME_MS);
        renderer.render(h->stage());
        return module() ? msSince(start) : -1;
    }
};

// A data folder whose saves have the rate lock open, as after a player rated the game: the locked
// chapter's tile opens it at once. Removed when the program ends.
const std::filesystem::path& ratedDataDir() {
    struct Folder {
        std::filesystem::path path =
            std::filesystem::temp_directory_path() / ("rumbleton-bench-rated-" + std::to_string(getpid()));
        Folder() {
            std::filesystem::create_directories(path);
            Hub hub(true, path);
            if (hub.doc()) hub.doc()->levelData().unlockChapter();
        }
        ~Folder() {
            std::error_code ec;
            std::filesystem::remove_all(path, ec);
        }
    };
    static Folder folder;
    return folder.path;
}

// A played scene runs once, with damage tracking and then with whole redraws; its time is its frames'.
void playedOnceEachWay(benchmark::internal::Benchmark* b) {
    b->ArgName("damageTracking")
        ->Arg(1)
        ->Arg(0)
        ->Iterations(1)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
}

void BM_MemcpyFullFrame(benchmark::State& state) {
    std::vector<std::uint32_t> from(std::size_t(runtime::Stage::WIDTH) * runtime::Stage::HEIGHT, 0xFF336699u),
        to(from.size());
    for (auto _ : state) {
        std::memcpy(to.data(), from.data(), from.size() * sizeof(std::uint32_t));
        benchmark::DoNotOptimize(to.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * std::int64_t(from.size() * sizeof(std::uint32_t)));
}
BENCHMARK(BM_MemcpyFullFrame)->Unit(benchmark::kMillisecond);

// The coffee shop's first level played prank by prank; the frames measured are those while a prank's
// animation runs. Arg 0 redraws the whole stage every frame, for comparison.
void BM_CoffeeShopMidPrank(benchmark::State& state) {
    for (auto _ : state) {
        Hub hub(state.range(0) == 1);
        FrameTimes times;
        if (!hub.touch(hub.h->find("levelSelect.firstScreen.game_1"))) return state.SkipWithError("no tile");
        hub.frames(6);
        if (!hub.touchOnScreen("start_btn") || !hub.touchOnScreen("level_0") ||
            !hub.touchOnScreen("start_btn"))
            return state.SkipWithError("could not reach the level");
        auto* main = dynamic_cast<kit::MainScreen*>(hub.module());
        auto* game = main ? dynamic_cast<tombrel::GameScreen*>(main->currentScreen().get()) : nullptr;
        if (!game) return state.SkipWithError("no play screen");
        for (int k = 0; k < 5; ++k) {
            const auto& pair = tombrel::eventsOf(0)[std::size_t(k)];
            hub.frames(12);
            hub.touch(game->levelUI()->findByPath(pair.first));
            hub.touch(game->levelUI()->findByPath(pair.second));
            for (int i = 0;
                 i < 20 * 24 && main->currentScreen().get() == game && game->levelUI()->eventID == k + 1; ++i)
                times.add(hub.frame(), hub.lastUpdateMs);
        }
        times.report(state);
    }
}
BENCHMARK(BM_CoffeeShopMidPrank)->Apply(playedOnceEachWay);

// A chapter played as its playability row says, through the hub and its own module.
struct ChapterRun {
    const playability::ChapterPlay& play;
    Hub hub;
    FrameTimes times;
    bool measuring = false;
    std::string failure;  // what stopped the play

    explicit ChapterRun(const playability::ChapterPlay& p)
        : play(p), hub(true, p.unlockTile.empty() ? std::filesystem::path() : ratedDataDir()) {}

    // Frames that draw nothing (a prank's pause, a wait for the player) are not counted.
    double frame() {
        double ms = hub.frame();
        if (measuring && !hub.renderer.damage().empty()) times.add(ms, hub.lastUpdateMs);
        return ms;
    }
    bool until(const std::function<bool()>& done, int maxFrames = 45 * 24) {
        for (int i = 0; i < maxFrames && !done(); ++i) frame();
        return done();
    }

    // The first shown object at the path, looking from the top of the stage down, as a player sees it.
    runtime::DisplayObject* shown(std::string_view path) const {
        std::string_view first = path.substr(0, path.find('.'));
        std::string_view rest = first.size() < path.size() ? path.substr(first.size() + 1) : "";
        std::function<runtime::DisplayObject*(runtime::DisplayObject&)> search =
            [&](runtime::DisplayObject& o) -> runtime::DisplayObject* {
            if (!o.visible()) return nullptr;
            auto* c = dynamic_cast<runtime::DisplayObjectContainer*>(&o);
            for (int i = c ? c->numChildren() - 1 : -1; i >= 0; --i)
                if (auto* found = search(*c->getChildAt(i))) return found;
            if (o.name() != first) return nullptr;
            auto* target = rest.empty() ? &o : c ? c->findByPath(rest) : nullptr;
            return target && playability::shownOnStage(*target) ? target : nullptr;
        };
        return search(hub.h->stage());
    }

    bool ready(const playability::Press& p) const {
        using playability::Ready;
        auto* clip = p.clip.empty() ? nullptr : dynamic_cast<runtime::MovieClip*>(shown(p.clip));
        auto* o = shown(p.object);
        switch (p.ready) {
            case Ready::Armed:
                return o && (o->hasEventListener(runtime::TouchEvent::TOUCH_TAP) ||
                             o->hasEventListener(runtime::TouchEvent::TOUCH_BEGIN) ||
                             o->hasEventListener(runtime::TouchEvent::TOUCH_END));
            case Ready::Resting:
                return clip && o && !clip->isPlaying() && (p.frame == 0 || clip->currentFrame() == p.frame);
            case Ready::AtFrame:
                return clip && o && clip->currentFrame() >= p.frame;
            case Ready::AtLabel:
                return clip && o && clip->currentLabel() == p.label;
            case Ready::Pause:
                return true;
        }
        return false;
    }

    // A tap where the object's drawing takes it; with `to`, a drag from there across a few frames and up
    // where that one's drawing takes it.
    bool press(std::string_view path, std::string_view to = {}) {
        auto* o = shown(path);
        auto* end = to.empty() ? o : shown(to);
        if (!o || !end) return false;
        auto from = playability::reachOf(hub.h->stage(), *o), at = playability::reachOf(hub.h->stage(), *end);
        if (from.reached == 0 || at.reached == 0) return false;
        hub.h->press(from.x, from.y);
        for (int i = 1; i <= 6 && !to.empty(); ++i) {
            hub.h->move(from.x + (at.x - from.x) * i / 6, from.y + (at.y - from.y) * i / 6);
            frame();
        }
        hub.h->release(at.x, at.y);
        return true;
    }

    bool fail(std::string_view object, std::string_view what) {
        failure = std::string(object) + " " + std::string(what);
        return false;
    }

    // From the carousel into the chapter's first level.
    bool open(int chapter) {
        std::string tile = "levelSelect.firstScreen.game_" + std::to_string(chapter);
        if (!testing::bringIntoView(*hub.h, tile) || !hub.touch(hub.h->find(tile)) || !hub.module())
            return false;
        for (auto path : play.toFirstLevel)
            if (!until([&] { return ready({.object = path}); }) || !press(path)) return false;
        return true;
    }

    // Plays the level; the frames while a prank's animation runs (from its last press until the next
    // prank can start or the level is won) are measured when asked.
    bool playLevel(const playability::LevelPlay& level, bool measure) {
        if (!play.goButton.empty() && (!until([&] { return shown(play.goButton); }) || !press(play.goButton)))
            return fail(play.goButton, "takes no press");
        for (const auto& prank : level.pranks) {
            for (const auto& p : prank.presses) {
                if (!until([&] { return ready(p); })) return fail(p.object, "never became ready");
                measuring = false;
                for (double waited = 0; waited < p.waitMs; waited += FRAME_MS) frame();
                if (p.ready != playability::Ready::Pause && !press(p.object, p.dragTo))
                    return fail(p.object, "takes no press");
            }
            measuring = measure;
        }
        bool won = until([&] { return shown(play.won) != nullptr; });
        if (!won) fail(play.won, "never showed: the level was not won");
        measuring = false;
        return won;
    }
};

// Each chapter's level with the most pranks (the last of equals), played after the levels before it; the
// frames measured are those of its pranks' animations.
void BM_ChapterBusiestLevel(benchmark::State& state) {
    const auto& play = playability::chapterPlays()[std::size_t(state.range(0))];
    state.SetLabel(std::string(play.title));
    auto rows = games::productModules().rows();
    auto row = std::find_if(rows.begin(), rows.end(), [&](const auto& m) { return m.title == play.title; });
    if (row == rows.end()) return state.SkipWithError("not in the module registry");
    std::size_t busiest = 0;
    for (std::size_t n = 0; n < play.levels.size(); ++n)
        if (play.levels[n].pranks.size() >= play.levels[busiest].pranks.size()) busiest = n;
    for (auto _ : state) {
        ChapterRun run(play);
        if (!run.open(int(row - rows.begin()) + 1))
            return state.SkipWithError("could not reach the first level");
        for (std::size_t n = 0; n <= busiest; ++n) {
            if (!run.playLevel(play.levels[n], n == busiest))
                return state.SkipWithError(("could not play level " + std::to_string(n + 1)).c_str());
            if (n < busiest && !run.press(play.nextLevel)) return state.SkipWithError("no next level");
        }
        state.counters["level"] = double(busiest + 1);
        run.times.report(state);
    }
}
BENCHMARK(BM_ChapterBusiestLevel)
    ->Apply([](benchmark::internal::Benchmark* b) {
        for (std::size_t i = 0; i < playability::chapterPlays().size(); ++i) b->Arg(int(i));
    })
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// Flicks of the carousel; the frames measured are those of the strip's glide after the finger lifts, while
// it moves (as a damage-tracking renderer sees it).
void BM_CarouselGliding(benchmark::State& state) {
    for (auto _ : state) {
        Hub hub(state.range(0) == 1);
        runtime::Renderer watcher;  // tells the frames where the strip moved
        watcher.render(hub.h->stage());
        FrameTimes times;
        for (int flick = 0; flick < 24; ++flick) {
            double dir = flick % 4 < 2 ? -1 : 1, x = dir < 0 ? 900 : 380;
            hub.h->press(x, 400);
            for (int i = 0; i < 4; ++i) {
                x += dir * 60;
                hub.h->move(x, 400);
                hub.frame();
            }
            hub.h->release(x, 400);
            watcher.render(hub.h->stage());
            for (int i = 0; i < 48; ++i) {
                double ms = hub.frame();
                watcher.render(hub.h->stage());
                if (watcher.damage().empty()) break;
                times.add(ms, hub.lastUpdateMs);
            }
            hub.frames(24);
        }
        times.report(state);
    }
}
BENCHMARK(BM_CarouselGliding)->Apply(playedOnceEachWay);

// A screen where nothing moves: the coffee shop's level select, settled. One iteration is a frame.
void BM_StillScreen(benchmark::State& state) {
    Hub hub;
    hub.touch(hub.h->find("levelSelect.firstScreen.game_1"));
    hub.frames(6);
    hub.touchOnScreen("start_btn");
    hub.frames(48);
    std::size_t drawn = 0;
    for (auto _ : state) {
        hub.h->advance(FRAME_MS);
        hub.renderer.render(hub.h->stage());
        for (const auto& d : hub.renderer.damage()) drawn += std::size_t(d.w) * d.h;
    }
    state.counters["pixels_drawn_per_frame"] =
        double(drawn) / double(std::max<std::int64_t>(1, state.iterations()));
}
BENCHMARK(BM_StillScreen)->Unit(benchmark::kMillisecond);

// Each chapter from its tile tap to its first screen drawn, from a fresh hub every time.
void BM_ChapterLoad(benchmark::State& state) {
    int chapter = int(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        Hub hub(true, chapter == hub::LevelData::LOCKED_CHAPTER ? ratedDataDir() : std::filesystem::path());
        double ms = hub.loadChapter(chapter);
        if (ms < 0) return state.SkipWithError("the chapter did not load");
        state.SetIterationTime(ms / 1000);
        state.ResumeTiming();
    }
    state.SetLabel(chapterTitle(chapter));
}
BENCHMARK(BM_ChapterLoad)
    ->DenseRange(1, hub::CHAPTERS)
    ->Iterations(5)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
