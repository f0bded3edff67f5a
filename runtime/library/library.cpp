/*
 * Reads a library from JSON into timelines, artwork and sound recipes, and builds clips, shapes
 * and text fields from them on request. fromBytes parses the bytes and lets Parser fill an Impl
 * while it collects faults; a single fault discards the Impl, so later code can rely on what the
 * parser checked. create then goes through Impl::instantiate, which attaches a symbol's timeline
 * together with the Impl, whose makeInstance turns one span into a display object. Uses between
 * symbols are checked last, once the library and its includes have been read, because a symbol may
 * be used before it is defined.
 */
#include "runtime/library/library.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <utility>

#include <nlohmann/json.hpp>

#include "runtime/audio/sound_recipe_json_internal.h"
#include "runtime/audio/sound_synth.h"
#include "runtime/core/log.h"
#include "runtime/display/shape.h"
#include "runtime/library/path_data.h"
#include "runtime/text/text_field.h"

namespace runtime {

using Json = nlohmann::json;

namespace {

// Settings of one text placement. The values here are the defaults for keys the file leaves out,
// except that a box is required. Only the box's width and height are kept, because its corner
// moves the placement instead.
struct TextArt {
    double width = 100, height = 30;
    TextFormat format;
    bool multiline = false;
    bool input = false;
    std::string text;
};

// One drawing or one text, chosen by isText; the other member is then unused. Spans refer to it by
// its index in Impl::art, and placements with equal artwork share one entry.
struct Art {
    bool isText = false;
    Graphics graphics;
    TextArt text;
};

// Finds where JSON stops being JSON, for the message.
struct ErrorFinder : nlohmann::json_sax<Json> {
    std::size_t position = 0;
    std::string what;
    // Returning true keeps the parser going, so these handlers accept every value and the run ends
    // at the first syntax error.
    bool null() override { return true; }
    bool boolean(bool) override { return true; }
    bool number_integer(number_integer_t) override { return true; }
    bool number_unsigned(number_unsigned_t) override { return true; }
    bool number_float(number_float_t, const string_t&) override { return true; }
    bool string(string_t&) override { return true; }
    bool binary(binary_t&) override { return true; }
    bool start_object(std::size_t) override { return true; }
    bool key(string_t&) override { return true; }
    bool end_object() override { return true; }
    bool start_array(std::size_t) override { return true; }
    bool end_array() override { return true; }
    // Returning false stops the parser, so the position and token kept are those of the first
    // error.
    bool parse_error(std::size_t pos, const std::string& token, const nlohmann::detail::exception&) override {
        position = pos;
        what = token;
        return false;
    }
};

}  // namespace

// The data behind a Library, which also makes the instances for its timelines. It must be owned by
// a shared_ptr, as fromBytes does, or shared_from_this in instantiate would throw.
struct Library::Impl : InstanceSource, std::enable_shared_from_this<Library::Impl> {
    std::string fileName;
    std::map<std::string, std::shared_ptr<Timeline>, std::less<>> symbols;
    // Span::art holds indices into this list, so entries may be appended but not removed or
    // reordered.
    std::vector<Art> art;
    // A sound renders its samples the first time they are read, as it plays: a chapter loads without
    // synthesizing anything, and the recipe was checked at load, so rendering cannot fail later.
    struct Sound {
        SoundRecipe recipe;
        // Null until the sound is first asked for; Library::sound fills it.
        std::shared_ptr<const PcmSound> pcm;
    };
    std::map<std::string, Sound, std::less<>> sounds;
    ClassRegistry classes;

    // A name may be a bound class, a symbol or both. With both, the class's object gets the
    // symbol's timeline; a symbol alone becomes a plain MovieClip; a class alone gets a null
    // timeline. Null comes back when there is neither. The initial scripts are left to the caller.
    std::shared_ptr<MovieClip> instantiate(std::string_view name) const {
        auto symbol = symbols.find(name);
        auto clip = classes.make(name);
        if (!clip && symbol == symbols.end()) return nullptr;
        if (!clip) clip = std::make_shared<MovieClip>();
        clip->attachTimeline(symbol == symbols.end() ? nullptr : symbol->second, shared_from_this());
        return clip;
    }

    // A span that names a symbol becomes a clip, and its art index is then not looked at.
    // Otherwise the index picks a shape or a text field; -1, which means no art, and any index
    // past the list give null.
    std::shared_ptr<DisplayObject> makeInstance(const Span& span) const override {
        if (!span.symbol.empty()) return instantiate(span.symbol);
        if (span.art < 0 || span.art >= static_cast<int>(art.size())) return nullptr;
        const Art& a = art[span.art];
        if (!a.isText) {
            auto shape = std::make_shared<Shape>();
            shape->graphics() = a.graphics;
            return shape;
        }
        return makeField(a.text);
    }

    // Used for spans and for Library::textFields, so both give fields with the same settings. The
    // one multiline switch of the file turns on word wrap as well.
    static std::shared_ptr<TextField> makeField(const TextArt& text) {
        auto field = std::make_shared<TextField>();
        field->setBoxSize(text.width, text.height);
        field->setMultiline(text.multiline);
        field->setWordWrap(text.multiline);
        field->setType(text.input ? TextField::Type::Input : TextField::Type::Dynamic);
        field->setDefaultTextFormat(text.format);
        field->setText(text.text);
        return field;
    }
};

namespace {

// Reads one library file. Every fault is collected with where it is; the load fails when there is any.
class Parser {
  public:
    Parser(Library::Impl& lib, std::vector<std::string>& faults, const Library::IncludeReader& readInclude)
        : _lib(lib), _faults(faults), _readInclude(readInclude) {}

    // checkUses has to wait until the includes are read too, since a symbol may use one that is
    // defined later or in another file.
    void parse(const Json& root) {
        parseFile(root, true);
        checkUses();
    }

