#pragma once

// A library file (".rlib", in assets/: one per game module, named after the module, and hub.rlib) holds a
// module's art and sounds as JSON written by hand; "//" and "/* */" comments are allowed. The shipped ones
// are kept in the layout tools/rlib_format writes (a placement per line), which the tests check.
//
//   {
//     "symbols": {
//       "Star": [{"polygon": [0,-20, 6,-6, 20,-6, 9,3, 13,18, 0,9, -13,18, -9,3, -20,-6, -6,-6],
//                 "fill": "#ffd23f", "stroke": "#7a5c00", "strokeWidth": 2}],
//       "Prank_0_1": {
//         "frames": 40,                       // optional: the last keyframe, label or stop otherwise
//         "labels": {"event1_over": 30},      // label: frame
//         "stops": [1, 40],                   // frames that stop the clip on entry (art-only clips)
//         "layers": [                         // bottom first
//           [{"frame": 1, "place": {"use": "Room"}}],
//           {"name": "ball", "keys": [
//             {"frame": 1, "place": {"use": "Star", "name": "ball_mc", "x": 100, "y": 300, "tween": true}},
//             {"frame": 30, "place": {"use": "Star", "name": "ball_mc", "x": 900, "y": 300, "rotation":
//             360}},
//             {"frame": 35}                   // a blank keyframe ends the span
//           ]}
//         ]
//       }
//     },
//     "sounds": {"laugh_0": {"parts": [{"kind": "tone", "pitch": "A4", "durationMs": 300}]}}
//   }
//
// Symbols. A symbol is a list of placements (one frame, one layer) or an object with "frames", "labels",
// "stops" and "layers". A layer is a list of keyframes, or {"name", "keys"}. A keyframe has "frame" (1 for
// the first when left out; later ones need it, rising) and "place": one placement or a list, bottom first;
// a keyframe without "place" is blank. A keyframe lasts until the layer's next keyframe or the last frame.
// A placement in a keyframe continues the span of a placement of the layer's previous keyframe with the
// same content and the same name (the same live instance); otherwise it begins a new span.
//
// Placements. Exactly one content field: "use" (a symbol, by name), a shape or a text field. Every
// placement may have "name" (the instance name), "x", "y", "scaleX", "scaleY" (negative mirrors), "scale"
// (both), "rotation" (degrees; tweened as written, so 360 is a full turn), "alpha" (0..1), "visible",
// "noInput" (true: takes no touches, they go to what lies beneath) and "tween" (true: moves linearly to the
// same placement in the layer's next keyframe).
//
// Shapes, in the placement's coordinates: "rect": [x, y, w, h] (with "radius": r or [rx, ry] for round
// corners), "ellipse": [x, y, w, h], "circle": [cx, cy, r], "polygon": [x1, y1, x2, y2, ...], "path": SVG
// path data with M L H V C Q Z, absolute (upper case) and relative (lower case). Styles: "fill" is
// "#rrggbb" (or "#rrggbbaa"), {"linear": stops, "from": [x, y], "to": [x, y]} or {"radial": stops,
// "center": [x, y], "radius": r}, where stops are colours spread evenly or [ratio, colour] pairs; "stroke" a
// colour with "strokeWidth" (default 1); "evenOdd": true for holes. A shape needs a fill or a stroke.
//
// Text fields: "text" (the initial text, "\n" breaks lines), "box": [x, y, w, h] (required), "font",
// "size", "color", "align" ("left", "center", "right"), "bold", "multiline", "input" (takes typed text).
//
// Sounds: linkage name to synthesis recipe (runtime/audio's recipe format), checked at load and rendered to
// PCM when first played.
//
// Includes: "include": ["timeline_shell/Kelbrin_shell.json"] loads art shared by several libraries once
// instead of copying it. Each path is relative to the library's folder, inside it (letters, digits, "_",
// "-", "." and "/", no ".." and no leading "/"), and names a file that holds "symbols" and "sounds" only;
// includes do not nest. A name defined in two of the files is a fault, and uses may cross files.
//
// Any malformed or unknown field, a use of an unknown symbol, a symbol that contains itself or a tween
// without a matching next keyframe fails the whole load: one log line per fault naming the file, the
// symbol, where in it and the field, and fromBytes returns nothing.

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/audio/pcm_sound.h"
#include "runtime/library/class_registry.h"
#include "runtime/timeline/movie_clip.h"
#include "runtime/timeline/timeline.h"

namespace runtime {

class TextField;

// A loaded library file. A handle: copies share the symbols, the sounds and the class registry, and every
// instance made from it keeps what it needs alive.
class Library {
  public:
    // The bytes of an included file by its path relative to the library's folder; nothing when it cannot
    // be read.
    using IncludeReader = std::function<std::optional<std::string>(std::string_view path)>;
    // fileName is for messages only. Faults are logged and, when errors is given, also appended there.
    // Without a reader a library that includes anything fails to load.
    static std::optional<Library> fromBytes(std::string_view bytes, std::string_view fileName,
                                            std::vector<std::string>* errors = nullptr,
                                            const IncludeReader& readInclude = {});
    // A reader of the files in a folder.
    static IncludeReader folderReader(std::filesystem::path folder);

    const std::string& fileName() const;
    // The classes bound to this library's symbols; bind them before creating anything.
    ClassRegistry& classes();

    // A new instance of the symbol or bound class (a class with no symbol gets an empty timeline). Frame
    // 1's children are built, the class's timelineReady() has run and so have frame 1's scripts, children
    // first. Null, logged, when neither exists.
    std::shared_ptr<MovieClip> create(std::string_view name) const;
    template <class T>
    std::shared_ptr<T> create(std::string_view name) const {
        return std::dynamic_pointer_cast<T>(create(name));
    }

    bool hasSymbol(std::string_view name) const;
    std::vector<std::string> symbolNames() const;
    // A new field for each text of the art, as a placement shows it: for getting fonts ready before the
    // screens that use them appear.
    std::vector<std::shared_ptr<TextField>> textFields() const;
    // Null when there is no such symbol.
    std::shared_ptr<const Timeline> timeline(std::string_view symbol) const;

    // Null when there is no such sound.
    std::shared_ptr<const PcmSound> sound(std::string_view linkageName) const;
    std::vector<std::string> soundNames() const;

    struct Impl;

  private:
    explicit Library(std::shared_ptr<Impl> impl) : _impl(std::move(impl)) {}
    std::shared_ptr<Impl> _impl;
};

}  // namespace runtime
