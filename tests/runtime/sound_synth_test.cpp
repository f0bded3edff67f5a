/*
 * Checks the sound synthesizer and the JSON recipes that feed it. Recipe text is parsed and
 * rendered to 16-bit samples, and helpers measure loudness, peak and frequency in a time window,
 * so most tests judge what would be heard rather than exact values. The recipe tests look at the
 * parsed fields and at the error text, which must start with the path of the offending field. The
 * last tests compare lazy with eager rendering and hold short sounds to stored samples.
 */
#include "runtime/audio/sound_synth.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "runtime/audio/sound_recipe_json_internal.h"

namespace runtime {
namespace {

// Rounds to the nearest frame, so expected lengths and window edges are worked out the same way
// throughout the tests.
std::size_t frameAtMs(double ms) {
    return static_cast<std::size_t>(std::llround(ms * SAMPLE_RATE / 1000.0));
}

double rms(const PcmSound& s, double fromMs, double toMs) {
    std::size_t from = frameAtMs(fromMs), to = std::min(frameAtMs(toMs), s.frames());
    // An empty window, or one that starts past the end of the sound, counts as silence and avoids
    // dividing by zero below.
    if (from >= to) return 0;
    double sum = 0;
    for (std::size_t i = from; i < to; ++i) sum += (s.samples[i] / 32768.0) * (s.samples[i] / 32768.0);
    return std::sqrt(sum / static_cast<double>(to - from));
}

// Dividing by 32768 maps samples to the range from -1 up to just under 1. An empty window gives 0.
double peak(const PcmSound& s, double fromMs, double toMs) {
    double p = 0;
    for (std::size_t i = frameAtMs(fromMs); i < std::min(frameAtMs(toMs), s.frames()); ++i)
        p = std::max(p, std::abs(s.samples[i] / 32768.0));
    return p;
}

// Rising zero crossings per second in a window.
double frequency(const PcmSound& s, double fromMs, double toMs) {
    int rises = 0;
    std::size_t from = frameAtMs(fromMs), to = std::min(frameAtMs(toMs), s.frames());
    // Starts one frame in, because each sample is compared with the one before it.
    for (std::size_t i = from + 1; i < to; ++i)
        if (s.samples[i - 1] < 0 && s.samples[i] >= 0) ++rises;
    // Crossings are whole numbers, so the window sets the resolution: 1 Hz over 1000 ms but only
    // 10 Hz over 100 ms. Tolerances in the tests follow from this.
    return rises * 1000.0 / (toMs - fromMs);
}

SoundRecipe parse(const std::string& text) {
    std::string error;
    auto recipe = soundRecipeFromJson(nlohmann::json::parse(text), error);
    // A fatal assertion cannot be used in a function that returns a value, so a recipe that does
    // not parse records a failure with its message and the caller goes on with a default one.
    EXPECT_TRUE(recipe) << error;
    return recipe.value_or(SoundRecipe{});
}

PcmSound render(const std::string& text) {
    return synthesize(parse(text));
}

// The kinds of sounds the libraries carry, written as an art author would.
const struct {
    const char* name;
    const char* json;
    // When the last part ends. The bark's second repeat starts at 230 and lasts 150, giving 380;
    // the loop's 8 beats at 120 per minute take 500 ms each, giving 4000.
    double durationMs;
} EXAMPLES[] = {
    {"bark", R"({"parts": [
        {"kind": "tone", "pitch": 480, "durationMs": 150, "waveform": "saw", "slide": 0.55, "gain": 0.6,
         "envelope": {"attackMs": 5, "decayMs": 60, "sustain": 0.5, "releaseMs": 50}, "repeat": 2, "everyMs": 230},
        {"kind": "noise", "durationMs": 150, "lowpassHz": 1800, "gain": 0.4, "repeat": 2, "everyMs": 230,
         "envelope": {"attackMs": 2, "decayMs": 50, "sustain": 0.2, "releaseMs": 60}}]})",
     380},
    {"laugh", R"({"parts": [
        {"kind": "tone", "pitch": 310, "durationMs": 1400, "waveform": "triangle", "pulseHz": 5, "slide": 0.8,
         "vibratoHz": 6, "vibratoDepth": 0.04, "gain": 0.5, "envelope": {"attackMs": 30, "releaseMs": 300}},
        {"kind": "tone", "pitch": 420, "startMs": 120, "durationMs": 1300, "waveform": "saw", "pulseHz": 6.5,
         "slide": 0.75, "gain": 0.3, "envelope": {"attackMs": 30, "releaseMs": 300}},
        {"kind": "tone", "pitch": "B3", "startMs": 60, "durationMs": 1350, "waveform": "square", "pulseHz": 4.2,
         "slide": 0.85, "gain": 0.15, "envelope": {"attackMs": 30, "releaseMs": 300}},
        {"kind": "noise", "durationMs": 1500, "lowpassHz": 2500, "pulseHz": 5.5, "pulseDepth": 0.7, "gain": 0.25,
         "envelope": {"attackMs": 50, "releaseMs": 400}}]})",
     1500},
    {"music loop", R"({"parts": [
        {"kind": "sequence", "tempo": 120, "loopBeats": 8, "waveform": "square", "gain": 0.25,
         "envelope": {"attackMs": 5, "decayMs": 80, "sustain": 0.6, "releaseMs": 40},
         "notes": [{"pitch": "C5", "beats": 0.5}, {"pitch": "E5", "beats": 0.5}, {"pitch": "G5"},
                   {"pitch": "E5"}, {"pitch": "F5", "beats": 0.5}, {"pitch": "D5", "beats": 0.5},
                   {"pitch": "B4", "beats": 2}, {"pitch": "C5", "beats": 2}]},
        {"kind": "sequence", "tempo": 120, "loopBeats": 8, "waveform": "triangle", "gain": 0.4,
         "notes": [{"pitch": ["C3", "G3"], "beats": 2}, {"pitch": ["A2", "E3"], "beats": 2},
                   {"pitch": ["F2", "C3"], "beats": 2}, {"pitch": ["G2", "D3"], "beats": 2}]}]})",
     4000},
    {"splash", R"({"parts": [{"kind": "noise", "durationMs": 700, "lowpassHz": 6000, "slide": 0.08, "seed": 7,
        "envelope": {"attackMs": 3, "decayMs": 150, "sustain": 0.4, "releaseMs": 400}}]})",
     700},
    {"pop", R"({"parts": [{"kind": "tone", "pitch": 300, "durationMs": 60, "slide": 4, "gain": 0.8,
        "envelope": {"attackMs": 1, "releaseMs": 30}}]})",
     60},
    {"cheer", R"({"parts": [{"kind": "chord", "pitches": ["C4", "E4", "G4", "C5"], "durationMs": 900,
        "waveform": "saw", "vibratoHz": 5, "vibratoDepth": 0.02, "gain": 0.6,
        "envelope": {"attackMs": 40, "decayMs": 200, "sustain": 0.7, "releaseMs": 300}}]})",
     900},
};

