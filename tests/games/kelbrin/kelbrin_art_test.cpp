/*
 * Holds the module's art against the tables its code works from. The first test loads the real
 * library file and reports each mismatch as a failure of its own, both from the general checker
 * and from timingProblems(). The second looks for calls in the animation and level tables that
 * nothing answers, and the third asks the product registry for the module.
 */
#include "games/kelbrin/kelbrin_art.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "games/kelbrin/anim_tables.h"
#include "games/kelbrin/kelbrin_settings.h"
#include "games/registry/product_modules.h"
#include "games/timeline_shell/shell_art.h"
#include "runtime/library/library.h"

namespace {

// Binary mode keeps the bytes unchanged on platforms that translate line ends. A file that cannot
// be opened gives an empty string, not an error here.
std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// What the instance walk cannot tell: the sounds are there, and every animation that carries code runs
// long enough for its scripts and leaves its stops to the code.
std::vector<std::string> timingProblems(const runtime::Library& lib) {
    std::vector<std::string> problems;
    for (auto name : kelbrin::soundNames())
        if (!lib.sound(name)) problems.push_back("no sound \"" + std::string(name) + "\"");
    for (auto& clip : kelbrin::anim::CLIPS) {
        auto timeline = lib.timeline(clip.def.name);
        if (!timeline) continue;  // reported by the checker
        std::string name(clip.def.name);
        int last = timeline_shell::lastScriptFrame(clip.def);
        // A script on frame 120 needs at least 120 frames: with 118 it would not be reached, with
        // exactly 120 it is.
        if (timeline->totalFrames < last)
            problems.push_back(name + ": " + std::to_string(timeline->totalFrames) + " frames, scripts to " +
                               std::to_string(last));
        if (!timeline->stops.empty()) problems.push_back(name + ": stops in its data; the code stops it");
    }
    return problems;
}

TEST(KelbrinArtTest, ModuleLibraryMeetsTheTable) {
    auto table = kelbrin::artTable();
    auto file = std::filesystem::path(RUMBLETON_SOURCE_DIR) / "assets" / table.file;
    std::vector<std::string> errors;
    auto lib = runtime::Library::fromBytes(readFile(file), table.file, &errors,
                                           runtime::Library::folderReader(file.parent_path()));
    // Must be an ASSERT, since the optional is dereferenced right below.
    ASSERT_TRUE(lib.has_value()) << (errors.empty() ? "" : errors.front());
    for (auto& p : runtime::checkArt(*lib, table.requirements)) ADD_FAILURE() << p;
    for (auto& p : timingProblems(*lib)) ADD_FAILURE() << p;
}

TEST(KelbrinArtTest, EveryCallOfTheAnimationsAndRowsIsARow) {
    std::vector<common::ScriptClipDef> clips;
    for (auto& clip : kelbrin::anim::CLIPS) clips.push_back(clip.def);
    // One span for each level's taps, with the level starts added as a last row, so both kinds of
    // table go through the same check.
    std::vector<std::span<const common::LevelCall>> rows(kelbrin::LEVEL_TAPS.begin(),
                                                         kelbrin::LEVEL_TAPS.end());
    rows.emplace_back(kelbrin::LEVEL_STARTS);
    // Comparing with an empty list, rather than asking for emptiness, makes a failure print the
    // calls concerned.
    EXPECT_EQ(timeline_shell::unansweredCalls(kelbrin::GAME_TIMELINE, clips, rows),
              std::vector<std::string>{});
}

TEST(KelbrinArtTest, TheHubCanLoadTheModule) {
    const auto* row = games::productModules().find("Kelbrin");
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(row->isBuilt());
}

}  // namespace
