/*
 * Holds two libraries to the same rules: the placeholder built in memory and the one in the assets
 * folder. Each is parsed, then passed through runtime::checkArt with the module's requirements and
 * through timingProblems, and every problem found is a separate failure. Checking the placeholder
 * too keeps the tests that run on it tied to the names and level lengths the code expects.
 */
#include "games/quessa/quessa_art.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "games/quessa/level_timelines.h"
#include "placeholder_library.h"
#include "runtime/library/library.h"

namespace {

// What the checker's instance walk cannot tell: every sound is there, and each level timeline ends on the
// frame that sends "levelOver" and leaves its stops to the code.
std::vector<std::string> timingProblems(const runtime::Library& lib) {
    std::vector<std::string> problems;
    for (auto name : quessa::soundNames())
        if (!lib.sound(name)) problems.push_back("no sound \"" + std::string(name) + "\"");
    for (int level = 0; level < 7; ++level) {
        std::string symbol = common::LevelTimeline::className(level);
        auto timeline = lib.timeline(symbol);
        if (!timeline) continue;  // reported by the checker
        // The length has to match exactly: if the last frame is 240, both 239 and 241 are
        // reported.
        if (timeline->totalFrames != quessa::lastFrameOf(level))
            problems.push_back(symbol + ": " + std::to_string(timeline->totalFrames) + " frames, ends at " +
                               std::to_string(quessa::lastFrameOf(level)));
        if (!timeline->stops.empty())
            problems.push_back(symbol + ": has stops in its data; the code stops it");
    }
    return problems;
}

TEST(QuessaArtTest, PlaceholderLibraryMeetsTheTable) {
    auto lib = runtime::Library::fromBytes(quessatest::placeholder::libraryText(), "placeholder.rlib");
    // Both loops dereference lib, so the test cannot go on without it.
    ASSERT_TRUE(lib.has_value());
    auto table = quessa::artTable();
    for (auto& p : runtime::checkArt(*lib, table.requirements)) ADD_FAILURE() << p;
    for (auto& p : timingProblems(*lib)) ADD_FAILURE() << p;
}

TEST(QuessaArtTest, ModuleLibraryMeetsTheTable) {
    auto file = std::filesystem::path(RUMBLETON_SOURCE_DIR) / "assets" / quessa::artTable().file;
    // Binary mode hands the bytes to the parser unchanged, with no line-end conversion on any
    // platform.
    std::ifstream in(file, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    std::vector<std::string> errors;
    auto lib = runtime::Library::fromBytes(bytes.str(), file.filename().string(), &errors);
    // The error list may be empty, and front() on an empty vector is undefined, so the message is
    // chosen first.
    ASSERT_TRUE(lib.has_value()) << (errors.empty() ? "" : errors.front());
    auto table = quessa::artTable();
    for (auto& p : runtime::checkArt(*lib, table.requirements)) ADD_FAILURE() << p;
    for (auto& p : timingProblems(*lib)) ADD_FAILURE() << p;
}

}  // namespace
