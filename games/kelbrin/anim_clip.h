#pragma once

#include <span>
#include <string_view>

#include "runtime/timeline/movie_clip.h"

namespace kelbrin {

class mc_game_1;
class AnimClip;

// One frame script of an animation: the frame (from 1) and what it does.
struct AnimScript {
    int frame;
    void (*run)(AnimClip& clip);
};

// An animation that carries code, by its symbol name.
struct AnimClipDef {
    std::string_view name;
    std::span<const AnimScript> scripts;
};

// A character's or prop's animation whose frame scripts drive the prank chain: it stops, sends the
// characters and props of the game timeline to their labels and calls the game timeline back. An
// animation taken out of the scene is dead and runs nothing, so an owner sent elsewhere ends its chain.
class AnimClip : public runtime::MovieClip {
  public:
    // def must outlive the clip (the tables are constants).
    explicit AnimClip(const AnimClipDef& def);

    // The game timeline above this clip; null once it is no longer inside one.
    mc_game_1* game() const;
    // The clip this animation plays in (girl_1, girl_2, cockroach); null without one.
    runtime::MovieClip* owner() const;
    // A method of the game timeline, when there is one.
    void call(void (mc_game_1::*method)());
    // Sends an instance of the game timeline to a label or frame, when there is one.
    void send(std::string_view name, std::string_view label);
    void send(std::string_view name, int frame);
    void hide(std::string_view name);

  private:
    const AnimClipDef& _def;
};

}  // namespace kelbrin
