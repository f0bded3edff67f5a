/*
 * Loads the art library from the source tree and checks it against what the game code relies on:
 * the required symbols, the sounds, and the labels, stops and lengths of the walk timelines. The
 * small helpers read labels and stops out of a timeline, and the single test applies them symbol
 * by symbol. An edit to the art that moves a frame the code waits for fails here.
 */
#include "games/wuzzel/wuzzel_art.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "runtime/library/library.h"
#include "wuzzel_fixture.h"

namespace {

// A missing label gives -1, so the equality and greater-than checks below fail on it.
int labelFrame(const runtime::Timeline& t, std::string_view name) {
    for (auto& l : t.labels)
        if (l.name == name) return l.frame;
    return -1;
}
bool stopsAt(const runtime::Timeline& t, int frame) {
    return std::find(t.stops.begin(), t.stops.end(), frame) != t.stops.end();
}
// Both ends are excluded, so a range of 72 to 95 ignores a stop on 95 itself. The frames come back
// as text so that a failed check prints the stops it found.
std::string stopsBetween(const runtime::Timeline& t, int from, int to) {
    std::string out;
    for (int s : t.stops)
        if (s > from && s < to) out += std::to_string(s) + " ";
    return out;
}

// What the instance walk cannot tell: the sounds are there, and the frames the levels wait for come in
// the order the code needs.
TEST(WuzzelArtTest, TheShippedLibraryHasEverythingTheCodeNeeds) {
    auto table = wuzzel::artTable();
    std::vector<std::string> errors;
    auto lib =
        runtime::Library::fromBytes(wuzzel_test::readSourceFile("assets/" + table.file), table.file, &errors);
    ASSERT_TRUE(lib.has_value()) << (errors.empty() ? "" : errors.front());
    auto problems = runtime::checkArt(*lib, table.requirements);
    // Missing sounds join the art problems, so one run reports them all together.
    for (auto name : wuzzel::soundNames())
        if (!lib->sound(name)) problems.push_back("no sound \"" + std::string(name) + "\"");
    std::string all;
    for (auto& p : problems) all += p + "\n";
    EXPECT_TRUE(problems.empty()) << all;

    auto teacher = lib->timeline("Teacher_Walk");
    ASSERT_TRUE(teacher);
    EXPECT_EQ(labelFrame(*teacher, "walk_right"), 1);
    EXPECT_GT(labelFrame(*teacher, "stand_right"), 152) << "a stand frame of its own after the walk";
    EXPECT_LE(labelFrame(*teacher, "walk_left"), 154);
    EXPECT_GT(labelFrame(*teacher, "stand_left"), 356);
    // With the ends excluded, 0 to totalFrames + 1 covers the whole timeline.
    EXPECT_EQ(stopsBetween(*teacher, 0, teacher->totalFrames + 1), "") << "the controller stops her";

    auto boy = lib->timeline("Boy1_mc");
    ASSERT_TRUE(boy);
    EXPECT_TRUE(stopsAt(*boy, 1));
    EXPECT_NE(stopsBetween(*boy, 95, 98), "") << "his shot stops before his laugh";
    EXPECT_EQ(stopsBetween(*boy, 72, 95), "") << "his shot reaches frame 95";

    struct Wait {
        const char* symbol;
        int frames;
    };
    for (Wait w : {Wait{"GirlWalk", 192}, Wait{"TeacherWet", 127}, Wait{"Papers_mc", 0}}) {
        auto t = lib->timeline(w.symbol);
        ASSERT_TRUE(t) << w.symbol;
        // Zero means the length is not pinned; only the stop on the last frame is checked.
        if (w.frames) {
            EXPECT_EQ(t->totalFrames, w.frames) << w.symbol;
        }
        EXPECT_TRUE(stopsAt(*t, t->totalFrames)) << w.symbol << " rests on its last frame";
    }
    auto principal = lib->timeline("PrincipalWalk");
    ASSERT_TRUE(principal);
    EXPECT_LE(labelFrame(*principal, "gameEnds"), 136);
    EXPECT_TRUE(stopsAt(*principal, 1));
    EXPECT_TRUE(stopsAt(*principal, 136));
    for (auto [symbol, frame] :
         {std::pair{"GirlWalk", 122}, std::pair{"TeacherWet", 62}, std::pair{"PrincipalWalk", 55}})
        EXPECT_FALSE(stopsAt(*lib->timeline(symbol), frame)) << symbol << ": the code plays a sound there";
}

}  // namespace