  private:
    // Serves the library itself and its included files. With mayInclude false, an "include" key
    // fails the first test and reaches the later branch that reports nesting. "format" is accepted
    // and its value is not looked at. A bad entry is reported and the loop moves on, so one load
    // lists as many faults as it can.
    void parseFile(const Json& root, bool mayInclude) {
        if (!root.is_object()) return fault("", "the file must hold one JSON object");
        for (auto& [key, value] : root.items()) {
            if (key == "include" && mayInclude) {
                parseIncludes(value);
            } else if (key == "symbols") {
                if (!value.is_object()) {
                    fault("", "field \"symbols\": must be an object of symbols by name");
                    continue;
                }
                for (auto& [name, symbol] : value.items()) parseSymbol(name, symbol);
            } else if (key == "sounds") {
                if (!value.is_object()) {
                    fault("", "field \"sounds\": must be an object of recipes by linkage name");
                    continue;
                }
                for (auto& [name, recipe] : value.items()) parseSound(name, recipe);
            } else if (key == "include") {
                fault("", "includes do not nest");
            } else if (key != "format") {
                fault("", "unknown field \"" + key + "\"");
            }
        }
    }

    // Takes relative paths made of letters, digits, "_", "-", "." and "/". "shapes/hat.json"
    // passes; "/hat.json", "../hat.json" and "my hat.json" do not, and neither does "a..b", since
    // two dots in a row are refused anywhere.
    static bool isInsideFolder(std::string_view path) {
        if (path.empty() || path.front() == '/' || path.find("..") != std::string_view::npos) return false;
        // The cast matters: isalnum is undefined for a negative char, which bytes above 127 can
        // be.
        for (char c : path)
            if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_' && c != '-' && c != '.' && c != '/')
                return false;
        return true;
    }

    void parseIncludes(const Json& list) {
        if (!list.is_array()) return fault("", "field \"include\": must be a list of file paths");
        for (auto& entry : list) {
            if (!entry.is_string()) {
                fault("", "field \"include\": every entry must be a file path");
                continue;
            }
            const std::string path = entry.get<std::string>();
            const std::string where = "include \"" + path + "\"";
            if (!isInsideFolder(path)) {
                fault(where, "not a path inside the library's folder");
                continue;
            }
            // The reader may be an empty function, and calling that would throw. The fault below
            // tells this case apart from a file that could not be read.
            std::optional<std::string> bytes = _readInclude ? _readInclude(path) : std::nullopt;
            if (!bytes) {
                fault(where, _readInclude ? "cannot be read" : "no folder to read it from");
                continue;
            }
            // The last two arguments turn exceptions off and allow comments. Bad JSON therefore
            // comes back as a discarded value, which must be tested before use.
            Json included = Json::parse(bytes->begin(), bytes->end(), nullptr, false, true);
            if (included.is_discarded()) {
                fault(where, "not JSON");
                continue;
            }
            // While the included file is parsed, fault() puts its name in front of each message.
            // The old value has to come back afterwards, or faults in the rest of the library
            // would be blamed on this include.
            std::string outer = std::exchange(_source, where);
            parseFile(included, false);
            _source = std::move(outer);
        }
    }

    // One placement as read from a single keyframe, before equal ones in successive keyframes are
    // joined into a span. identity is the text that decides whether two placements show the same
    // thing; where is kept for faults found only during the joining.
    struct Placement {
        std::string name;
        std::string symbol;
        int art = -1;
        std::string identity;
        bool takesInput = true;
        SpanKey key;
        std::string where;
    };
    // A note that one symbol places another. It is kept for checkUses because the used symbol may
    // not have been read yet.
    struct Use {
        std::string user, used, where;
    };

    // Joins the parts that are not empty with ": ". Inside an include, where "symbol \"hat\"" and
    // what "defined twice" give: include "a.json": symbol "hat": defined twice. Adding to this
    // list is what makes the load fail, and several callers compare its size before and after a
    // step to see whether the step went well.
    void fault(const std::string& where, const std::string& what) {
        std::string at = _source.empty() ? where : where.empty() ? _source : _source + ": " + where;
        _faults.push_back(at.empty() ? what : at + ": " + what);
    }

    static std::string field(const std::string& where, const std::string& name) {
        return where + ": field \"" + name + "\"";
    }

