/*
 * Turns a recipe into 16-bit samples by adding voices into one float mix. synthesize sizes the mix
 * from the latest part end, renderPart expands a part into repeats, notes and pitches, and
 * renderVoice adds each resulting voice at its own frame offset. Sizing and rendering share the
 * same length, tempo and repeat helpers, so what is measured is what gets drawn. The sum is scaled
 * and clipped only at the end.
 */
#include "runtime/audio/sound_synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace runtime {
namespace {

constexpr int MAX_REPEAT = 1000;
constexpr double TWO_PI = 2.0 * std::numbers::pi;

// std::clamp hands a NaN straight through, so values pass here before they are clamped.
double finiteOr(double value, double fallback) {
    return std::isfinite(value) ? value : fallback;
}

std::int64_t msToFrames(double ms) {
    return static_cast<std::int64_t>(std::llround(std::max(0.0, finiteOr(ms, 0)) * SAMPLE_RATE / 1000.0));
}

// The lower bound of 1 keeps the division in beatsToMs away from zero.
double tempoOf(const SoundPart& part) {
    return std::clamp(finiteOr(part.tempoBpm, 120), 1.0, 6000.0);
}

// 2 beats at tempo 120 last 2 * 60000 / 120 = 1000 ms.
double beatsToMs(double beats, double tempo) {
    return std::max(0.0, finiteOr(beats, 0)) * 60000.0 / tempo;
}

// A positive loopBeats wins even when notes run past it; renderPart cuts those. Otherwise the
// latest end counts, not the last entry: notes at 0 for 4 beats and at 1 for 1 beat give 4.
double sequenceBeats(const SoundPart& part) {
    if (part.loopBeats > 0) return part.loopBeats;
    double last = 0;
    for (const auto& n : part.notes) last = std::max(last, finiteOr(n.atBeat + n.beats, 0));
    return last;
}

double partLengthMs(const SoundPart& part) {
    if (part.kind == PartKind::Sequence) return beatsToMs(sequenceBeats(part), tempoOf(part));
    return std::max(0.0, finiteOr(part.durationMs, 0));
}

// A distance shorter than the part makes repeats overlap, and their samples add up.
double everyMs(const SoundPart& part) {
    return part.everyMs > 0 ? part.everyMs : partLengthMs(part);
}

int repeatOf(const SoundPart& part) {
    return std::clamp(part.repeat, 1, MAX_REPEAT);
}

// Envelope level at frame i of a voice n frames long.
class EnvelopeShape {
  public:
    EnvelopeShape(const Envelope& e, std::int64_t n) : _n(static_cast<double>(n)) {
        _a = static_cast<double>(msToFrames(e.attackMs));
        _d = static_cast<double>(msToFrames(e.decayMs));
        _r = static_cast<double>(msToFrames(e.releaseMs));
        double sum = _a + _d + _r;
        // Attack 100, decay 100 and release 200 in a voice of 200 frames give k = 0.5, so 50, 50
        // and 100. The stages never overlap, which lets the release start from the sustain level.
        if (sum > _n && sum > 0) {
            double k = _n / sum;
            _a *= k;
            _d *= k;
            _r *= k;
        }
        _s = std::clamp(finiteOr(e.sustain, 1), 0.0, 1.0);
    }

    double at(double i) const {
        double level;
        // Reaching this division means i < _a with i from 0 up, so _a is above zero; the decay
        // branch guards _d the same way.
        if (i < _a) return i / _a;
        if (i < _a + _d)
            level = 1.0 - (1.0 - _s) * (i - _a) / _d;
        else
            level = _s;
        double releaseStart = _n - _r;
        if (i >= releaseStart && _r > 0) level = _s * (_n - i) / _r;
        return level;
    }

  private:
    double _n, _a = 0, _d = 0, _r = 0, _s = 1;
};

// One turn of a sine, read with linear interpolation: within 2e-6 of std::sin, far below a 16-bit step, and
// a fraction of its cost per sample.
class SineTable {
  public:
    static constexpr int SIZE = 2048;
    SineTable() {
        for (int i = 0; i <= SIZE; ++i) _values[i] = std::sin(TWO_PI * i / SIZE);
    }
    // sin(2 pi phase) for a phase in [0, 1).
    double at(double phase) const {
        double x = phase * SIZE;
        int i = static_cast<int>(x);
        // Wrapping a tiny negative phase can round to exactly 1.0. Then x is 2048, i is held at
        // 2047 and f becomes 1, which reads the last entry.
        i = std::clamp(i, 0, SIZE - 1);
        double f = x - i;
        return _values[i] + f * (_values[i + 1] - _values[i]);
    }
    // sin(2 pi phase) for any phase.
    double turn(double phase) const { return at(phase - std::floor(phase)); }

