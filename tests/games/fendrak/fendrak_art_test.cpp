/*
 * Checks the shipped Fendrak art against the tables and frame numbers that the game code relies
 * on, without running the module. Each test loads the library afresh through shippedLibrary and
 * reads its timelines, and the last one also creates the level clips to measure objects. A change
 * to the art or to a table that breaks their agreement fails here by name, where in play it might
 * show as a prank that does not end or a tap that misses.
 */
#include "games/fendrak/fendrak_art.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "fendrak_fixture.h"
#include "games/fendrak/prank_tables.h"
#include "games/fendrak/stage_tables.h"
#include "runtime/library/library.h"
#include "stage_chains.h"

namespace fendraktest {
namespace {

// Returns a library with no symbols when the file cannot be read. The failure is already recorded
// by then, and the tests go on to fail on missing timelines instead of dereferencing an empty
// optional. EXPECT is used because ASSERT cannot stand in a function that returns a value.
runtime::Library shippedLibrary() {
    auto table = fendrak::artTable();
    std::vector<std::string> errors;
    auto lib = runtime::Library::fromBytes(readSourceFile("assets/" + table.file), table.file, &errors);
    EXPECT_TRUE(lib.has_value()) << (errors.empty() ? "" : errors.front());
    return lib ? *lib : *runtime::Library::fromBytes("{\"symbols\": {}}", "empty.rlib");
}

// Gives -1 for a missing label, which is below any real frame and so fails a greater-than check.
int labelFrame(const runtime::Timeline& t, std::string_view name) {
    for (const auto& l : t.labels)
        if (l.name == name) return l.frame;
    return -1;
}

TEST(FendrakArtTest, TheShippedLibraryHasEverythingTheCodeNeeds) {
    auto lib = shippedLibrary();
    auto problems = runtime::checkArt(lib, fendrak::artTable().requirements);
    for (auto name : fendrak::soundNames())
        if (!lib.sound(name)) problems.push_back("no sound \"" + std::string(name) + "\"");
    // Joined into one message, so that a single run lists all the problems.
    std::string all;
    for (const auto& p : problems) all += p + "\n";
    EXPECT_TRUE(problems.empty()) << all;
}

// The level waits for a dance-class clip's last frame and for a gym clip's "_over" label; neither may
// come before the sounds and the crowd's laugh the clip plays on its way.
TEST(FendrakArtTest, PrankClipsEndWhereTheLevelsWaitForThem) {
    auto lib = shippedLibrary();
    for (const auto& def : fendrak::LEVEL0_CLIPS) {
        auto t = lib.timeline(def.name);
        ASSERT_TRUE(t) << def.name;
        EXPECT_EQ(t->totalFrames, def.lastStop()) << def.name << " ends on its last stop";
    }
    // The index is shared with LEVEL1_LAUGH_FRAMES, so the two tables must keep the same order.
    for (std::size_t i = 0; i < fendrak::LEVEL1_CLIPS.size(); ++i) {
        const auto& def = fendrak::LEVEL1_CLIPS[i];
        auto t = lib.timeline(def.name);
        ASSERT_TRUE(t) << def.name;
        // The required order is sounds and laugh first, then the end label, then the clip's last
        // stop.
        int over = labelFrame(*t, def.endLabel);
        EXPECT_GT(over, fendrak::LEVEL1_LAUGH_FRAMES[i]) << def.name;
        for (const auto& s : def.sounds) EXPECT_GT(over, s.frame) << def.name << " " << s.linkName;
        EXPECT_LT(over, def.lastStop()) << def.name;
    }
}

// Each chain clip sits as "mc" under the state that shows it, a child of its character, so its scripts
// reach the character and the level.
TEST(FendrakArtTest, EveryChainClipIsShownByItsState) {
    auto lib = shippedLibrary();
    auto level = lib.timeline("Level2");
    ASSERT_TRUE(level);
    // The state table names characters by their instance name on the level, while timelines are
    // looked up by symbol, so this map leads from one to the other.
    std::map<std::string, std::string> symbolOf;
    for (const auto& span : level->spans)
        if (!span.name.empty()) symbolOf[span.name] = span.symbol;
    const auto& states = chainOfState();
    // The loop below sees just the states in the table, so a chain clip left out of it would go
    // unnoticed without this count.
    EXPECT_EQ(states.size(), fendrak::chainClips().size()) << "a chain clip the table does not place";
    for (const auto& [state, chain] : states) {
        SCOPED_TRACE(state);
        const std::string& s = state;
        // A state is written "character/label" and is split at its first slash.
        std::string character = s.substr(0, s.find('/')), label = s.substr(s.find('/') + 1);
        auto t = lib.timeline(symbolOf[character]);
        ASSERT_TRUE(t);
        int frame = labelFrame(*t, label);
        ASSERT_GT(frame, 0);
        // Both ends of a span count, so a clip shown from frame 5 to frame 9 is found at either of
        // them.
        auto shown = std::find_if(t->spans.begin(), t->spans.end(), [&](const runtime::Span& span) {
            return span.first <= frame && frame <= span.last && span.name == "mc";
        });
        ASSERT_NE(shown, t->spans.end());
        EXPECT_EQ(shown->symbol, chain);
    }
    auto bird = lib.timeline("Level2BirdFly_259");
    ASSERT_TRUE(bird);
    EXPECT_LE(labelFrame(*bird, "rotate"), 104) << "every loop passes frame 104";
    EXPECT_EQ(bird->totalFrames, 110);
}

// What the hub and the level's own head-up display keep to themselves: no object a hint names may lie
// there, or the player's finger lands on the wrong thing.
TEST(FendrakArtTest, NothingTheHintsNameLiesUnderTheHomeButtonTheBannerOrTheHintPanel) {
    auto lib = shippedLibrary();
    struct Area {
        const char* what;
        runtime::Rect rect;
    };
    const Area reserved[] = {
        {"the home button", {0, 0, 130, 130}},
        {"the banner", {480, 0, 320, 90}},
        {"the hint button and its open panel", {740, 0, 540, 190}},
    };
    struct Level {
        const char* symbol;
        // The frame of the first tap pair, with each later pair one frame further on: the fourth
        // pair of Level0 is looked up on frame 2 + 3 = 5, that of Level1 on frame 4.
        int firstEventFrame;
        std::vector<std::pair<const char*, const char*>> taps;
    };
    const Level levels[] = {
        {"Level0",
         2,
         {{"_prankster", "_dietCola"},
          {"_cocroach", "_choreographer"},
          {"_instructor", "_ballerina"},
          {"_prankster4", "_chair"},
          {"_prankster5", "_bDoor"}}},
        {"Level1",
         1,
         {{"event1_boy", "event1_threadmill"},
          {"event2_boy", "event2_weights"},
          {"event3_boy", "event3_rack"},
          {"event4_boy", "event4_bag"},
          {"event5_boy", "event5_machine"}}},
        {"Level2",
         1,
         {{"glue", "chair"},
          {"bucket", "camera"},
          {"bird", "girl1"},
          {"sound", "girl2"},
          {"cracker", "chair2"}}},
    };
    for (const auto& level : levels) {
        auto clip = lib.create(level.symbol);
        ASSERT_TRUE(clip) << level.symbol;
        for (std::size_t k = 0; k < level.taps.size(); ++k) {
            clip->gotoAndStop(level.firstEventFrame + static_cast<int>(k));
            for (const char* name : {level.taps[k].first, level.taps[k].second}) {
                auto* o = clip->findByPath(name);
                ASSERT_NE(o, nullptr) << level.symbol << " " << name;
                auto b = o->getBounds(nullptr);
                for (const auto& area : reserved) {
                    const auto& r = area.rect;
                    // The comparisons are strict, so areas that merely touch do not overlap: an
                    // object whose left edge is at x = 130 clears the home button, while one
                    // starting at 129 at the same height as the button does not.
                    bool overlaps =
                        b.x < r.right() && r.x < b.right() && b.y < r.bottom() && r.y < b.bottom();
                    EXPECT_FALSE(overlaps) << level.symbol << " " << name << " lies under " << area.what;
                }
            }
        }
    }
}

}  // namespace
}  // namespace fendraktest
