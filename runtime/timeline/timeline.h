#pragma once

#include <memory>
#include <string>
#include <vector>

namespace runtime {

class DisplayObject;

// Where a placement stands at one keyframe. With tween set, the frames up to the span's next key move
// linearly from this key to it (position, scale, rotation and alpha; visibility steps at the key).
struct SpanKey {
    int frame = 1;
    double x = 0, y = 0, scaleX = 1, scaleY = 1, rotation = 0, alpha = 1;
    bool visible = true;
    bool tween = false;
};

// One placement over the consecutive frames first..last: the same live instance for the whole span.
struct Span {
    int first = 1;
    int last = 1;
    std::string name;
    std::string symbol;  // a symbol instance; empty for art (a shape or a text field)
    int art = -1;        // the source's index of the art when symbol is empty
    bool takesInput = true;
    std::vector<SpanKey> keys;  // by frame; keys.front().frame == first
};

struct FrameLabel {
    std::string name;
    int frame;
};

// A symbol's timeline, immutable once built. Spans are in depth order: bottom first.
struct Timeline {
    int totalFrames = 1;
    std::vector<FrameLabel> labels;  // by frame
    std::vector<int> stops;          // frames where the clip stops by itself on entering them
    std::vector<Span> spans;
};

// Makes the instances a timeline places (the library behind it). Returns null for content it cannot make.
class InstanceSource {
  public:
    virtual ~InstanceSource() = default;
    virtual std::shared_ptr<DisplayObject> makeInstance(const Span& span) const = 0;
};

}  // namespace runtime