  private:
    // One entry more than SIZE, so that interpolation can read i + 1 in the last step.
    double _values[SIZE + 1];
};

const SineTable& sine() {
    static const SineTable table;
    return table;
}

// Expects a phase in [0, 1). At 0.25 the triangle crosses 0 on its way up and the saw is at -0.5.
double oscillator(Waveform w, double phase) {
    switch (w) {
        case Waveform::Sine:
            return sine().at(phase);
        case Waveform::Square:
            return phase < 0.5 ? 1.0 : -1.0;
        case Waveform::Triangle:
            return 1.0 - 4.0 * std::abs(phase - 0.5);
        case Waveform::Saw:
            return 2.0 * phase - 1.0;
    }
    return 0;
}

struct Voice {
    std::int64_t offset;  // first frame in the sound
    std::int64_t length;
    double frequency;  // tones; the starting cutoff for noise
    double gain;
    std::uint32_t seed;
};

double pulseGain(const SoundPart& p, double t) {
    if (p.pulseHz <= 0) return 1.0;
    double depth = std::clamp(finiteOr(p.pulseDepth, 1), 0.0, 1.0);
    // The quarter turn makes the sine a cosine, so a pulse starts at its quietest. Depth 0.4
    // swings the gain between 0.6 and 1; depth 1 starts from silence.
    return (1.0 - depth) + depth * (0.5 - 0.5 * sine().turn(p.pulseHz * t + 0.25));
}

// The noise filter's coefficient follows the sliding cutoff: computed at both ends of a stretch of samples
// and interpolated in between, it keeps to the exact one and costs two exps per stretch instead of one a
// sample.
constexpr int FILTER_STRETCH = 8;

// The clamp keeps the result strictly between 0 and 1, so the filter always moves towards its
// input without overshooting.
double lowpassCoefficient(double hz) {
    double cutoff = std::clamp(hz, 20.0, SAMPLE_RATE / 2.0);
    return 1.0 - std::exp(-TWO_PI * cutoff / SAMPLE_RATE);
}

void renderVoice(const SoundPart& p, const Voice& v, std::vector<float>& out) {
    std::int64_t total = static_cast<std::int64_t>(out.size());
    if (v.length <= 0 || v.offset >= total) return;
    EnvelopeShape env(p.envelope, v.length);
    double slide = std::clamp(finiteOr(p.slide, 1), 0.001, 1000.0);
    double lengthSec = static_cast<double>(v.length) / SAMPLE_RATE;
    // Only the loop is cut at the end of the mix. Envelope and slide still follow the full voice
    // length, so a truncated voice keeps its shape.
    std::int64_t end = std::min(v.length, total - v.offset);
    bool noise = p.kind == PartKind::Noise;
    std::uint32_t state = v.seed * 2654435761u + 0x9E3779B9u;
    // A zero state would stay zero through every shift and xor, giving a constant instead of
    // noise.
    if (state == 0) state = 1;
    double phase = 0, low = 0, coefficient = 0, coefficientStep = 0;
    // The glide is exponential: the bend is slide^(t / length), one product per sample.
    double bendStep = slide == 1.0 ? 1.0 : std::pow(slide, 1.0 / (lengthSec * SAMPLE_RATE)), bend = 1.0;
    double stretchBend = std::pow(bendStep, FILTER_STRETCH);
    for (std::int64_t i = 0; i < end; ++i, bend *= bendStep) {
        double t = static_cast<double>(i) / SAMPLE_RATE;
        // The product drifts by a few parts in 1e13 over a sound; resetting it now and then keeps it exact.
        if (i % 4096 == 0 && slide != 1.0) bend = std::pow(slide, t / lengthSec);
        double sample;
        if (noise) {
            state ^= state << 13;
            state ^= state >> 17;
            state ^= state << 5;
            double white = static_cast<double>(state) / 2147483648.0 - 1.0;
            if (v.frequency > 0) {
                // The exact coefficient is taken afresh every 8 samples, so interpolation error
                // can't build up across stretches.
                if (i % FILTER_STRETCH == 0) {
                    coefficient = lowpassCoefficient(v.frequency * bend);
                    double next = lowpassCoefficient(v.frequency * bend * stretchBend);
                    coefficientStep = (next - coefficient) / FILTER_STRETCH;
                } else {
                    coefficient += coefficientStep;
                }
                low += coefficient * (white - low);
                sample = low;
            } else {
                sample = white;
            }
        } else {
            sample = oscillator(p.waveform, phase);
            double f = v.frequency * bend;
            if (p.vibratoHz > 0) f *= 1.0 + finiteOr(p.vibratoDepth, 0) * sine().turn(p.vibratoHz * t);
            // Phase is accumulated rather than computed from f * t, so slide and vibrato change
            // the pitch without a jump in the waveform.
            phase += f / SAMPLE_RATE;
            phase -= std::floor(phase);
        }
        double level = env.at(static_cast<double>(i)) * pulseGain(p, t) * v.gain;
        out[static_cast<std::size_t>(v.offset + i)] += static_cast<float>(sample * level);
    }
}

void renderPart(const SoundPart& p, std::vector<float>& out) {
    std::int64_t start = msToFrames(p.startMs);
    double gain = std::max(0.0, finiteOr(p.gain, 1));
    int repeats = repeatOf(p);
    for (int r = 0; r < repeats; ++r) {
        // The offset is rounded once from the product, so rounding errors don't add up over many
        // repeats.
        std::int64_t base = start + msToFrames(everyMs(p) * r);
        // Later repeats start no earlier, so none of them could reach the mix either.
        if (base >= static_cast<std::int64_t>(out.size())) break;
        // Each repeat gets its own seed, so repeated noise differs: seed 1 gives 1, 7920, 15839.
        // Wrapping is harmless in unsigned arithmetic.
        std::uint32_t seed = p.seed + static_cast<std::uint32_t>(r) * 7919u;
        switch (p.kind) {
            case PartKind::Tone:
            case PartKind::Chord:
            case PartKind::Noise: {
                std::int64_t length = msToFrames(p.durationMs);
                if (p.kind == PartKind::Noise) {
                    renderVoice(p, {base, length, finiteOr(p.lowpassHz, 0), gain, seed}, out);
                    break;
                }
                // Three pitches at gain 0.9 get 0.3 each, so a chord peaks no higher than a single
                // tone of that gain.
                double share = p.frequencies.empty() ? 0 : gain / static_cast<double>(p.frequencies.size());
                for (double f : p.frequencies)
                    renderVoice(p, {base, length, finiteOr(f, 0), share, seed}, out);
                break;
            }
            case PartKind::Sequence: {
                double tempo = tempoOf(p);
                double loop = sequenceBeats(p);
                for (const auto& n : p.notes) {
                    // Written as a negated comparison so that a NaN beat is skipped too.
                    if (n.frequencies.empty() || !(n.atBeat < loop)) continue;
                    // Beats turn into frames from the tempo directly, so a loop keeps its exact length.
                    std::int64_t at = msToFrames(beatsToMs(n.atBeat, tempo));
                    // With a loop of 8 beats at tempo 120, a note at beat 7 lasting 2 beats runs
                    // from 3500 to 4000 ms, not 4500. The voice gets the shortened length, so its
                    // release still fits before the cut.
                    std::int64_t until = msToFrames(beatsToMs(std::min(n.atBeat + n.beats, loop), tempo));
                    double share =
                        gain * std::max(0.0, finiteOr(n.gain, 1)) / static_cast<double>(n.frequencies.size());
                    for (double f : n.frequencies)
                        renderVoice(p, {base + at, until - at, finiteOr(f, 0), share, seed}, out);
                }
                break;
            }
        }
    }
}

}  // namespace