TEST(SoundSynthTest, ExampleSoundsHaveTheirLengthAndAreHeard) {
    for (const auto& e : EXAMPLES) {
        SCOPED_TRACE(e.name);
        PcmSound sound = render(e.json);
        EXPECT_EQ(sound.frames(), frameAtMs(e.durationMs));
        EXPECT_NEAR(sound.durationMs(), e.durationMs, 0.05);
        // A lower bound on loudness over the whole length, since a silent result would still pass
        // the length and clipping checks.
        EXPECT_GT(rms(sound, 0, e.durationMs), 0.02);
        EXPECT_LT(peak(sound, 0, e.durationMs), 0.99);  // authors copy these: none may clip
        // The envelope closes every part, so the sound stops without a click.
        EXPECT_LT(std::abs(sound.samples.back() / 32768.0), 0.02);
    }
}

TEST(SoundSynthTest, MusicLoopRepeatsWithoutAGap) {
    // Picks the loop by its position in EXAMPLES, so the order of that table matters.
    PcmSound loop = render(EXAMPLES[2].json);
    ASSERT_EQ(loop.frames(), 4u * SAMPLE_RATE);  // 8 beats at 120 bpm, exactly
    EXPECT_LT(std::abs(loop.samples.front() / 32768.0), 0.02);
    EXPECT_LT(std::abs(loop.samples.back() / 32768.0), 0.02);
    // Each note sounds over its beats: the last two beats hold C5 and the G2+D3 bass, never silence.
    EXPECT_GT(rms(loop, 3100, 3900), 0.05);
}

