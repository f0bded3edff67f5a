/*
 * Loads the module's library from the assets folder and compares it with the tables the game code
 * runs on, then checks those tables against each other. Problems are gathered as strings, and each
 * one becomes its own failure, so a single run can list several. runtime::checkArt covers the
 * required instances and timingProblems the sounds and frame numbers. The check of the calls needs
 * no library, only the tables.
 */
#include "games/plimbo/plimbo_art.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "games/plimbo/plimbo_settings.h"
#include "games/registry/product_modules.h"
#include "games/timeline_shell/shell_art.h"
#include "runtime/library/library.h"

namespace {

std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The frames where the clip's scripts stop it, in order.
std::vector<int> stopFrames(const common::ScriptClipDef& clip) {
    std::vector<int> frames;
    for (auto& script : clip.scripts)
        if (script.op == common::ClipScript::Op::Stop) frames.push_back(script.frame);
    return frames;
}

// What the instance walk cannot tell: the sounds are there, and each prank clip runs long enough for its
// frame scripts, with its second part after its second stop and stops left to the code.
std::vector<std::string> timingProblems(const runtime::Library& lib) {
    std::vector<std::string> problems;
    for (auto name : plimbo::soundNames())
        if (!lib.sound(name)) problems.push_back("no sound \"" + std::string(name) + "\"");
    for (auto& clip : plimbo::PRANK_CLIPS) {
        auto timeline = lib.timeline(clip.name);
        if (!timeline) continue;  // reported by the checker
        std::string name(clip.name);
        // A clip may run past its last script but not end before it: with the last script on frame
        // 200, 200 frames pass and 199 are reported.
        if (timeline->totalFrames < timeline_shell::lastScriptFrame(clip))
            problems.push_back(name + ": " + std::to_string(timeline->totalFrames) + " frames, ends at " +
                               std::to_string(timeline_shell::lastScriptFrame(clip)));
        // With stops on 40 and 90 and the last script on 150, NEXT has to lie on 91 to 149. A clip
        // with fewer than two stops gets 0 here, so only the upper limit matters for it.
        int secondStop = stopFrames(clip).size() > 1 ? stopFrames(clip)[1] : 0;
        for (auto& l : timeline->labels)
            if (l.name == plimbo::NEXT &&
                (l.frame <= secondStop || l.frame >= timeline_shell::lastScriptFrame(clip)))
                problems.push_back(name + ": NEXT on frame " + std::to_string(l.frame));
        if (!timeline->stops.empty()) problems.push_back(name + ": stops in its data; the code stops it");
    }
    return problems;
}

TEST(PlimboArtTest, ModuleLibraryMeetsTheTable) {
    auto table = plimbo::artTable();
    auto file = std::filesystem::path(RUMBLETON_SOURCE_DIR) / "assets" / table.file;
    std::vector<std::string> errors;
    auto lib = runtime::Library::fromBytes(readFile(file), table.file, &errors,
                                           runtime::Library::folderReader(file.parent_path()));
    // The loops below dereference lib, so the test has to end here on failure. front() needs a
    // non-empty list, hence the check before it.
    ASSERT_TRUE(lib.has_value()) << (errors.empty() ? "" : errors.front());
    for (auto& p : runtime::checkArt(*lib, table.requirements)) ADD_FAILURE() << p;
    for (auto& p : timingProblems(*lib)) ADD_FAILURE() << p;
}

TEST(PlimboArtTest, EveryCallOfTheClipsAndRowsIsARow) {
    // LEVEL_START is one call rather than an array, so it is wrapped as a span of length one to
    // stand beside the taps of each prank.
    std::vector<std::span<const common::LevelCall>> rows = {std::span(&plimbo::LEVEL_START, 1)};
    for (auto& prank : plimbo::PRANKS) rows.emplace_back(prank.taps);
    EXPECT_EQ(timeline_shell::unansweredCalls(plimbo::GAME_TIMELINE, plimbo::PRANK_CLIPS, rows),
              std::vector<std::string>{});
}

TEST(PlimboArtTest, TheHubCanLoadTheModule) {
    const auto* row = games::productModules().find("Plimbo");
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(row->isBuilt());
}

}  // namespace