// Only the gaps between starts are counted, then one full length: 3 repeats of 160 ms every 240 ms
// end at 480 + 160 = 640 ms.
double partEndMs(const SoundPart& part) {
    return std::max(0.0, finiteOr(part.startMs, 0)) + everyMs(part) * (repeatOf(part) - 1) +
           partLengthMs(part);
}

std::size_t synthesizedFrames(const SoundRecipe& recipe) {
    double endMs = 0;
    for (const auto& part : recipe.parts) endMs = std::max(endMs, partEndMs(part));
    // The cap comes before the conversion, so it bounds the buffer that synthesize allocates.
    return static_cast<std::size_t>(msToFrames(std::min(endMs, MAX_SOUND_MS)));
}

PcmSound synthesize(const SoundRecipe& recipe) {
    std::vector<float> mix(synthesizedFrames(recipe), 0.0f);
    for (const auto& part : recipe.parts) renderPart(part, mix);

    double gain = std::max(0.0, finiteOr(recipe.gain, 1));
    PcmSound sound;
    sound.samples.resize(mix.size());
    for (std::size_t i = 0; i < mix.size(); ++i) {
        double v = std::clamp(mix[i] * gain, -1.0, 1.0);
        // Scaling by 32767 maps -1 to -32767, so both ends fit 16 bits.
        sound.samples[i] = static_cast<std::int16_t>(std::lround(v * 32767.0));
    }
    return sound;
}

}  // namespace runtime
