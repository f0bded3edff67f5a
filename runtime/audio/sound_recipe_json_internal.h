#pragma once

// Sound recipes as library data. A recipe is an object with "parts" (at least one) and an optional "gain"
// (default 1). Parts play together, each from its "startMs" (default 0); the sound lasts until the latest
// part ends, at most 30 s. Every field but "kind" has a default:
//
//   any part  "gain" 1 (0..4), "startMs" 0, "repeat" 1 (how many times), "everyMs" (distance between
//             repeats, default back to back), "pulseHz" 0 / "pulseDepth" 1 (amplitude pulses, "ha-ha"),
//             "envelope" {"attackMs": 5, "decayMs": 0, "sustain": 1, "releaseMs": 20}; attack, decay
//             and release fit inside the part (or each note), shortened in proportion when they do not.
//   "tone"     "pitch" (Hz, or a note name such as "A4", "C#5", "Eb3"), "durationMs", "waveform" "sine"
//              (or "square", "triangle", "saw"), "slide" 1 (end frequency / start frequency),
//              "vibratoHz" 0, "vibratoDepth" 0 (fraction of the frequency).
//   "chord"    as a tone, with "pitches" (a list) instead of "pitch"; the notes share the gain.
//   "noise"    "durationMs", "lowpassHz" (absent: white noise), "slide" (sweeps the cutoff), "seed" 1.
//   "sequence" "tempo" (beats per minute), "notes", "loopBeats" (length in beats, default the end of the
//              last note), "waveform", "slide", vibrato; each note {"pitch" (or a list for a chord),
//              "at" (beat, default right after the previous note), "beats" 1, "gain" 1}.
//
// Examples:
//   {"parts": [{"kind": "tone", "pitch": 520, "durationMs": 160, "waveform": "saw", "slide": 0.6,
//               "envelope": {"attackMs": 4, "releaseMs": 60}, "repeat": 2, "everyMs": 240}]}
//   {"parts": [{"kind": "chord", "pitches": ["C4", "E4", "G4"], "durationMs": 900, "waveform": "triangle",
//               "envelope": {"attackMs": 20, "decayMs": 200, "sustain": 0.6, "releaseMs": 400}}]}
//   {"parts": [{"kind": "noise", "durationMs": 450, "lowpassHz": 4000, "slide": 0.1, "gain": 0.8,
//               "envelope": {"attackMs": 2, "decayMs": 120, "sustain": 0.3, "releaseMs": 250}}]}
//   {"parts": [{"kind": "sequence", "tempo": 120, "loopBeats": 8, "waveform": "square", "gain": 0.3,
//               "notes": [{"pitch": "C4"}, {"pitch": "E4"}, {"pitch": "G4", "beats": 2},
//                         {"pitch": ["F3", "A3", "C4"], "at": 4, "beats": 4}]}]}
//
// Unknown fields are errors, so a misspelt field never goes unnoticed.

#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "runtime/audio/sound_recipe.h"

namespace runtime {

// On bad data returns nothing and sets error to the field and the fault, such as
// `parts[1].envelope.sustain: must be a number from 0 to 1`. Writes no log line: the caller knows the file.
std::optional<SoundRecipe> soundRecipeFromJson(const nlohmann::json& json, std::string& error);

}  // namespace runtime