TEST(SoundSynthTest, PitchesByNameAndNumber) {
    const struct {
        // A piece of JSON pasted into the recipe, which is why note names carry their own quotes
        // and the plain frequency does not. Names follow equal temperament from A4 = 440: Eb3 is
        // 18 semitones lower, 440 / 2^1.5 = 155.56. The lower-case "a2" must be read as well.
        const char* pitch;
        double hz;
    } cases[] = {{"\"A4\"", 440},     {"\"C4\"", 261.63}, {"\"C#5\"", 554.37},
                 {"\"Eb3\"", 155.56}, {"\"a2\"", 110},    {"1000", 1000}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pitch);
        PcmSound s = render(std::string(R"({"parts": [{"kind": "tone", "durationMs": 1000, "pitch": )") +
                            c.pitch + "}]}");
        EXPECT_NEAR(frequency(s, 0, 1000), c.hz, 1.5);
    }
}

TEST(SoundSynthTest, SlideGlidesTheFrequency) {
    PcmSound s = render(R"({"parts": [{"kind": "tone", "pitch": 800, "durationMs": 1000, "slide": 0.25}]})");
    // The slide is the ratio of the end to the start frequency, spread exponentially over the
    // part. The middle of the first 100 ms is at 0.05 of the way, about 746 Hz, and the middle of
    // the last at 0.95, about 214 Hz. A linear glide would give about 770 and 230.
    EXPECT_NEAR(frequency(s, 0, 100), 800 * std::pow(0.25, 0.05), 25);
    EXPECT_NEAR(frequency(s, 900, 1000), 800 * std::pow(0.25, 0.95), 25);
}

TEST(SoundSynthTest, EnvelopeShapesTheLevelInsideThePart) {
    // The level climbs to 0.8 at 200 ms, falls to 0.8 * 0.5 = 0.4 by 300, holds until 800 and is
    // released over the last 200, inside the 1000 ms.
    PcmSound s = render(R"({"parts": [{"kind": "tone", "pitch": 500, "durationMs": 1000, "gain": 0.8,
        "envelope": {"attackMs": 200, "decayMs": 100, "sustain": 0.5, "releaseMs": 200}}]})");
    EXPECT_EQ(s.frames(), frameAtMs(1000));
    EXPECT_LT(peak(s, 0, 20), 0.1);             // rising
    EXPECT_NEAR(peak(s, 190, 210), 0.8, 0.05);  // top of the attack
    EXPECT_NEAR(peak(s, 400, 700), 0.4, 0.02);  // sustain
    EXPECT_LT(peak(s, 990, 1000), 0.03);        // released by the end

    // An envelope longer than its part is shortened, not let ring past the end.
    PcmSound shortOne = render(R"({"parts": [{"kind": "tone", "pitch": 500, "durationMs": 100,
        "envelope": {"attackMs": 300, "releaseMs": 300}}]})");
    EXPECT_EQ(shortOne.frames(), frameAtMs(100));
    // Attack and release together ask for 600 ms in a part of 100. The level must still get near
    // the top in the middle; an attack left at 300 ms would have reached only 60 / 300 = 0.2 by
    // then.
    EXPECT_GT(peak(shortOne, 40, 60), 0.8);
}