    // On a wrong type this reports the fault and leaves out as it was, so the caller's default
    // stands. boolean and text below keep the same rule.
    bool number(const Json& v, const std::string& where, const std::string& name, double& out) {
        if (!v.is_number()) {
            fault(field(where, name), "must be a number");
            return false;
        }
        out = v.get<double>();
        return true;
    }
    bool boolean(const Json& v, const std::string& where, const std::string& name, bool& out) {
        if (!v.is_boolean()) {
            fault(field(where, name), "must be true or false");
            return false;
        }
        out = v.get<bool>();
        return true;
    }
    bool text(const Json& v, const std::string& where, const std::string& name, std::string& out) {
        if (!v.is_string()) {
            fault(field(where, name), "must be a string");
            return false;
        }
        out = v.get<std::string>();
        return true;
    }
    // Reads a list of exactly count numbers. A count of 0 instead asks for x, y pairs: an even
    // number of values, six at least. On failure out may hold the numbers read before the bad one,
    // so callers use it only after true.
    bool numbers(const Json& v, const std::string& where, const std::string& name, std::size_t count,
                 std::vector<double>& out) {
        out.clear();
        bool ok = v.is_array() && (count == 0 ? v.size() >= 6 && v.size() % 2 == 0 : v.size() == count);
        if (ok)
            for (auto& n : v) {
                if (!n.is_number()) {
                    ok = false;
                    break;
                }
                out.push_back(n.get<double>());
            }
        if (!ok)
            fault(field(where, name), count == 0 ? "must be a list of x, y pairs (three points at least)"
                                                 : "must be a list of " + std::to_string(count) + " numbers");
        return ok;
    }
    // "#ff800080" gives rgb 0xff8000 and alpha 128 / 255, about 0.5; without the last two digits
    // alpha is 1. On failure neither output is written.
    bool colour(const Json& v, const std::string& where, const std::string& name, std::uint32_t& rgb,
                double& alpha) {
        std::string s = v.is_string() ? v.get<std::string>() : "";
        // Length and digits are settled here, so the from_chars calls below cannot fail and their
        // results are not tested.
        bool ok = (s.size() == 7 || s.size() == 9) && s[0] == '#' &&
                  s.find_first_not_of("0123456789abcdefABCDEF", 1) == std::string::npos;
        if (!ok) {
            fault(field(where, name), "must be a colour \"#rrggbb\" or \"#rrggbbaa\"");
            return false;
        }
        std::uint32_t a = 255;
        std::from_chars(s.data() + 1, s.data() + 7, rgb, 16);
        if (s.size() == 9) std::from_chars(s.data() + 7, s.data() + 9, a, 16);
        alpha = static_cast<double>(a) / 255.0;
        return true;
    }
    bool point(const Json& v, const std::string& where, const std::string& name, Point& p) {
        std::vector<double> xy;
        if (!numbers(v, where, name, 2, xy)) return false;
        p = {xy[0], xy[1]};
        return true;
    }
    // Takes whole numbers from 1 to 100000. A number written as 2.0 is refused, because the JSON
    // library stores it as floating point. The range is tested as long long before the value is
    // narrowed to int.
    bool frameNumber(const Json& v, const std::string& where, const std::string& name, int& out) {
        if (!v.is_number_integer() || v.get<long long>() < 1 || v.get<long long>() > 100000) {
            fault(field(where, name), "must be a frame number from 1");
            return false;
        }
        out = static_cast<int>(v.get<long long>());
        return true;
    }

    void parseSound(const std::string& name, const Json& recipe) {
        std::string error;
        auto parsed = soundRecipeFromJson(recipe, error);
        if (!parsed) return fault("sound \"" + name + "\"", error);
        // A JSON object holds a key once, so a name already present comes from another file,
        // either the library or one of its includes.
        if (_lib.sounds.count(name)) return fault("sound \"" + name + "\"", "defined twice");
        _lib.sounds[name] = {std::move(*parsed), nullptr};
    }

