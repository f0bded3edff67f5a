/*
 * Holds the Snorvel art library against the tables the code plays from, once for the placeholder
 * library and once for the file under assets. The shared checker works through the requirements of
 * artTable(), then timingProblems compares label frames with the stops, sounds and jumps of the
 * prank tables. Both hand back problems as text, and the tests turn them into non-fatal failures,
 * so one run reports them together. The library has to parse first, because both checks
 * dereference the optional.
 */
#include "games/snorvel/snorvel_art.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "games/snorvel/prank_tables.h"
#include "runtime/library/library.h"
#include "snorvel_placeholder.h"

namespace {

const std::filesystem::path ASSETS = std::filesystem::path(RUMBLETON_SOURCE_DIR) / "assets";

// A file that cannot be opened gives an empty string, not an exception.
std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The -1 for an absent label lies below every real frame, so the order checks further down report
// a missing label just like a misplaced one.
int labelFrame(const runtime::Timeline& timeline, std::string_view name) {
    for (auto& l : timeline.labels)
        if (l.name == name) return l.frame;
    return -1;
}

// What the checker's instance walk cannot tell: every sound is there, the levels' own labels, and the
// order of each prank clip's labels against its stops, sounds and taps.
std::vector<std::string> timingProblems(const runtime::Library& lib) {
    std::vector<std::string> problems;
    for (auto name : snorvel::soundNames())
        if (!lib.sound(name)) problems.push_back("no sound \"" + std::string(name) + "\"");
    if (auto level1 = lib.timeline("Level1"))
        for (int n = 1; n <= 5; ++n)
            if (labelFrame(*level1, "event" + std::to_string(n)) != n)
                problems.push_back("Level1: \"event" + std::to_string(n) + "\" is not on frame " +
                                   std::to_string(n));
    if (auto level0 = lib.timeline("Level0"); level0 && level0->totalFrames < 5)
        problems.push_back("Level0: fewer than five frames");
    for (int level = 0; level < 2; ++level)
        for (int k = 0; k < 5; ++k) {
            const auto& clip = snorvel::PRANK_CLIPS[level][k];
            const auto& row = snorvel::pranksOf(level)[k];
            auto timeline = lib.timeline(clip.name);
            if (!timeline) continue;  // reported by the checker
            std::string name(clip.name);
            auto problem = [&](const std::string& what) { problems.push_back(name + ": " + what); };
            // The clip can stand still as late as the later of these two frames, so a label that
            // play starts from has to lie beyond it.
            int rest = std::max(clip.restFrame(), clip.lastStop());
            int lastSound = 0;
            // Stays 0 for a clip without sounds, a limit that an end label on frame 1 or later
            // passes.
            for (auto& s : clip.sounds) lastSound = std::max(lastSound, s.frame);
            int played = row.playFromLabel.empty() ? row.playFrom : labelFrame(*timeline, row.playFromLabel);
            if (!row.playFromLabel.empty() && played <= rest)
                problem("\"" + std::string(row.playFromLabel) + "\" not after the stop at " +
                        std::to_string(rest));
            int end = labelFrame(*timeline, clip.endLabel);
            // With the last sound on frame 80 and play from 26, an end label on 80 is reported and
            // one on 81 passes.
            if (end <= lastSound || end <= played)
                problem("\"" + std::string(clip.endLabel) + "\" on frame " + std::to_string(end) +
                        ", not after the last sound and the play");
            // A jump has to land before the end label, so that the clip still plays up to it.
            for (auto& j : clip.jumps)
                if (end <= j.to) problem("\"" + std::string(clip.endLabel) + "\" before the jump's target");
            if (!row.armLabel.empty()) {
                // The clip must come past this label before it rests, or its object would go on
                // waiting; a label on the resting frame itself is accepted.
                int arm = labelFrame(*timeline, row.armLabel);
                if (arm < 1 || arm > rest) problem("\"" + std::string(row.armLabel) + "\" after its stop");
            }
            if (!row.startLabel.empty()) {
                int start = labelFrame(*timeline, row.startLabel);
                if (start <= clip.restFrame() || start >= clip.lastStop())
                    problem("\"" + std::string(row.startLabel) + "\" not between the stops");
            }
            // A missing end label, -1, passes here, having been reported by the order check above.
            if (timeline->totalFrames < end) problem("fewer frames than its end label");
            if (!timeline->stops.empty()) problem("has stops in its data; the code stops it");
        }
    return problems;
}

TEST(SnorvelArtTest, PlaceholderLibraryMeetsTheTable) {
    auto lib = runtime::Library::fromBytes(snorvel_placeholder::libraryText(), "placeholder.rlib");
    ASSERT_TRUE(lib.has_value());
    auto table = snorvel::artTable();
    for (auto& p : runtime::checkArt(*lib, table.requirements)) ADD_FAILURE() << p;
    for (auto& p : timingProblems(*lib)) ADD_FAILURE() << p;
}

TEST(SnorvelArtTest, ModuleLibraryMeetsTheTable) {
    auto file = ASSETS / snorvel::artTable().file;
    std::vector<std::string> errors;
    auto lib = runtime::Library::fromBytes(readFile(file), file.filename().string(), &errors);
    // The error text is streamed only when there is one, since front() on an empty vector is
    // undefined.
    ASSERT_TRUE(lib.has_value()) << (errors.empty() ? "" : errors.front());
    auto table = snorvel::artTable();
    for (auto& p : runtime::checkArt(*lib, table.requirements)) ADD_FAILURE() << p;
    for (auto& p : timingProblems(*lib)) ADD_FAILURE() << p;
}

}  // namespace
