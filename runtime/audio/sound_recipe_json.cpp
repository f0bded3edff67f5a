/*
 * Turns parsed JSON into a sound recipe and stops at the first problem, with a message that names
 * the place, such as parts[2].notes[0].pitch. A Reader wraps one JSON object; its checks return
 * false once they have written the error, so callers chain them and leave at the first failure.
 * Nested readers write to the same error string. Optional fields that are absent keep the defaults
 * of the recipe structs, and unknown fields are errors, so a misspelled name does not pass as a
 * default.
 */
#include "runtime/audio/sound_recipe_json_internal.h"

#include <cmath>
#include <cstdio>
#include <initializer_list>
#include <string_view>

#include <nlohmann/json.hpp>

#include "runtime/audio/sound_synth.h"

namespace runtime {
namespace {

using nlohmann::json;

// These limits are checked on the list's size before any element is read.
constexpr std::size_t MAX_PARTS = 64;
constexpr std::size_t MAX_NOTES = 4096;
constexpr std::size_t MAX_PITCHES = 16;

std::string formatNumber(double v) {
    char buf[32];
    // Six significant digits without trailing zeros, so 30000 and 0.5 appear as written; 32 bytes
    // hold any double in this form.
    std::snprintf(buf, sizeof buf, "%g", v);
    return buf;
}

// Holds the test and the wording of its error together, so the message states the same bounds that
// are checked. LENGTH_MS, for one, reads "must be a number above 0 and at most 30000".
struct Range {
    double min;
    double max;
    bool aboveMin = false;  // the minimum itself is not allowed

    std::string describe(bool whole) const {
        std::string kind = whole ? "a whole number" : "a number";
        if (aboveMin)
            return "must be " + kind + " above " + formatNumber(min) + " and at most " + formatNumber(max);
        return "must be " + kind + " from " + formatNumber(min) + " to " + formatNumber(max);
    }
    // NaN fails the comparisons and so lies outside every range.
    bool contains(double v) const { return (aboveMin ? v > min : v >= min) && v <= max; }
};

// Walks one object, naming fields by their path for errors.
class Reader {
  public:
    // Keeps references to the object and the error string; both must outlive the reader.
    Reader(const json& object, std::string path, std::string& error)
        : _object(object), _path(std::move(path)), _error(error) {}

    std::string field(std::string_view key) const {
        // Without a path the key stands alone, so a message says "gain" and not ".gain".
        return _path.empty() ? std::string(key) : _path + "." + std::string(key);
    }

    // The false result lets a caller record the error and leave in one return statement.
    bool fail(const std::string& where, const std::string& what) {
        _error = where + ": " + what;
        return false;
    }

    // Points into the JSON document, or is null when the key is absent. A key whose value is JSON
    // null is found, and then fails the type checks of its reader.
    const json* find(std::string_view key) const {
        auto it = _object.find(key);
        return it == _object.end() ? nullptr : &*it;
    }

    bool onlyKeys(std::initializer_list<std::string_view> allowed) {
        for (auto it = _object.begin(); it != _object.end(); ++it) {
            bool known = false;
            for (auto k : allowed) known = known || it.key() == k;
            if (!known) return fail(field(it.key()), "unknown field");
        }
        return true;
    }

    bool number(std::string_view key, Range range, double& out, bool required = false) {
        const json* v = find(key);
        // An absent optional field succeeds and leaves out alone, so the caller sets the default
        // beforehand.
        if (!v) return required ? fail(field(key), "missing; " + range.describe(false)) : true;
        if (!v->is_number() || !range.contains(v->get<double>()))
            return fail(field(key), range.describe(false));
        out = v->get<double>();
        return true;
    }

    template <class Int>
    bool whole(std::string_view key, Range range, Int& out) {
        const json* v = find(key);
        if (!v) return true;
        // Goes by the value and not by the JSON type: 3.0 is accepted as 3, and 2.5 is refused.
        // The range is checked before the cast below because converting a double that does not fit
        // the integer type is undefined.
        if (!v->is_number() || !range.contains(v->get<double>()) ||
            std::floor(v->get<double>()) != v->get<double>())
            return fail(field(key), range.describe(true));
        out = static_cast<Int>(v->get<double>());
        return true;
    }