TEST(SoundSynthTest, RepeatsLeaveSilenceBetween) {
    PcmSound s = render(R"({"parts": [{"kind": "noise", "durationMs": 100, "repeat": 3, "everyMs": 200}]})");
    // The third repeat starts at 400 and lasts 100; no pause is added after it.
    EXPECT_EQ(s.frames(), frameAtMs(500));
    // The windows keep 20 ms away from the edges of each burst, where the envelope is rising or
    // falling.
    for (double at : {0.0, 200.0, 400.0}) EXPECT_GT(rms(s, at + 20, at + 80), 0.1) << at;
    // The gaps must be exactly zero, not merely quiet; one millisecond is left out at each end.
    for (double at : {100.0, 300.0}) EXPECT_EQ(peak(s, at + 1, at + 99), 0) << at;
}

TEST(SoundSynthTest, NoiseRepeatsBySeed) {
    auto noise = [](int seed) {
        return render(R"({"parts": [{"kind": "noise", "durationMs": 50, "seed": )" + std::to_string(seed) +
                      "}]}");
    };
    // Equal seeds must give identical samples, which the stored noise sounds further down also
    // depend on.
    EXPECT_EQ(noise(3).samples, noise(3).samples);
    EXPECT_NE(noise(3).samples, noise(4).samples);
}

TEST(SoundSynthTest, PartsAddUpAndClipAtFullScale) {
    PcmSound s = render(
        R"({"gain": 2, "parts": [{"kind": "tone", "pitch": 100, "durationMs": 200, "waveform": "square"},
        {"kind": "tone", "pitch": 100, "durationMs": 200, "waveform": "square"}]})");
    // The two squares are in phase and, with the doubled gain, add up to more than full scale. The
    // peak looks at absolute values, so the negative side must stop at -32767 as well: -32768
    // would measure as 1.0.
    EXPECT_EQ(peak(s, 0, 200), 32767 / 32768.0);
}

TEST(SoundRecipeJsonTest, ReadsFieldsAndDefaults) {
    SoundRecipe r = parse(R"({"parts": [
        {"kind": "chord", "pitches": ["A4", 220], "durationMs": 300, "waveform": "triangle", "startMs": 50,
         "pulseHz": 4, "pulseDepth": 0.5, "vibratoHz": 6, "vibratoDepth": 0.1, "repeat": 2, "everyMs": 400,
         "envelope": {"sustain": 0.3}},
        {"kind": "sequence", "tempo": 90, "notes": [{"pitch": "A4", "beats": 2}, {"pitch": ["C4", "E4"], "gain": 0.5}]}]})");
    ASSERT_EQ(r.parts.size(), 2u);
    const SoundPart& chord = r.parts[0];
    EXPECT_EQ(chord.kind, PartKind::Chord);
    EXPECT_EQ(chord.waveform, Waveform::Triangle);
    // A chord may mix note names and plain frequencies; both end up in Hz, in the order written.
    EXPECT_EQ(chord.frequencies, (std::vector<double>{440, 220}));
    EXPECT_EQ(chord.startMs, 50);
    EXPECT_EQ(chord.pulseHz, 4);
    EXPECT_EQ(chord.pulseDepth, 0.5);
    EXPECT_EQ(chord.vibratoHz, 6);
    EXPECT_EQ(chord.vibratoDepth, 0.1);
    EXPECT_EQ(chord.repeat, 2);
    EXPECT_EQ(chord.everyMs, 400);
    EXPECT_EQ(chord.envelope.sustain, 0.3);
    // The recipe gives only the sustain, so the other envelope fields must keep the values of a
    // default Envelope.
    EXPECT_EQ(chord.envelope.attackMs, Envelope{}.attackMs);
    EXPECT_EQ(chord.envelope.releaseMs, Envelope{}.releaseMs);
    // The second repeat starts at 50 + 400 and lasts 300, so the part ends at 750.
    EXPECT_EQ(partEndMs(chord), 50 + 400 + 300);

    const SoundPart& seq = r.parts[1];
    ASSERT_EQ(seq.notes.size(), 2u);
    EXPECT_EQ(seq.tempoBpm, 90);
    EXPECT_EQ(seq.notes[1].atBeat, 2);  // right after the first note
    EXPECT_EQ(seq.notes[1].beats, 1);
    EXPECT_EQ(seq.notes[1].gain, 0.5);
    EXPECT_EQ(seq.notes[1].frequencies.size(), 2u);
    // Two beats plus the default single beat make 3, at 60000 / 90 ms each, which is 2000 ms.
    EXPECT_EQ(partEndMs(seq), 3 * 60000.0 / 90);  // no loopBeats: ends with the last note
}

