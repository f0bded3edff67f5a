#pragma once

#include <span>
#include <string_view>
#include <utility>

namespace common {

// One two-tap prank of a level: the first tap steps its clip one frame and arms the second object, the
// second tap plays the clip.
struct PrankRow {
    std::string_view firstTap;  // instance names in the level's scene
    std::string_view secondTap;
    int playFrom = 0;   // 0: the second tap plays on from where the clip stands; else from this frame
    int hintIndex = 0;  // into the chapter's hint list
};

struct PrankSound {
    int frame;
    std::string_view linkName;
};

// A prank animation clip: the frames where its scripts stop it and the one-shot sounds they play. The clip
// rests at its first stop until the first tap; the level sees the prank end at endLabel.
struct PrankClipDef {
    std::string_view name;
    std::span<const int> stops;
    std::span<const PrankSound> sounds;
    std::string_view endLabel;

    int restFrame() const { return stops.empty() ? 1 : stops.front(); }
    int lastStop() const { return stops.empty() ? 0 : stops.back(); }
};

}  // namespace common