    bool waveform(Waveform& out) {
        const json* v = find("waveform");
        if (!v) return true;
        static constexpr std::pair<std::string_view, Waveform> names[] = {{"sine", Waveform::Sine},
                                                                          {"square", Waveform::Square},
                                                                          {"triangle", Waveform::Triangle},
                                                                          {"saw", Waveform::Saw}};
        if (v->is_string()) {
            for (auto [name, w] : names) {
                if (v->get_ref<const std::string&>() == name) {
                    out = w;
                    return true;
                }
            }
        }
        return fail(field("waveform"), "must be \"sine\", \"square\", \"triangle\" or \"saw\"");
    }

    const json& object() const { return _object; }
    const std::string& path() const { return _path; }
    std::string& error() { return _error; }

  private:
    const json& _object;
    std::string _path;
    std::string& _error;
};

constexpr Range PITCH_HZ{20, 20000};
constexpr Range GAIN{0, 4};
constexpr Range TIME_MS{0, MAX_SOUND_MS};
// Also used for everyMs, where a written 0 is refused; repeats run back to back when the field is
// left out.
constexpr Range LENGTH_MS{0, MAX_SOUND_MS, true};
constexpr Range RATE_HZ{0, 100};
constexpr Range FRACTION{0, 1};
constexpr Range SLIDE{0.01, 100};
constexpr Range BEATS{0, 10000};
// Serves loopBeats too, so a sequence that ends after its last note leaves that field out.
constexpr Range LENGTH_BEATS{0, 10000, true};

// "A4" is 440 Hz; a sharp or flat follows the letter; octaves run from -1 to 9.
std::optional<double> noteFrequency(std::string_view name) {
    // Semitones above C, as octave numbers change at C: A is 9 and B is 11 in the same octave.
    static constexpr int SEMITONES[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    if (name.empty()) return std::nullopt;
    char letter = name[0];
    // Lower case works as well. A "b" in first place is the note B, and only after a letter does
    // it mean flat, so "bb3" is B flat 3.
    if (letter >= 'a' && letter <= 'g') letter = static_cast<char>(letter - 'a' + 'A');
    if (letter < 'A' || letter > 'G') return std::nullopt;
    int semitone = SEMITONES[letter - 'A'];
    std::size_t i = 1;
    // At most one accidental is taken, and i moves past it. The semitone may leave 0..11, which
    // the sum below absorbs: "Cb4" gives 60 - 1 = 59, the same as "B3".
    if (i < name.size() && (name[i] == '#' || name[i] == 'b')) semitone += name[i++] == '#' ? 1 : -1;
    bool negative = i < name.size() && name[i] == '-';
    if (negative) ++i;
    // Exactly one digit must be left, which turns away "A" and "A10". The length is tested first
    // so that name[i] exists when it is read.
    if (i + 1 != name.size() || name[i] < '0' || name[i] > '9') return std::nullopt;
    int octave = (name[i] - '0') * (negative ? -1 : 1);
    // Of the negative octaves only -1 is valid; "C-2" and "C-0" both end here.
    if (negative && octave != -1) return std::nullopt;
    // MIDI note number: A4 is (4 + 1) * 12 + 9 = 69, which gives 440 Hz below, and C#5 is 72 + 1 =
    // 73, four semitones higher at about 554.4 Hz.
    int midi = (octave + 1) * 12 + semitone;
    return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

bool readPitch(const json& v, const std::string& where, double& out, std::string& error) {
    // A number outside the range falls through to the common message at the end, as a name that
    // cannot be read does.
    if (v.is_number() && PITCH_HZ.contains(v.get<double>())) {
        out = v.get<double>();
        return true;
    }
    if (v.is_string()) {
        if (auto f = noteFrequency(v.get_ref<const std::string&>())) {
            out = *f;
            return true;
        }
    }
    error = where + ": must be a frequency from 20 to 20000 Hz or a note name such as \"A4\" or \"C#5\"";
    return false;
}

bool readPitchList(const json& v, const std::string& where, std::vector<double>& out, std::string& error) {
    if (!v.is_array() || v.empty() || v.size() > MAX_PITCHES) {
        error = where + ": must be a list of 1 to " + std::to_string(MAX_PITCHES) + " pitches";
        return false;
    }
    for (std::size_t i = 0; i < v.size(); ++i) {
        double f = 0;
        if (!readPitch(v[i], where + "[" + std::to_string(i) + "]", f, error)) return false;
        // Appends to what out holds, so callers pass an empty list. After a failure the earlier
        // pitches stay in it, and the callers give up the whole part.
        out.push_back(f);
    }
    return true;
}

bool readEnvelope(Reader& part, Envelope& env) {
    const json* v = part.find("envelope");
    if (!v) return true;
    if (!v->is_object()) return part.fail(part.field("envelope"), "must be an object");
    // Borrows the part's error string, so a bad envelope field is reported through the part, with
    // a path such as parts[0].envelope.sustain.
    Reader r(*v, part.field("envelope"), part.error());
    return r.onlyKeys({"attackMs", "decayMs", "sustain", "releaseMs"}) &&
           r.number("attackMs", TIME_MS, env.attackMs) && r.number("decayMs", TIME_MS, env.decayMs) &&
           r.number("sustain", FRACTION, env.sustain) && r.number("releaseMs", TIME_MS, env.releaseMs);
}

bool readNotes(Reader& part, SoundPart& out) {
    const json* v = part.find("notes");
    if (!v || !v->is_array() || v->empty() || v->size() > MAX_NOTES)
        return part.fail(part.field("notes"),
                         "must be a list of 1 to " + std::to_string(MAX_NOTES) + " notes");
    // The beat where a note without "at" begins, which is the end of the note before it. Lengths
    // of 1, 0.5 and 2 start at beats 0, 1 and 1.5; a note placed at beat 4 moves those after it
    // along.
    double next = 0;
    for (std::size_t i = 0; i < v->size(); ++i) {
        std::string where = part.field("notes") + "[" + std::to_string(i) + "]";
        const json& n = (*v)[i];
        if (!n.is_object()) return part.fail(where, "must be an object");
        Reader r(n, where, part.error());
        SequenceNote note;
        // Set before the fields are read, since number() leaves it as it is when "at" is absent.
        note.atBeat = next;
        if (!r.onlyKeys({"pitch", "at", "beats", "gain"}) || !r.number("at", BEATS, note.atBeat) ||
            !r.number("beats", LENGTH_BEATS, note.beats) || !r.number("gain", GAIN, note.gain))
            return false;
        const json* pitch = r.find("pitch");
        if (!pitch) return part.fail(r.field("pitch"), "missing");
        if (pitch->is_array()) {
            if (!readPitchList(*pitch, r.field("pitch"), note.frequencies, part.error())) return false;
        } else {
            double f = 0;
            if (!readPitch(*pitch, r.field("pitch"), f, part.error())) return false;
            note.frequencies.push_back(f);
        }
        next = note.atBeat + note.beats;
        out.notes.push_back(std::move(note));
    }
    // Relies on loopBeats having been read already. With a loop of 8 beats, a note at 7.5 that
    // lasts 1 ends at 8.5 and is refused, while one that ends exactly at 8 fits. Without a loop
    // length there is nothing to check.
    if (out.loopBeats > 0) {
        for (std::size_t i = 0; i < out.notes.size(); ++i) {
            double end = out.notes[i].atBeat + out.notes[i].beats;
            if (end > out.loopBeats)
                return part.fail(
                    part.field("notes") + "[" + std::to_string(i) + "]",
                    "ends at beat " + formatNumber(end) + ", past loopBeats " + formatNumber(out.loopBeats));
        }
    }
    return true;
}

bool readPart(const json& v, const std::string& path, SoundPart& out, std::string& error) {
    if (!v.is_object()) {
        error = path + ": must be an object";
        return false;
    }
    Reader r(v, path, error);
    // Read ahead of everything else, because the kind decides which fields are allowed. A kind
    // that is missing or not a string matches none of the names and gets the error of the last
    // branch.
    const json* kind = r.find("kind");
    std::string_view k =
        kind && kind->is_string() ? std::string_view(kind->get_ref<const std::string&>()) : "";
    if (k == "tone") {
        out.kind = PartKind::Tone;
        if (!r.onlyKeys({"kind", "startMs", "gain", "envelope", "repeat", "everyMs", "pulseHz", "pulseDepth",
                         "pitch", "durationMs", "waveform", "slide", "vibratoHz", "vibratoDepth"}))
            return false;
    } else if (k == "chord") {
        out.kind = PartKind::Chord;
        if (!r.onlyKeys({"kind", "startMs", "gain", "envelope", "repeat", "everyMs", "pulseHz", "pulseDepth",
                         "pitches", "durationMs", "waveform", "slide", "vibratoHz", "vibratoDepth"}))
            return false;
    } else if (k == "noise") {
        out.kind = PartKind::Noise;
        if (!r.onlyKeys({"kind", "startMs", "gain", "envelope", "repeat", "everyMs", "pulseHz", "pulseDepth",
                         "durationMs", "lowpassHz", "slide", "seed"}))
            return false;
    } else if (k == "sequence") {
        out.kind = PartKind::Sequence;
        if (!r.onlyKeys({"kind", "startMs", "gain", "envelope", "repeat", "everyMs", "pulseHz", "pulseDepth",
                         "tempo", "notes", "loopBeats", "waveform", "slide", "vibratoHz", "vibratoDepth"}))
            return false;
    } else {
        return r.fail(r.field("kind"), "must be \"tone\", \"chord\", \"noise\" or \"sequence\"");
    }

    // Reads the shared fields without regard to the kind: one that does not belong, such as
    // waveform on noise, was turned away by onlyKeys above, and an absent one keeps its default.
    if (!r.number("startMs", TIME_MS, out.startMs) || !r.number("gain", GAIN, out.gain) ||
        !readEnvelope(r, out.envelope) || !r.whole("repeat", Range{1, 1000}, out.repeat) ||
        !r.number("everyMs", LENGTH_MS, out.everyMs) || !r.number("pulseHz", RATE_HZ, out.pulseHz) ||
        !r.number("pulseDepth", FRACTION, out.pulseDepth) || !r.number("slide", SLIDE, out.slide) ||
        !r.waveform(out.waveform) || !r.number("vibratoHz", RATE_HZ, out.vibratoHz) ||
        !r.number("vibratoDepth", FRACTION, out.vibratoDepth))
        return false;

    // Handles what differs by kind, above all the fields that must be present, such as a pitch and
    // a length for a tone.
    switch (out.kind) {
        case PartKind::Tone: {
            const json* pitch = r.find("pitch");
            if (!pitch) return r.fail(r.field("pitch"), "missing");
            double f = 0;
            if (!readPitch(*pitch, r.field("pitch"), f, error)) return false;
            out.frequencies.push_back(f);
            if (!r.number("durationMs", LENGTH_MS, out.durationMs, true)) return false;
            break;
        }
        case PartKind::Chord: {
            const json* pitches = r.find("pitches");
            if (!pitches) return r.fail(r.field("pitches"), "missing");
            if (!readPitchList(*pitches, r.field("pitches"), out.frequencies, error)) return false;
            if (!r.number("durationMs", LENGTH_MS, out.durationMs, true)) return false;
            break;
        }
        // Leaving lowpassHz out is the way to get white noise, as a written value must be at least
        // 20. The seed's upper bound is the largest 32-bit unsigned value, so the cast in whole()
        // fits.
        case PartKind::Noise:
            if (!r.number("durationMs", LENGTH_MS, out.durationMs, true) ||
                !r.number("lowpassHz", PITCH_HZ, out.lowpassHz) ||
                !r.whole("seed", Range{0, 4294967295.0}, out.seed))
                return false;
            break;
        case PartKind::Sequence:
            // loopBeats comes before the notes because readNotes checks their ends against it.
            if (!r.number("tempo", Range{20, 600}, out.tempoBpm, true) ||
                !r.number("loopBeats", LENGTH_BEATS, out.loopBeats) || !readNotes(r, out))
                return false;
            break;
    }

    // Done last, when the part is completely filled in. Fields that are each within range can
    // still add up to too long a part; one that ends at exactly 30000 ms passes.
    double end = partEndMs(out);
    if (end > MAX_SOUND_MS)
        return r.fail(path, "ends at " + formatNumber(end) + " ms, past the longest sound of " +
                                formatNumber(MAX_SOUND_MS) + " ms");
    return true;
}

}  // namespace

// All or nothing: one bad part discards the recipe and returns nullopt with error set. On success
// error is left untouched, so the result and not the string tells the outcome.
std::optional<SoundRecipe> soundRecipeFromJson(const json& root, std::string& error) {
    if (!root.is_object()) {
        error = "recipe: must be an object";
        return std::nullopt;
    }
    Reader r(root, "", error);
    SoundRecipe recipe;
    if (!r.onlyKeys({"parts", "gain"}) || !r.number("gain", GAIN, recipe.gain)) return std::nullopt;
    const json* parts = r.find("parts");
    if (!parts || !parts->is_array() || parts->empty() || parts->size() > MAX_PARTS) {
        error = "parts: must be a list of 1 to " + std::to_string(MAX_PARTS) + " parts";
        return std::nullopt;
    }
    for (std::size_t i = 0; i < parts->size(); ++i) {
        // A fresh part for each entry, so defaults apply anew and nothing carries over from the
        // one before.
        SoundPart part;
        if (!readPart((*parts)[i], "parts[" + std::to_string(i) + "]", part, error)) return std::nullopt;
        recipe.parts.push_back(std::move(part));
    }
    return recipe;
}

}  // namespace runtime