TEST(SoundRecipeJsonTest, ErrorsNameTheField) {
    const std::string tone = R"({"kind": "tone", "pitch": 440, "durationMs": 100})";
    // Each recipe has one mistake. Some fields are valid alone and wrong only together: with
    // loopBeats 2, the second note starts at beat 1, lasts 2 and ends at 3, past the loop, so that
    // note is named. For a part that is too long in total, 2 times 20000 ms or 20 beats at 20 per
    // minute, the error names the part itself.
    const struct {
        std::string json;
        std::string field;
    } cases[] = {
        {"[]", "recipe"},
        {"{}", "parts"},
        {R"({"parts": []})", "parts"},
        {R"({"parts": [)" + tone + R"(], "volume": 1})", "volume"},
        {R"({"parts": [)" + tone + R"(], "gain": "loud"})", "gain"},
        {R"({"parts": [7]})", "parts[0]"},
        {R"({"parts": [{"pitch": 440, "durationMs": 100}]})", "parts[0].kind"},
        {R"({"parts": [{"kind": "beep", "pitch": 440, "durationMs": 100}]})", "parts[0].kind"},
        {R"({"parts": [{"kind": "tone", "durationMs": 100}]})", "parts[0].pitch"},
        {R"({"parts": [{"kind": "tone", "pitch": "H4", "durationMs": 100}]})", "parts[0].pitch"},
        {R"({"parts": [{"kind": "tone", "pitch": "C44", "durationMs": 100}]})", "parts[0].pitch"},
        {R"({"parts": [{"kind": "tone", "pitch": 5, "durationMs": 100}]})", "parts[0].pitch"},
        {R"({"parts": [{"kind": "tone", "pitch": 440}]})", "parts[0].durationMs"},
        {R"({"parts": [{"kind": "tone", "pitch": 440, "durationMs": -5}]})", "parts[0].durationMs"},
        {R"({"parts": [{"kind": "tone", "pitch": 440, "durationMs": 0}]})", "parts[0].durationMs"},
        {R"({"parts": [)" + tone + R"(, {"kind": "noise", "durationMs": 100, "envelope": {"sustain": 2}}]})",
         "parts[1].envelope.sustain"},
        {R"({"parts": [{"kind": "noise", "durationMs": 100, "envelope": [5, 0, 1, 20]}]})",
         "parts[0].envelope"},
        {R"({"parts": [{"kind": "noise", "durationMs": 100, "envelope": {"atackMs": 5}}]})",
         "parts[0].envelope.atackMs"},
        {R"({"parts": [{"kind": "tone", "pitch": 440, "durationMs": 100, "waveform": "sawtooth"}]})",
         "parts[0].waveform"},
        {R"({"parts": [{"kind": "tone", "pitch": 440, "durationMs": 100, "repeat": 2.5}]})",
         "parts[0].repeat"},
        {R"({"parts": [{"kind": "tone", "pitch": 440, "durationMs": 100, "slide": 0}]})", "parts[0].slide"},
        {R"({"parts": [{"kind": "noise", "durationMs": 100, "pitch": 440}]})", "parts[0].pitch"},
        {R"({"parts": [{"kind": "noise", "durationMs": 100, "seed": -1}]})", "parts[0].seed"},
        {R"({"parts": [{"kind": "chord", "pitches": [], "durationMs": 100}]})", "parts[0].pitches"},
        {R"({"parts": [{"kind": "chord", "pitches": ["C4", "X"], "durationMs": 100}]})",
         "parts[0].pitches[1]"},
        {R"({"parts": [{"kind": "sequence", "notes": [{"pitch": "C4"}]}]})", "parts[0].tempo"},
        {R"({"parts": [{"kind": "sequence", "tempo": 120}]})", "parts[0].notes"},
        {R"({"parts": [{"kind": "sequence", "tempo": 120, "notes": [{"pitch": "C4"}, {"pitch": "D4"},
            {"pitch": "E4", "beats": 0}]}]})",
         "parts[0].notes[2].beats"},
        {R"({"parts": [{"kind": "sequence", "tempo": 120, "notes": [{"beats": 1}]}]})",
         "parts[0].notes[0].pitch"},
        {R"({"parts": [{"kind": "sequence", "tempo": 120, "loopBeats": 2, "notes": [{"pitch": "C4"},
            {"pitch": "D4", "beats": 2}]}]})",
         "parts[0].notes[1]"},
        {R"({"parts": [{"kind": "noise", "durationMs": 20000, "repeat": 2}]})", "parts[0]"},
        {R"({"parts": [{"kind": "sequence", "tempo": 20, "notes": [{"pitch": "C4", "beats": 20}]}]})",
         "parts[0]"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        std::string error;
        auto json = nlohmann::json::parse(c.json, nullptr, false);
        // Parsing without exceptions marks malformed text as discarded. Stopping here keeps a
        // typing mistake in the table from passing as a rejected recipe.
        ASSERT_FALSE(json.is_discarded());
        EXPECT_FALSE(soundRecipeFromJson(json, error));
        // The colon is part of the comparison, so an error about "parts[0].kind" does not satisfy
        // a case that expects "parts[0]".
        EXPECT_EQ(error.substr(0, c.field.size() + 2), c.field + ": ") << error;
    }
}

