#pragma once

#include "runtime/audio/pcm_sound.h"
#include "runtime/audio/sound_recipe.h"

namespace runtime {

// Renders a recipe at SAMPLE_RATE; parts add up and the sum is clipped to full scale. The same recipe always
// renders the same samples.
PcmSound synthesize(const SoundRecipe& recipe);

// How many frames synthesize() makes of the recipe, without rendering it.
std::size_t synthesizedFrames(const SoundRecipe& recipe);

// A sound of the recipe that renders its samples when they are first read.
inline PcmSound synthesizeWhenRead(SoundRecipe recipe) {
    std::size_t frames = synthesizedFrames(recipe);
    return PcmSound(frames, [recipe = std::move(recipe)] { return synthesize(recipe).samples; });
}

// Where a part ends in its sound, in ms, repeats included.
double partEndMs(const SoundPart& part);

}  // namespace runtime