    // Builds one timeline in steps: read the symbol's fields, read the keyframes of each layer,
    // join placements that carry on from keyframe to keyframe into spans, then sort and store.
    // Most faults do not stop it, so that later parts are checked in the same load.
    void parseSymbol(const std::string& name, const Json& def) {
        std::string where = "symbol \"" + name + "\"";
        if (_lib.symbols.find(name) != _lib.symbols.end()) return fault(where, "defined twice");
        auto timeline = std::make_shared<Timeline>();
        // 0 means that no usable "frames" was given. lastFrame grows with each label, stop and
        // keyframe, and is the symbol's length in that case.
        int explicitFrames = 0;
        int lastFrame = 1;

        auto layerList = Json::array();
        if (def.is_array()) {
            // A bare list of placements is the short form for one layer with one keyframe. That
            // keyframe has no "frame", so it falls on frame 1, and the code below needs no second
            // case.
            layerList.push_back(Json::array({Json{{"place", def}}}));
        } else if (def.is_object()) {
            for (auto& [key, value] : def.items()) {
                if (key == "frames") {
                    frameNumber(value, where, key, explicitFrames);
                } else if (key == "labels") {
                    if (!value.is_object()) {
                        fault(field(where, key), "must be an object of frames by label");
                        continue;
                    }
                    for (auto& [label, frame] : value.items()) {
                        int f = 0;
                        if (!frameNumber(frame, where, "labels." + label, f)) continue;
                        timeline->labels.push_back({label, f});
                        lastFrame = std::max(lastFrame, f);
                    }
                } else if (key == "stops") {
                    if (!value.is_array()) {
                        fault(field(where, key), "must be a list of frame numbers");
                        continue;
                    }
                    for (auto& frame : value) {
                        int f = 0;
                        if (!frameNumber(frame, where, key, f)) continue;
                        timeline->stops.push_back(f);
                        lastFrame = std::max(lastFrame, f);
                    }
                } else if (key == "layers") {
                    if (!value.is_array())
                        fault(field(where, key), "must be a list of layers");
                    else
                        layerList = value;
                } else {
                    fault(where, "unknown field \"" + key + "\"");
                }
            }
        } else {
            return fault(where, "must be a list of placements or an object with layers");
        }

        // Keyframes per layer, then spans.
        struct Key {
            // One keyframe of a layer with the placements it shows.
            int frame;
            std::vector<Placement> placements;
        };
        std::vector<std::vector<Key>> allKeys;
        for (std::size_t li = 0; li < layerList.size(); ++li) {
            std::string lwhere = where + " layer " + std::to_string(li + 1);
            // A layer is either a plain list of keyframes or an object with "keys" and an optional
            // "name". The pointer ends up at the list in both cases.
            const Json* keys = &layerList[li];
            if (keys->is_object()) {
                for (auto& [key, value] : keys->items())
                    if (key != "name" && key != "keys") fault(lwhere, "unknown field \"" + key + "\"");
                auto n = keys->find("name");
                // The name is added to the text of later faults, as in: layer 2 ("hat"). A name
                // that is not a string is passed over.
                if (n != keys->end() && n->is_string()) lwhere += " (\"" + n->get<std::string>() + "\")";
                auto k = keys->find("keys");
                if (k == keys->end()) {
                    fault(lwhere, "field \"keys\" is missing");
                    continue;
                }
                keys = &*k;
            }
            if (!keys->is_array()) {
                fault(lwhere, "must be a list of keyframes");
                continue;
            }
            std::vector<Key> layer;
            for (std::size_t ki = 0; ki < keys->size(); ++ki) {
                const Json& kf = (*keys)[ki];
                std::string kwhere = lwhere + " keyframe " + std::to_string(ki + 1);
                if (!kf.is_object()) {
                    fault(kwhere, "must be an object with \"frame\" and \"place\"");
                    continue;
                }
                // The first keyframe of a layer may leave out its frame and then starts on frame
                // 1. The 0 for the others is a placeholder: they must give a frame or are dropped
                // below.
                Key key{ki == 0 ? 1 : 0, {}};
                bool hasFrame = false;
                for (auto& [k, value] : kf.items()) {
                    if (k == "frame") {
                        hasFrame = frameNumber(value, kwhere, k, key.frame);
                    } else if (k == "place") {
                        if (value.is_object()) {
                            parsePlacement(value, kwhere + " placement 1", key.placements);
                        } else if (value.is_array()) {
                            for (std::size_t pi = 0; pi < value.size(); ++pi)
                                parsePlacement(value[pi], kwhere + " placement " + std::to_string(pi + 1),
                                               key.placements);
                        } else {
                            fault(field(kwhere, k), "must be a placement or a list of placements");
                        }
                    } else {
                        fault(kwhere, "unknown field \"" + k + "\"");
                    }
                }
                if (!hasFrame && ki > 0) {
                    fault(kwhere, "field \"frame\" is missing");
                    continue;
                }
                // Frames must rise strictly. A span ends one frame before the keyframe that drops
                // it, so an equal or earlier frame would give a span that ends before it begins.
                // The comparison is with the last keyframe kept, not with one already rejected.
                if (!layer.empty() && key.frame <= layer.back().frame) {
                    fault(field(kwhere, "frame"), "must come after the previous keyframe's frame " +
                                                      std::to_string(layer.back().frame));
                    continue;
                }
                lastFrame = std::max(lastFrame, key.frame);
                // parsePlacement does not know the keyframe it works for, so the frame is stamped
                // on its keys here, before they are moved into the layer.
                for (auto& p : key.placements) p.key.frame = key.frame;
                layer.push_back(std::move(key));
            }
            allKeys.push_back(std::move(layer));
        }

        // This waits until all layers are read, since labels, stops and keyframes can each raise
        // lastFrame. With "frames" 10 and a label on frame 12 the symbol is refused.
        if (explicitFrames && explicitFrames < lastFrame)
            fault(field(where, "frames"), std::to_string(explicitFrames) + " is before frame " +
                                              std::to_string(lastFrame) + ", which the symbol uses");
        timeline->totalFrames = explicitFrames ? explicitFrames : lastFrame;

        // A span under construction, with what the finished Span does not carry: its layer and
        // slot for sorting, its identity for matching, and its place in the file for faults.
        struct Built {
            int layer, slot;
            Span span;
            std::string identity, where;
        };
        std::vector<Built> built;
        // Joins the placements of one layer across its keyframes. Say frames 1 and 10 both place
        // symbol "ball" under one name, at different x: that makes one span with two keys. If
        // frame 10 leaves the ball out, its span covers 1 to 9, and an empty placement list at
        // frame 10 ends every open span of the layer.
        for (std::size_t li = 0; li < allKeys.size(); ++li) {
            std::vector<std::size_t> open;  // indices into built, spans reaching the previous keyframe
            for (std::size_t ki = 0; ki < allKeys[li].size(); ++ki) {
                Key& key = allKeys[li][ki];
                // The spans this keyframe shows, which become open for the next one. They are held
                // as indices because built may move its elements as it grows.
                std::vector<std::size_t> next;
                // Marks open spans already carried on by this keyframe. Without it, two equal
                // placements in a keyframe would both extend the first span; with it they pair up
                // in order.
                std::vector<bool> taken(open.size(), false);
                for (std::size_t pi = 0; pi < key.placements.size(); ++pi) {
                    Placement& p = key.placements[pi];
                    bool continued = false;
                    for (std::size_t oi = 0; oi < open.size(); ++oi) {
                        Built& b = built[open[oi]];
                        // What is shown and the name must both match. A new position, alpha or
                        // rotation is just another key of the same span, while a changed fill or
                        // text starts a new one.
                        if (taken[oi] || b.identity != p.identity || b.span.name != p.name) continue;
                        taken[oi] = true;
                        b.span.keys.push_back(p.key);
                        next.push_back(open[oi]);
                        continued = true;
                        break;
                    }
                    if (continued) continue;
                    Span s;
                    s.first = key.frame;
                    // Not known yet. The end is set either by the first keyframe that drops the
                    // placement or after the layer's last keyframe.
                    s.last = -1;
                    s.name = p.name;
                    s.symbol = p.symbol;
                    s.art = p.art;
                    s.takesInput = p.takesInput;
                    s.keys.push_back(p.key);
                    built.push_back(
                        {static_cast<int>(li), static_cast<int>(pi), std::move(s), p.identity, p.where});
                    next.push_back(built.size() - 1);
                }
                // Open spans that this keyframe did not carry on end on the frame before it. A
                // tween on their last key has no key to run to, which is a fault.
                for (std::size_t oi = 0; oi < open.size(); ++oi) {
                    if (taken[oi]) continue;
                    Built& b = built[open[oi]];
                    b.span.last = key.frame - 1;
                    if (b.span.keys.back().tween)
                        fault(field(b.where, "tween"), "the keyframe at frame " + std::to_string(key.frame) +
                                                           " holds no placement like it to move to");
                }
                open = std::move(next);
            }
            // What the last keyframe shows stays to the end of the symbol, which can lie well past
            // that keyframe. That is why totalFrames had to be settled before this step.
            for (auto i : open) {
                Built& b = built[i];
                b.span.last = timeline->totalFrames;
                if (b.span.keys.back().tween)
                    fault(field(b.where, "tween"), "there is no later keyframe to move to");
            }
        }
        // Spans were made keyframe by keyframe; this orders them by layer and then by position in
        // the keyframe where each began. The sort is stable, so spans that share a layer and slot
        // stay in order of time.
        std::stable_sort(built.begin(), built.end(), [](const Built& a, const Built& b) {
            return a.layer != b.layer ? a.layer < b.layer : a.slot < b.slot;
        });
        for (auto& b : built) {
            // The use is recorded first, because the next line moves the span away.
            if (!b.span.symbol.empty()) _uses.push_back({name, b.span.symbol, b.where});
            timeline->spans.push_back(std::move(b.span));
        }
        // Labels arrive in the key order of the JSON object, not by frame. Sorting puts labels on
        // the same frame side by side, which the check below depends on.
        std::stable_sort(timeline->labels.begin(), timeline->labels.end(),
                         [](const FrameLabel& a, const FrameLabel& b) { return a.frame < b.frame; });
        for (std::size_t i = 1; i < timeline->labels.size(); ++i)
            if (timeline->labels[i].frame == timeline->labels[i - 1].frame)
                fault(field(where, "labels"), "\"" + timeline->labels[i - 1].name + "\" and \"" +
                                                  timeline->labels[i].name + "\" are both on frame " +
                                                  std::to_string(timeline->labels[i].frame));
        // Stored even when faults were found above. The load fails anyway, and checkUses then does
        // not also call the symbol unknown.
        _lib.symbols[name] = std::move(timeline);
    }

