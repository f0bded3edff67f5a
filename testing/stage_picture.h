#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "runtime/display/stage.h"

namespace testing {

// The stage drawn into 32-bit pixels (0xAARRGGBB, one row after another), at the stage's own size.
struct StagePicture {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;
};

// Draws the stage into picture, reusing its pixels when the size is unchanged.
void drawStage(const runtime::Stage& stage, StagePicture& picture);
// False, with a log line, when the file cannot be written.
bool writePng(const StagePicture& picture, const std::filesystem::path& file);

}  // namespace testing
