#pragma once

#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "runtime/library/library.h"

namespace runtime {

// One thing code relies on in a library: a symbol, a frame of it and an instance path at that frame.
struct ArtRequirement {
    std::string symbol;
    // A label or a frame number ("14"); empty means frame 1.
    std::string frame;
    // Instance names from the symbol down, dotted ("hint_btn.mc.hint_txt"); each deeper clip is looked at
    // on its frame 1 unless the segment names a frame or label of its own ("girl_1@laugh1.mc"). Empty checks
    // the symbol and the frame only.
    std::string path;
};

// A module's expectations of its library file (the file's name inside the assets folder).
struct ArtTable {
    std::string file;
    std::vector<ArtRequirement> requirements;
    // Linkage names of the sounds the code plays.
    std::vector<std::string> sounds = {};
};

// What is missing, one line per requirement that fails; empty when all are met. Reads the timelines only:
// no instance is made and no code runs.
std::vector<std::string> checkArt(const Library& library, std::span<const ArtRequirement> requirements);

// Loads every .rlib file in the folder (faults of each are reported) and checks each table, its
// requirements and its sounds, against its file (a table whose file is missing or broken is reported too).
std::vector<std::string> checkArtFolder(const std::filesystem::path& folder,
                                        std::span<const ArtTable> tables);

}  // namespace runtime