    // Reads one placement and adds it to out if it brought no fault. It divides the keys in two:
    // those that may change from keyframe to keyframe go into a SpanKey, and those that say what
    // is drawn go into artJson, from which the identity is made. where is a copy because the name
    // is appended to it.
    void parsePlacement(const Json& p, std::string where, std::vector<Placement>& out) {
        if (!p.is_object()) return fault(where, "must be an object");
        if (auto n = p.find("name"); n != p.end() && n->is_string())
            where += " (\"" + n->get<std::string>() + "\")";
        static const std::set<std::string> kinds = {"use",     "rect", "ellipse", "circle",
                                                    "polygon", "path", "text"};
        std::string kind;
        // Exactly one of these keys must be present, since it decides how the others are read.
        // Finding it takes a pass of its own, before any value is parsed.
        for (auto& [key, value] : p.items()) {
            if (!kinds.count(key)) continue;
            if (!kind.empty()) return fault(where, "has both \"" + kind + "\" and \"" + key + "\"; give one");
            kind = key;
        }
        if (kind.empty())
            return fault(where,
                         "needs one of \"use\", \"rect\", \"ellipse\", \"circle\", \"polygon\", "
                         "\"path\", \"text\"");

        Placement out1;
        out1.where = where;
        Json artJson = Json::object();
        // Comparing the fault count at the end shows whether anything below failed, without
        // following each result.
        std::size_t before = _faults.size();
        for (auto& [key, value] : p.items()) {
            auto& k = out1.key;
            if (key == "name")
                text(value, where, key, out1.name);
            else if (key == "x")
                number(value, where, key, k.x);
            else if (key == "y")
                number(value, where, key, k.y);
            else if (key == "scaleX")
                number(value, where, key, k.scaleX);
            else if (key == "scaleY")
                number(value, where, key, k.scaleY);
            else if (key == "scale") {
                // Object keys come sorted, so "scale" is read before "scaleX" and "scaleY". A
                // placement with "scale" 2 and "scaleX" 3 ends up with 3 across and 2 down.
                if (number(value, where, key, k.scaleX)) k.scaleY = k.scaleX;
            } else if (key == "rotation")
                number(value, where, key, k.rotation);
            else if (key == "alpha") {
                if (number(value, where, key, k.alpha) && (k.alpha < 0 || k.alpha > 1))
                    fault(field(where, key), "must be from 0 to 1");
            } else if (key == "visible")
                boolean(value, where, key, k.visible);
            else if (key == "tween")
                boolean(value, where, key, k.tween);
            else if (key == "noInput") {
                bool no = false;
                if (boolean(value, where, key, no)) out1.takesInput = !no;
            } else if (key == "use") {
                text(value, where, key, out1.symbol);
            } else {
                // Anything not handled above is collected here, misspelt keys included. They are
                // reported later: at once below for "use", otherwise by parseShape or parseText.
                artJson[key] = value;
            }
        }
        if (kind == "use") {
            for (auto& [key, value] : artJson.items()) fault(where, "unknown field \"" + key + "\"");
            out1.identity = "use:" + out1.symbol;
        } else {
            // The dump has its keys sorted, so two placements with the same art give the same text
            // whatever order they were written in. Values are compared as written, so "#FF0000"
            // and "#ff0000" count as different art.
            std::string identity = artJson.dump();
            auto found = _artIndex.find(identity);
            if (found != _artIndex.end()) {
                out1.art = found->second;
            } else {
                Art art;
                bool ok = kind == "text" ? parseText(artJson, where, art)
                                         : parseShape(kind, artJson, where, art.graphics);
                // Art that failed is neither stored nor indexed, so an equal placement elsewhere
                // is parsed again and reported at its own place.
                if (ok) {
                    out1.art = static_cast<int>(_lib.art.size());
                    _lib.art.push_back(std::move(art));
                    _artIndex[identity] = out1.art;
                }
            }
            // The prefixes keep a symbol name from ever matching the dump of a drawing.
            out1.identity = "art:" + identity;
            // A text field stands at its box's corner.
            if (auto box = artJson.find("box"); kind == "text" && box != artJson.end() && box->is_array() &&
                                                box->size() == 4 && (*box)[0].is_number() &&
                                                (*box)[1].is_number()) {
                out1.key.x += (*box)[0].get<double>();
                out1.key.y += (*box)[1].get<double>();
            }
        }
        if (_faults.size() == before) out.push_back(std::move(out1));
    }

