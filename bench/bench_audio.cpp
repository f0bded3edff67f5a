#include <benchmark/benchmark.h>

#include <array>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "runtime/audio/mixer.h"
#include "runtime/library/library.h"

namespace {

// 16 channels of 30 s sounds mixed 10 ms at a time; the mixer is rebuilt before the sounds run out.
void BM_Mix16Channels10Ms(benchmark::State& state) {
    constexpr std::size_t FRAMES = runtime::SAMPLE_RATE / 100;
    auto sound = std::make_shared<runtime::PcmSound>();
    sound->samples.resize(30 * runtime::SAMPLE_RATE);
    for (std::size_t i = 0; i < sound->samples.size(); ++i)
        sound->samples[i] = static_cast<std::int16_t>(i * 37);
    std::array<float, FRAMES> out{};
    runtime::Clock clock;
    std::unique_ptr<runtime::Mixer> mixer;
    std::vector<std::shared_ptr<runtime::SoundChannel>> channels;
    int left = 0;
    for (auto _ : state) {
        if (left == 0) {
            state.PauseTiming();
            channels.clear();
            mixer = std::make_unique<runtime::Mixer>(clock);
            for (int c = 0; c < 16; ++c) channels.push_back(mixer->play(sound, c * 100.0, 0.5));
            left = 2500;
            state.ResumeTiming();
        }
        mixer->mix(out.data(), out.size());
        benchmark::DoNotOptimize(out.data());
        --left;
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(FRAMES));
}
BENCHMARK(BM_Mix16Channels10Ms)->Repetitions(9)->ReportAggregatesOnly(true);

// Every sound of a chapter's library rendered, as its first plays do: the library parsed (untimed), then each
// sound asked for once. The counter is the sounds' length against the time it took.
void BM_SynthesizeChapterSounds(benchmark::State& state) {
    const char* chapter = state.range(0) == 0 ? "Tombrel" : "Hobnix";
    std::ifstream in(std::string(RUMBLETON_SOURCE_DIR) + "/assets/" + chapter + ".rlib");
    std::stringstream bytes;
    bytes << in.rdbuf();
    double soundMs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto library = runtime::Library::fromBytes(bytes.str(), chapter);
        if (!library) return state.SkipWithError("the library does not load");
        state.ResumeTiming();
        for (const auto& name : library->soundNames()) {
            auto sound = library->sound(name);
            benchmark::DoNotOptimize(sound->data());
            soundMs += sound->durationMs();
        }
    }
    state.SetLabel(chapter);
    state.counters["x_real_time"] = benchmark::Counter(soundMs / 1000, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_SynthesizeChapterSounds)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
