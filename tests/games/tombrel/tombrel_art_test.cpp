/*
 * Loads the shipped Tombrel library from assets and compares it with the tables the game code
 * works from. The test parses the file, stops if no library came out, and then merges two lists of
 * findings: those of runtime::checkArt and those of timingProblems. Neither list aborts the test,
 * so a single run names the mismatches together in one failure message.
 */
#include "games/tombrel/tombrel_art.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "games/tombrel/event_tables.h"
#include "runtime/library/library.h"
#include "tombrel_fixture.h"

namespace {

// What the instance walk cannot tell: the sounds are there, the scenes carry their labels on frames 1 to
// 5, and each prank clip's animation runs from "lastframe" to its last frame without a stop or a sound
// being skipped on the way.
std::vector<std::string> timingProblems(const runtime::Library& lib) {
    std::vector<std::string> problems;
    for (auto name : tombrel::soundNames())
        if (!lib.sound(name)) problems.push_back("no sound \"" + std::string(name) + "\"");
    for (const char* symbol : {"LevelUI_0", "LevelUI_1"}) {
        auto timeline = lib.timeline(symbol);
        if (!timeline) continue;
        for (int n = 1; n <= 5; ++n) {
            std::string label = "event" + std::to_string(n);
            bool found = std::any_of(timeline->labels.begin(), timeline->labels.end(),
                                     [&](auto& l) { return l.name == label && l.frame == n; });
            if (!found)
                problems.push_back(std::string(symbol) + ": \"" + label + "\" is not on frame " +
                                   std::to_string(n));
        }
    }
    for (auto& level : tombrel::EVENT_CLIPS)
        for (auto& clip : level) {
            auto timeline = lib.timeline(clip.name);
            if (!timeline) continue;  // reported by the checker
            std::string name(clip.name);
            // The match is exact: a clip of 82 frames whose last stop is 80 is reported just as
            // one of 78 frames is.
            if (timeline->totalFrames != clip.lastStop())
                problems.push_back(name + ": " + std::to_string(timeline->totalFrames) + " frames, ends at " +
                                   std::to_string(clip.lastStop()));
            if (!timeline->stops.empty()) problems.push_back(name + ": stops in the data");
            // Stays 0 when the clip has no such label; an earlier stop on frame 1 is then
            // reported, while a sound on frame 1 passes.
            int start = 0;
            for (auto& l : timeline->labels)
                if (l.name == tombrel::START_LABEL) start = l.frame;
            // The last stop is the clip's end and is left out. Writing i + 1 < size() also keeps
            // an empty list from wrapping around, as size() - 1 would. With stops 1, 12 and 60 and
            // the label on 13, the first two pass and 60 is not compared.
            for (std::size_t i = 0; i + 1 < clip.stops.size(); ++i)
                if (clip.stops[i] >= start)
                    problems.push_back(name + ": stop " + std::to_string(clip.stops[i]) +
                                       " at or after lastframe");
            for (auto& s : clip.sounds)
                if (s.frame <= start)
                    problems.push_back(name + ": sound on frame " + std::to_string(s.frame) +
                                       " before its animation");
        }
    return problems;
}

TEST(TombrelArtTest, TheShippedLibraryHasEverythingTheCodeNeeds) {
    auto table = tombrel::artTable();
    std::vector<std::string> errors;
    auto lib = runtime::Library::fromBytes(tombrel_test::readSourceFile("assets/" + table.file), table.file,
                                           &errors);
    ASSERT_TRUE(lib.has_value()) << (errors.empty() ? "" : errors.front());
    auto problems = runtime::checkArt(*lib, table.requirements);
    for (auto& p : timingProblems(*lib)) problems.push_back(p);
    std::string all;
    for (auto& p : problems) all += p + "\n";
    EXPECT_TRUE(problems.empty()) << all;
}

}  // namespace
