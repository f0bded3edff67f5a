#pragma once

#include <span>
#include <string_view>
#include <utility>

#include "games/common/script_clip.h"

namespace common {

// What the first tap of a prank does to its clip.
enum class FirstTapMove {
    PastRest,  // one frame past its resting stop, wherever its opening stands
    Step,      // one frame on from where it stands
    Hold,      // nothing
    ToFrame,   // to firstTapFrame, and stop
};

// One prank of a level: the first tap moves its clip and arms the second object, the second tap plays
// the clip. A prank without a second object is played by its first tap.
//
// A prank whose clip is placed in the level's scene names it (clip); the level's timeline then goes to
// the prank's label as it begins, and each tap moves the scene by its steps.
struct PrankRow {
    std::string_view firstTap = {};  // instance names in the level's scene
    std::string_view secondTap = {};
    int playFrom = 0;   // 0: the second tap plays on from where the clip stands; else from this frame
    int hintIndex = 0;  // into the chapter's hint list
    std::string_view playFromLabel = {};  // when set, the play starts from this label instead
    FirstTapMove firstTapMove = FirstTapMove::PastRest;
    int firstTapFrame = 0;                 // for ToFrame
    std::string_view armLabel = {};        // first object armed once the clip first shows this label
    std::string_view startLabel = {};      // the clip plays from this label as soon as it is shown
    std::string_view hideOnFirstTap = {};  // an object of the scene the first tap hides
    // The second object takes one plain tap of its own instead of being the armed prop.
    bool plainSecondTap = false;

    std::string_view label = {};           // the level timeline's label; empty: "event" + its number
    std::string_view clip = {};            // instance path of the scene's prank clip
    std::string_view endLabel = {};        // that clip's label that ends the prank; empty: its last frame
    std::string_view otherEndLabel = {};   // a second label that ends it as well
    std::string_view secondArmLabel = {};  // second object armed once the clip first shows this label
    std::span<const ClipScript> beginSteps = {};   // as the prank begins, its first object armed
    std::span<const ClipScript> firstSteps = {};   // at the first tap
    std::span<const ClipScript> secondSteps = {};  // at the second tap
    std::span<const ClipScript> endSteps = {};     // as the prank ends, before the next begins
    // Every frame while the clip shows whileLabel, these steps run.
    std::string_view whileLabel = {};
    std::span<const ClipScript> whileSteps = {};
};

struct PrankSound {
    int frame;
    std::string_view linkName;
};

// A frame script that sends the clip on to another frame, playing.
struct PrankJump {
    int frame;
    int to;
};

// A prank animation clip: the frames where its scripts stop it, jump and play one-shot sounds. The clip
// rests at its first stop until the first tap; the level sees the prank end at endLabel.
struct PrankClipDef {
    std::string_view name;
    std::span<const int> stops;
    std::span<const PrankSound> sounds;
    std::string_view endLabel;
    std::span<const PrankJump> jumps = {};

    int restFrame() const { return stops.empty() ? 1 : stops.front(); }
    int lastStop() const { return stops.empty() ? 0 : stops.back(); }
};

}  // namespace common
