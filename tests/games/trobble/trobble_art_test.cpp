/*
 * Runs one set of art checks on two Trobble libraries: the placeholder library, which is built
 * from text, and the module's own file under assets. Both tests parse the bytes, stop if that
 * gives no library, and turn each finding of runtime::checkArt and timingProblems into a failure
 * of its own. Both libraries are held to the same table, so a change to the prank tables has to
 * fit both.
 */
#include "games/trobble/trobble_art.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "games/trobble/prank_tables.h"
#include "placeholder_library.h"
#include "runtime/library/library.h"

namespace {

const std::filesystem::path ASSETS = std::filesystem::path(RUMBLETON_SOURCE_DIR) / "assets";

// A file that cannot be opened yields an empty string and no error here, so the caller has to
// notice it. Binary mode keeps line endings as they are on platforms that would translate them.
std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// What the checker's instance walk cannot tell: every sound is there, and each prank clip reaches its end
// label after the frame its second tap plays from and no later than its last stop.
std::vector<std::string> timingProblems(const runtime::Library& lib) {
    std::vector<std::string> problems;
    for (auto name : trobble::soundNames())
        if (!lib.sound(name)) problems.push_back("no sound \"" + std::string(name) + "\"");
    // The level arms its first object before it goes to "event1", so the labels start on frame 1.
    for (const char* symbol : {"Level0", "Level1"}) {
        auto timeline = lib.timeline(symbol);
        if (!timeline) continue;
        for (int n = 1; n <= 5; ++n) {
            std::string label = "event" + std::to_string(n);
            bool found = false;
            for (auto& l : timeline->labels) found = found || (l.name == label && l.frame == n);
            if (!found)
                problems.push_back(std::string(symbol) + ": \"" + label + "\" is not on frame " +
                                   std::to_string(n));
        }
    }
    for (int level = 0; level < 2; ++level)
        for (int k = 0; k < 5; ++k) {
            const auto& clip = trobble::PRANK_CLIPS[level][k];
            auto timeline = lib.timeline(clip.name);
            if (!timeline) continue;  // reported by the checker
            for (auto& l : timeline->labels) {
                if (l.name != clip.endLabel) continue;
                // A playFrom of 0 means the second tap does not jump: the clip plays on from the
                // frame after its rest frame. With a rest frame of 15 that is frame 16, so the end
                // label may sit on 17 at the earliest and on the last stop at the latest.
                int playedFrom = trobble::pranksOf(level)[k].playFrom;
                int afterSecondTap = playedFrom ? playedFrom : clip.restFrame() + 1;
                if (l.frame <= afterSecondTap || l.frame > clip.lastStop())
                    problems.push_back(std::string(clip.name) + ": \"" + std::string(clip.endLabel) +
                                       "\" on frame " + std::to_string(l.frame) + ", not after frame " +
                                       std::to_string(afterSecondTap) + " and by frame " +
                                       std::to_string(clip.lastStop()));
            }
            // Too few frames is a problem, spare ones are not: with a last stop on 80, a clip of
            // 90 frames passes and one of 79 is reported.
            if (timeline->totalFrames < clip.lastStop())
                problems.push_back(std::string(clip.name) + ": only " +
                                   std::to_string(timeline->totalFrames) + " frames, stops at " +
                                   std::to_string(clip.lastStop()));
            if (!timeline->stops.empty())
                problems.push_back(std::string(clip.name) + ": has stops in its data; the code stops it");
        }
    return problems;
}

TEST(TrobbleArtTest, PlaceholderLibraryMeetsTheTable) {
    auto lib = runtime::Library::fromBytes(placeholder::libraryText(), "placeholder.rlib");
    ASSERT_TRUE(lib.has_value());
    auto table = trobble::artTable();
    for (auto& p : runtime::checkArt(*lib, table.requirements)) ADD_FAILURE() << p;
    for (auto& p : timingProblems(*lib)) ADD_FAILURE() << p;
}

TEST(TrobbleArtTest, ModuleLibraryMeetsTheTable) {
    auto file = ASSETS / trobble::artTable().file;
    std::vector<std::string> errors;
    auto lib = runtime::Library::fromBytes(readFile(file), file.filename().string(), &errors);
    // Fatal, because the checks below dereference lib; the first parse error, if there is one,
    // becomes the message.
    ASSERT_TRUE(lib.has_value()) << (errors.empty() ? "" : errors.front());
    auto table = trobble::artTable();
    for (auto& p : runtime::checkArt(*lib, table.requirements)) ADD_FAILURE() << p;
    for (auto& p : timingProblems(*lib)) ADD_FAILURE() << p;
}

}  // namespace
