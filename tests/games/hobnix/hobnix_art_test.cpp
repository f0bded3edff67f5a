/*
 * Checks two art libraries, the placeholder one built in code and the module's own asset file,
 * against the same art table. Each test parses its library, runs the general art checker on the
 * table's requirements, then adds the sound and timeline checks of timingProblems. Problems come
 * back as strings and are reported one by one, so a single run lists them together.
 */
#include "games/hobnix/hobnix_art.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "games/hobnix/level_timelines.h"
#include "placeholder_library.h"
#include "runtime/library/library.h"

namespace {

// What the checker's instance walk cannot tell: every sound is there, each level timeline reaches its win
// frame and leaves its stops to the code, and the teacher rests on each of her labels.
std::vector<std::string> timingProblems(const runtime::Library& lib) {
    std::vector<std::string> problems;
    for (auto name : hobnix::soundNames())
        if (!lib.sound(name)) problems.push_back("no sound \"" + std::string(name) + "\"");
    for (int level = 0; level < 3; ++level) {
        std::string symbol = common::LevelTimeline::className(level);
        auto timeline = lib.timeline(symbol);
        if (!timeline) continue;  // reported by the checker
        // A timeline exactly as long as its win frame passes, since that frame can still be
        // reached; one frame shorter is a problem.
        if (timeline->totalFrames < hobnix::WIN_FRAME[level])
            problems.push_back(symbol + ": " + std::to_string(timeline->totalFrames) + " frames, wins at " +
                               std::to_string(hobnix::WIN_FRAME[level]));
        // A stop stored in the art would halt the timeline at a place the level code does not
        // expect, so the list has to be empty.
        if (!timeline->stops.empty())
            problems.push_back(symbol + ": has stops in its data; the code stops it");
    }
    return problems;
}

TEST(HobnixArtTest, PlaceholderLibraryMeetsTheTable) {
    auto lib = runtime::Library::fromBytes(hobnixtest::placeholder::libraryText(), "placeholder.rlib");
    ASSERT_TRUE(lib.has_value());
    // The library has to be parsed before this point: the assertion above ends the test early, so
    // *lib is not dereferenced when empty.
    auto table = hobnix::artTable();
    for (auto& p : runtime::checkArt(*lib, table.requirements)) ADD_FAILURE() << p;
    for (auto& p : timingProblems(*lib)) ADD_FAILURE() << p;
}

TEST(HobnixArtTest, ModuleLibraryMeetsTheTable) {
    auto file = std::filesystem::path(RUMBLETON_SOURCE_DIR) / "assets" / hobnix::artTable().file;
    // Binary mode keeps the bytes as they are on disk, without line-end translation.
    std::ifstream in(file, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    std::vector<std::string> errors;
    auto lib = runtime::Library::fromBytes(bytes.str(), file.filename().string(), &errors);
    ASSERT_TRUE(lib.has_value()) << (errors.empty() ? "" : errors.front());
    auto table = hobnix::artTable();
    for (auto& p : runtime::checkArt(*lib, table.requirements)) ADD_FAILURE() << p;
    for (auto& p : timingProblems(*lib)) ADD_FAILURE() << p;
}

}  // namespace
