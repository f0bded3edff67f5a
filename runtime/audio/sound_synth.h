#pragma once

#include "runtime/audio/pcm_sound.h"
#include "runtime/audio/sound_recipe.h"

namespace runtime {

// Renders a recipe at SAMPLE_RATE; parts add up and the sum is clipped to full scale. The same recipe always
// renders the same samples.
PcmSound synthesize(const SoundRecipe& recipe);

// Where a part ends in its sound, in ms, repeats included.
double partEndMs(const SoundPart& part);

}  // namespace runtime