    // Turns one drawing into Graphics commands. Fill and line style are set first and the geometry
    // follows, so the kind's own key is passed over in the loop and read afterwards. Returns false
    // if any fault was added on the way.
    bool parseShape(const std::string& kind, const Json& s, const std::string& where, Graphics& g) {
        std::size_t before = _faults.size();
        bool hasFill = false, hasStroke = false;
        Stroke stroke;
        stroke.thickness = 1;
        bool evenOdd = false;
        std::vector<double> v;
        const Json* radius = nullptr;
        for (auto& [key, value] : s.items()) {
            if (key == kind) continue;
            if (key == "fill") {
                hasFill = parseFill(value, where, g);
            } else if (key == "stroke") {
                // Kept back rather than applied at once, because the width arrives under a key of
                // its own. lineStyle is called after the loop, when both are known.
                hasStroke = colour(value, where, key, stroke.color, stroke.alpha);
            } else if (key == "strokeWidth") {
                if (number(value, where, key, stroke.thickness) && stroke.thickness <= 0)
                    fault(field(where, key), "must be above 0");
            } else if (key == "evenOdd") {
                boolean(value, where, key, evenOdd);
            } else if (key == "radius" && kind == "rect") {
                // Only a rect has corner radii; with another kind this key falls through to the
                // unknown ones. The value is read together with the rectangle.
                radius = &value;
            } else {
                fault(where, "unknown field \"" + key + "\"");
            }
        }
        // The count is compared so that a fill or stroke that failed to parse is not reported a
        // second time as missing.
        if (!hasFill && !hasStroke && _faults.size() == before)
            fault(where, "draws nothing: give it a \"fill\" or a \"stroke\"");
        if (hasStroke) g.lineStyle(stroke.thickness, stroke.color, stroke.alpha);
        if (evenOdd) g.setEvenOdd(true);
        // The key is there for certain: parsePlacement found kind among the placement's keys and
        // copied it into this object.
        const Json& d = *s.find(kind);
        if (kind == "rect") {
            if (!numbers(d, where, kind, 4, v)) return false;
            double rx = 0, ry = 0;
            if (radius) {
                std::vector<double> r;
                if (radius->is_number())
                    rx = ry = radius->get<double>();
                else if (numbers(*radius, where, "radius", 2, r))
                    rx = r[0], ry = r[1];
            }
            // The file gives corner radii and drawRoundRect is passed twice that: "radius" 5
            // becomes 10 and 10. A list of two sets the horizontal and vertical radius apart. With
            // both at 0 or below, a plain rectangle is drawn.
            if (rx > 0 || ry > 0)
                g.drawRoundRect(v[0], v[1], v[2], v[3], 2 * rx, 2 * ry);
            else
                g.drawRect(v[0], v[1], v[2], v[3]);
        } else if (kind == "ellipse") {
            if (!numbers(d, where, kind, 4, v)) return false;
            g.drawEllipse(v[0], v[1], v[2], v[3]);
        } else if (kind == "circle") {
            if (!numbers(d, where, kind, 3, v)) return false;
            g.drawCircle(v[0], v[1], v[2]);
        } else if (kind == "polygon") {
            // A count of 0 asks for pairs, so v has an even length of six or more and the loop
            // below leaves no value over.
            if (!numbers(d, where, kind, 0, v)) return false;
            std::vector<Point> pts;
            for (std::size_t i = 0; i + 1 < v.size(); i += 2) pts.push_back({v[i], v[i + 1]});
            g.drawPolygon(pts);
        } else if (kind == "path") {
            std::string data, error;
            if (!text(d, where, kind, data)) return false;
            if (!appendPathData(data, g, error)) fault(field(where, kind), error);
        }
        g.endFill();
        return _faults.size() == before;
    }

    // Reads a plain colour or a gradient and starts that fill on g. False means that no fill was
    // started and a fault was added.
    bool parseFill(const Json& f, const std::string& where, Graphics& g) {
        if (f.is_string()) {
            std::uint32_t rgb;
            double alpha;
            if (!colour(f, where, "fill", rgb, alpha)) return false;
            g.beginFill(rgb, alpha);
            return true;
        }
        if (!f.is_object()) {
            fault(field(where, "fill"), "must be a colour or a gradient object");
            return false;
        }
        bool linear = f.contains("linear"), radial = f.contains("radial");
        // Equal flags mean that both keys are there or neither is.
        if (linear == radial) {
            fault(field(where, "fill"), "a gradient needs one of \"linear\" or \"radial\"");
            return false;
        }
        std::string fw = where + " fill";
        std::vector<GradientStop> stops;
        Point from, to;
        double r = 0;
        bool ok = true, hasFrom = false, hasTo = false;
        // The two kinds share variables: "center" fills from, and hasTo records the radius of a
        // radial gradient. A key that belongs to the other kind, such as "radius" with "linear",
        // ends up as unknown.
        for (auto& [key, value] : f.items()) {
            if (key == "linear" || key == "radial") {
                // parseStops stands on the left so that it runs, and reports its faults, even when
                // ok is already false.
                ok = parseStops(value, fw, key, stops) && ok;
            } else if (key == "from" && linear) {
                hasFrom = point(value, fw, key, from);
            } else if (key == "to" && linear) {
                hasTo = point(value, fw, key, to);
            } else if (key == "center" && radial) {
                hasFrom = point(value, fw, key, from);
            } else if (key == "radius" && radial) {
                hasTo = number(value, fw, key, r);
            } else {
                fault(fw, "unknown field \"" + key + "\"");
                ok = false;
            }
        }
        if (!hasFrom || !hasTo) {
            fault(fw, linear ? "needs \"from\" and \"to\"" : "needs \"center\" and \"radius\"");
            return false;
        }
        // A radial gradient is passed on as two points, the centre and a point on the rim: centre
        // (50, 50) with radius 20 gives (70, 50).
        if (radial) to = {from.x + r, from.y};
        if (!ok) return false;
        g.beginGradientFill(linear ? Fill::Kind::Linear : Fill::Kind::Radial, std::move(stops), from, to);
        return true;
    }

