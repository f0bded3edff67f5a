#pragma once

#include <memory>
#include <string_view>

#include "runtime/display/display_object_container.h"
#include "runtime/library/library.h"
#include "runtime/timeline/movie_clip.h"

namespace common {

// A tap effect from the library, added to parent; it never takes the next tap itself. Null when the
// library has none (the game plays on without it).
std::shared_ptr<runtime::MovieClip> addTapEffect(const runtime::Library& library, std::string_view symbol,
                                                 runtime::DisplayObjectContainer& parent);

// Plays the effect's burst (frame 2 on) under the finger, given in stage coordinates.
void playTapEffect(runtime::MovieClip& effect, double stageX, double stageY);

// Plays the level's own tap effect, its child effect_mc, where the pointer last was; show: also makes it
// visible (the art may hide it until the first tap). A level without one plays none.
void playLevelTapEffect(runtime::DisplayObjectContainer& level, bool show);

}  // namespace common