// A library's sound knows its length at once and renders its samples, the same ones, when first read.
TEST(SoundSynthTest, SoundsRenderWhenFirstRead) {
    for (const auto& e : EXAMPLES) {
        SCOPED_TRACE(e.name);
        PcmSound eager = render(e.json);
        PcmSound lazy = synthesizeWhenRead(parse(e.json));
        // Must be checked before data() is called, since that call is what renders the samples.
        // The length is already known from the recipe.
        EXPECT_TRUE(lazy.samples.empty());
        EXPECT_EQ(lazy.frames(), eager.frames());
        EXPECT_EQ(lazy.durationMs(), eager.durationMs());
        // Both data() calls must return the same buffer for the range to be valid, so the second
        // one may not render again into new storage.
        ASSERT_EQ(std::vector<std::int16_t>(lazy.data(), lazy.data() + lazy.frames()), eager.samples);
    }
}

// Short sounds of every kind, their samples committed: a faster synthesizer must keep them, within a few
// steps of 16-bit rounding. Set RUMBLETON_UPDATE_GOLDEN=1 to write them anew after a deliberate change.
TEST(SoundSynthTest, SoundsKeepTheirCommittedSamples) {
    // Shortened variants of the sounds above, all 250 ms or less, which keeps the stored files
    // small. The tune's 2 beats at 480 per minute take 125 ms each.
    const struct {
        const char* file;
        const char* json;
    } recipes[] = {
        {"bark", R"({"parts": [
            {"kind": "tone", "pitch": 480, "durationMs": 150, "waveform": "saw", "slide": 0.55, "gain": 0.6,
             "envelope": {"attackMs": 5, "decayMs": 60, "sustain": 0.5, "releaseMs": 50}},
            {"kind": "noise", "durationMs": 150, "lowpassHz": 1800, "gain": 0.4, "startMs": 40,
             "envelope": {"attackMs": 2, "decayMs": 50, "sustain": 0.2, "releaseMs": 60}}]})"},
        {"laugh", R"({"parts": [
            {"kind": "tone", "pitch": 310, "durationMs": 250, "waveform": "triangle", "pulseHz": 5, "slide": 0.8,
             "vibratoHz": 6, "vibratoDepth": 0.04, "gain": 0.5, "envelope": {"attackMs": 30, "releaseMs": 60}},
            {"kind": "tone", "pitch": 420, "durationMs": 250, "pulseHz": 6.5, "slide": 1.3, "gain": 0.4,
             "envelope": {"attackMs": 30, "releaseMs": 60}}]})"},
        {"splash",
         R"({"parts": [{"kind": "noise", "durationMs": 200, "lowpassHz": 6000, "slide": 0.08, "seed": 7,
            "pulseHz": 9, "pulseDepth": 0.5, "envelope": {"attackMs": 3, "decayMs": 50, "sustain": 0.4, "releaseMs": 80}}]})"},
        {"cheer", R"({"parts": [{"kind": "chord", "pitches": ["C4", "E4", "G4", "C5"], "durationMs": 200,
            "waveform": "sine", "vibratoHz": 5, "vibratoDepth": 0.02, "gain": 0.6,
            "envelope": {"attackMs": 40, "decayMs": 60, "sustain": 0.7, "releaseMs": 60}}]})"},
        {"tune", R"({"parts": [
            {"kind": "sequence", "tempo": 480, "loopBeats": 2, "waveform": "square", "gain": 0.25,
             "notes": [{"pitch": "C5", "beats": 0.5}, {"pitch": "E5", "beats": 0.5}, {"pitch": "G5"}]},
            {"kind": "sequence", "tempo": 480, "loopBeats": 2, "waveform": "sine", "gain": 0.4,
             "notes": [{"pitch": ["C3", "G3"], "beats": 2}]}]})"},
    };
    for (const auto& r : recipes) {
        SCOPED_TRACE(r.file);
        PcmSound sound = render(r.json);
        const std::filesystem::path golden = std::filesystem::path(RUMBLETON_SOURCE_DIR) /
                                             "tests/runtime/golden" / (std::string(r.file) + ".pcm");
        if (std::getenv("RUMBLETON_UPDATE_GOLDEN")) {
            std::ofstream out(golden, std::ios::binary);
            // Writes the low byte first whatever the machine's byte order, so the stored files can
            // be compared on any platform. The stream closes at the end of this block, before the
            // file is opened for reading.
            for (std::int16_t s : sound.samples) out.put(char(s & 0xff)).put(char((s >> 8) & 0xff));
        }
        std::ifstream in(golden, std::ios::binary);
        ASSERT_TRUE(in) << "missing " << golden;
        std::vector<std::int16_t> expected;
        // The low byte is read before the high one, matching the order of writing. The loop stops
        // when a read runs past the end, so an odd last byte is dropped.
        for (int lo = in.get(), hi = in.get(); in; lo = in.get(), hi = in.get())
            expected.push_back(std::int16_t(std::uint16_t(lo) | std::uint16_t(hi) << 8));
        // Has to stop the test on a mismatch, because the loop below indexes both arrays by the
        // expected size.
        ASSERT_EQ(sound.samples.size(), expected.size());
        int worst = 0;
        for (std::size_t i = 0; i < expected.size(); ++i)
            worst = std::max(worst, std::abs(int(sound.samples[i]) - int(expected[i])));
        EXPECT_LE(worst, 2) << "of 32767";
    }
}
}  // namespace
}  // namespace runtime