    // Each entry is a colour or a pair of ratio and colour. The first bad entry ends the reading,
    // so the stops collected by then are of use only after true.
    bool parseStops(const Json& v, const std::string& where, const std::string& name,
                    std::vector<GradientStop>& stops) {
        if (!v.is_array() || v.size() < 2) {
            fault(field(where, name), "must list two colour stops or more");
            return false;
        }
        for (std::size_t i = 0; i < v.size(); ++i) {
            // Without a ratio of its own a stop is placed by its index: three colours get 0, 0.5
            // and 1. The size test above keeps the divisor from being 0.
            GradientStop stop{double(i) / double(v.size() - 1), 0, 1};
            const Json& s = v[i];
            std::string sn = name + "[" + std::to_string(i) + "]";
            if (s.is_array() && s.size() == 2 && s[0].is_number()) {
                stop.ratio = s[0].get<double>();
                if (!colour(s[1], where, sn, stop.color, stop.alpha)) return false;
            } else if (!colour(s, where, sn, stop.color, stop.alpha)) {
                return false;
            }
            stops.push_back(stop);
        }
        return true;
    }

    // Fills art from the text keys; a key left out keeps the default from TextArt. Returns false
    // if this call added a fault, and parsePlacement then drops the art.
    bool parseText(const Json& t, const std::string& where, Art& art) {
        std::size_t before = _faults.size();
        art.isText = true;
        TextArt& a = art.text;
        bool hasBox = false;
        for (auto& [k, value] : t.items()) {
            if (k == "text") {
                text(value, where, k, a.text);
            } else if (k == "box") {
                std::vector<double> b;
                // b[0] and b[1] are the corner, which parsePlacement adds to the position. Leaving
                // them out here is enough, as they still count in the identity.
                if (numbers(value, where, k, 4, b)) {
                    hasBox = true;
                    a.width = b[2];
                    a.height = b[3];
                }
            } else if (k == "font") {
                std::string f;
                if (text(value, where, k, f)) a.format.font = f;
            } else if (k == "size") {
                double s = 0;
                if (number(value, where, k, s)) a.format.size = s;
            } else if (k == "color") {
                std::uint32_t rgb;
                double alpha;
                if (colour(value, where, k, rgb, alpha)) a.format.color = rgb;
            } else if (k == "align") {
                std::string al;
                if (!text(value, where, k, al)) continue;
                if (al == "left")
                    a.format.align = TextAlign::Left;
                else if (al == "center")
                    a.format.align = TextAlign::Center;
                else if (al == "right")
                    a.format.align = TextAlign::Right;
                else
                    fault(field(where, k), "must be \"left\", \"center\" or \"right\"");
            } else if (k == "bold") {
                bool b = false;
                if (boolean(value, where, k, b)) a.format.bold = b;
            } else if (k == "multiline") {
                boolean(value, where, k, a.multiline);
            } else if (k == "input") {
                boolean(value, where, k, a.input);
            } else {
                fault(where, "unknown field \"" + k + "\"");
            }
        }
        // A box that was present but malformed has already been reported, so it is called missing
        // only when nothing else went wrong.
        if (!hasBox && _faults.size() == before) fault(where, "field \"box\" is missing");
        return _faults.size() == before;
    }

    // Every used symbol exists, and no symbol contains itself (its instances would never finish building).
    void checkUses() {
        for (auto& u : _uses)
            if (!_lib.symbols.count(u.used))
                fault(field(u.where, "use"), "unknown symbol \"" + u.used + "\"");
        // Walks the uses depth first. Meeting a symbol that is still being visited means that the
        // chain leads back to it; a finished symbol needs no second visit even if many others use
        // it.
        std::map<std::string, int> state;  // 1 visiting, 2 done
        std::vector<std::string> chain;
        std::function<void(const std::string&)> visit = [&](const std::string& s) {
            state[s] = 1;
            chain.push_back(s);
            auto it = _lib.symbols.find(s);
            if (it != _lib.symbols.end())
                for (auto& span : it->second->spans) {
                    // Symbols that do not exist were reported above and have no spans to follow.
                    if (span.symbol.empty() || !_lib.symbols.count(span.symbol)) continue;
                    int st = state[span.symbol];
                    if (st == 1) {
                        std::string path;
                        // The chain may begin with symbols outside the loop, so the message starts
                        // at the repeated one. If "menu" uses "a", "a" uses "b" and "b" uses "a",
                        // it reads: a > b > a.
                        auto from = std::find(chain.begin(), chain.end(), span.symbol);
                        for (auto c = from; c != chain.end(); ++c) path += *c + " > ";
                        fault("symbol \"" + span.symbol + "\"", "contains itself: " + path + span.symbol);
                    } else if (st == 0) {
                        visit(span.symbol);
                    }
                }
            chain.pop_back();
            state[s] = 2;
        };
        // Each symbol is tried as a start, because a loop may not be reachable from any other
        // symbol. Those already finished are skipped.
        for (auto& [name, timeline] : _lib.symbols)
            if (state[name] == 0) visit(name);
    }

