#pragma once

#include <cstdint>
#include <vector>

namespace runtime {

enum class Waveform { Sine, Square, Triangle, Saw };

// Attack, decay and release happen inside a part's (or note's) length, so nothing rings past its end and a
// music loop keeps its exact length; when they do not fit they are shortened in proportion.
struct Envelope {
    double attackMs = 5;
    double decayMs = 0;
    double sustain = 1;  // level after the decay, 0..1
    double releaseMs = 20;
};

struct SequenceNote {
    double atBeat = 0;
    double beats = 1;
    std::vector<double> frequencies;  // one for a note, more for a chord
    double gain = 1;
};

enum class PartKind { Tone, Chord, Noise, Sequence };

struct SoundPart {
    PartKind kind = PartKind::Tone;
    Waveform waveform = Waveform::Sine;  // tones, chords and sequences
    double startMs = 0;
    double durationMs = 0;            // tones, chords and noise; a sequence's length comes from its beats
    std::vector<double> frequencies;  // Hz: one for a tone, the notes of a chord
    Envelope envelope;
    double gain = 1;  // a chord's notes share it
    // Frequency (noise: low-pass cutoff) at the end relative to the start; the glide is exponential.
    double slide = 1;
    double vibratoHz = 0;
    double vibratoDepth = 0;  // fraction of the frequency
    double pulseHz = 0;       // amplitude pulses, as in "ha-ha-ha"
    double pulseDepth = 1;
    double lowpassHz = 0;    // noise only; 0 leaves it white
    std::uint32_t seed = 1;  // noise only; the same seed renders the same burst
    int repeat = 1;
    double everyMs = 0;  // distance between repeats; 0 plays them back to back

    // Sequences.
    double tempoBpm = 120;
    double loopBeats = 0;  // 0 ends after the last note
    std::vector<SequenceNote> notes;
};

// The longest sound a recipe may make; longer recipes are cut here.
inline constexpr double MAX_SOUND_MS = 30000;

struct SoundRecipe {
    std::vector<SoundPart> parts;
    double gain = 1;
};

}  // namespace runtime