    Library::Impl& _lib;
    std::vector<std::string>& _faults;
    std::vector<Use> _uses;
    // From the dump of a drawing to its index in Impl::art. One Parser reads the library and its
    // includes, so equal art is shared across symbols and files.
    std::map<std::string, int> _artIndex;
    // The three references belong to fromBytes, so a Parser must not outlive that call.
    const Library::IncludeReader& _readInclude;
    // The included file being read; empty for the library itself.
    std::string _source;
};

}  // namespace

Library::IncludeReader Library::folderReader(std::filesystem::path folder) {
    // The folder is moved into the function, so the reader does not depend on the caller's path
    // object. The path is joined as given; parseIncludes applies isInsideFolder before it asks. An
    // empty file gives an empty string, not nullopt, and is then reported as not being JSON.
    return [folder = std::move(folder)](std::string_view path) -> std::optional<std::string> {
        std::ifstream in(folder / std::string(path), std::ios::binary);
        if (!in) return std::nullopt;
        std::stringstream bytes;
        bytes << in.rdbuf();
        if (in.bad()) return std::nullopt;
        return bytes.str();
    };
}

// Returns a library only if there was no fault at all. errors may be null; when given, faults are
// appended to it and what it held before stays.
std::optional<Library> Library::fromBytes(std::string_view bytes, std::string_view fileName,
                                          std::vector<std::string>* errors,
                                          const IncludeReader& readInclude) {
    auto impl = std::make_shared<Impl>();
    impl->fileName = fileName;
    std::vector<std::string> faults;
    Json root = Json::parse(bytes.begin(), bytes.end(), nullptr, false, true);
    if (root.is_discarded()) {
        // The parse above only tells that the text is bad. It is run a second time, with the
        // handlers of ErrorFinder, just to learn at which byte, so a good file is parsed once.
        ErrorFinder finder;
        Json::sax_parse(bytes.begin(), bytes.end(), &finder, nlohmann::json::input_format_t::json, true,
                        true);
        faults.push_back("not JSON at byte " + std::to_string(finder.position) +
                         (finder.what.empty() ? "" : " (" + finder.what + ")"));
    } else {
        Parser(*impl, faults, readInclude).parse(root);
    }
    if (faults.empty()) return Library(std::move(impl));
    // This limits the log, not the errors list. With 45 faults the log gets 40 lines and one that
    // counts the other 5, while errors gets all 45.
    const std::size_t MAX_LINES = 40;
    for (std::size_t i = 0; i < faults.size() && i < MAX_LINES; ++i) {
        std::string line = "library: " + std::string(fileName) + ": " + faults[i] + "; library not loaded";
        log(line);
        if (errors) errors->push_back(faults[i]);
    }
    if (faults.size() > MAX_LINES) {
        log("library: " + std::string(fileName) + ": " + std::to_string(faults.size() - MAX_LINES) +
            " more faults; library not loaded");
        if (errors)
            for (std::size_t i = MAX_LINES; i < faults.size(); ++i) errors->push_back(faults[i]);
    }
    return std::nullopt;
}

const std::string& Library::fileName() const {
    return _impl->fileName;
}

// The registry is asked each time a clip is made, so a binding affects clips made after it and
// leaves existing ones alone. A symbol's "use" must still name a symbol of the library, since
// checkUses runs before a class can be bound.
ClassRegistry& Library::classes() {
    return _impl->classes;
}

// Makes a clip and runs its initial scripts. instantiate does not run them, so a clip made for a
// span does not get that call here.
std::shared_ptr<MovieClip> Library::create(std::string_view name) const {
    auto clip = _impl->instantiate(name);
    if (!clip) {
        log("library: " + _impl->fileName + ": create \"" + std::string(name) +
            "\": no such symbol or class; made nothing");
        return nullptr;
    }
    clip->runInitialScripts();
    return clip;
}

bool Library::hasSymbol(std::string_view name) const {
    return _impl->symbols.find(name) != _impl->symbols.end();
}

// The names come sorted, being the keys of a std::map, not in the order of the file.
std::vector<std::string> Library::symbolNames() const {
    std::vector<std::string> names;
    for (auto& [name, t] : _impl->symbols) names.push_back(name);
    return names;
}

// Makes new fields on each call, one for each distinct text in the art list. Placements that share
// their text settings give a single field, and no position is set.
std::vector<std::shared_ptr<TextField>> Library::textFields() const {
    std::vector<std::shared_ptr<TextField>> fields;
    for (const Art& a : _impl->art)
        if (a.isText) fields.push_back(Impl::makeField(a.text));
    return fields;
}

// Null for an unknown name. The timeline is shared with the library, hence const for the caller.
std::shared_ptr<const Timeline> Library::timeline(std::string_view symbol) const {
    auto it = _impl->symbols.find(symbol);
    return it == _impl->symbols.end() ? nullptr : it->second;
}

// The first request wraps the recipe and keeps the result, so later requests return the same
// PcmSound. Null means that the library has no sound of that name.
std::shared_ptr<const PcmSound> Library::sound(std::string_view linkageName) const {
    auto it = _impl->sounds.find(linkageName);
    if (it == _impl->sounds.end()) return nullptr;
    auto& sound = it->second;
    if (!sound.pcm) sound.pcm = std::make_shared<const PcmSound>(synthesizeWhenRead(sound.recipe));
    return sound.pcm;
}

std::vector<std::string> Library::soundNames() const {
    std::vector<std::string> names;
    for (auto& [name, s] : _impl->sounds) names.push_back(name);
    return names;
}

}  // namespace runtime
