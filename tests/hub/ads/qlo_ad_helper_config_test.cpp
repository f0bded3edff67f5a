/*
 * Checks how the advert helper takes in the replies to its configuration request: the interstitial
 * interval, the in-game stickers and the more-games list. A test serves a reply, starts the helper
 * and calls settle(), so that network and callbacks are done before it reads the helper's getters,
 * the ad calls, the image requests and the log. requestAgain() followed by settle() brings a
 * second reply to the same helper, which shows what a later reply may change and what it must
 * leave alone. Table tests call fresh() at the top of each round to begin with a new helper.
 * Intervals and time limits are measured on the virtual clock, which the tests advance by hand.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ad_helper_fixture.h"
#include "runtime/display/sprite.h"
#include "tests/platform/platform_test_support.h"

namespace hub_test {
namespace {

using platform_test::LogCapture;

// Both probes act on the helper as they look: a sticker draw moves the turn on, and a shown
// interstitial is used up. The number and order of these calls therefore matter in a test.
class AdConfigTest : public AdHelperTest {
  protected:
    // The campaigns of the next n stickers, "-" where none is handed out.
    std::string nextStickers(int n) {
        std::string out;
        for (int i = 0; i < n; ++i) {
            // The turn is kept in the helper between calls. With A, B and C in the list,
            // nextStickers(1) gives "A" and a following call starts at "B".
            auto entry = helper->getNextYoyo();
            if (!out.empty()) out += " ";
            out += entry ? entry->campaign : "-";
        }
        return out;
    }
    // An interstitial is ready; true when the check shows it.
    bool interstitialShows() {
        auto ad = slot(platform::AdSlot::Interstitial);
        // The count is taken first, so shows from earlier in the test are left out.
        std::size_t before = calls("show", ad);
        helper->showInterStitial();
        return calls("show", ad) > before;
    }
};

TEST_F(AdConfigTest, TimerSetsTheIntervalAndAnythingElseKeepsTheCurrentOne) {
    const struct {
        const char* name;
        const char* timer;  // JSON value; null leaves the field out
        int seconds;
        // Zero, 0.5 and a missing field keep the current interval silently; a value that is no
        // usable number keeps it with one log line.
        bool logged;
    } cases[] = {
        {"numeric text", R"("45")", 45, false},
        {"number", "45", 45, false},
        {"fraction", "30.9", 30, false},
        {"fraction as text", R"("30.9")", 30, false},
        {"zero as text", R"("0")", 50, false},
        {"zero", "0", 50, false},
        {"below one", "0.5", 50, false},
        {"absent", nullptr, 50, false},
        {"not a number", R"("abc")", 50, true},
        {"empty text", R"("")", 50, true},
        {"Boolean", "true", 50, true},
        {"negative", "-5", 50, true},
        {"past what the clock can count", "1e300", 50, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fresh();
        // The first reply sets 50, so a kept interval can be told from the 45 and 30 of the cases
        // and also from the 60 seconds that hold without a timer.
        serveResult(R"({"interstitial_timer":50})");
        start(true);
        settle();
        serveResult(c.timer ? std::string(R"({"interstitial_timer":)") + c.timer + "}" : "{}");
        // Capturing begins after the first reply, so the line count covers the second one alone.
        LogCapture log;
        requestAgain();
        settle();
        EXPECT_EQ(log.lines().size(), c.logged ? 1u : 0u) << log.all();

        // Without a loaded ad nothing would show at any time, and the clock would prove nothing.
        doubles->ads->fireLoaded(slot(platform::AdSlot::Interstitial));
        // For 45 seconds the clock goes forward 44999 ms, where nothing may show, then 1 ms more,
        // where the ad must. The sum is exact only as long as settle() and requestAgain() leave
        // the virtual clock alone.
        runtime::clock().advance(c.seconds * 1000.0 - 1);
        EXPECT_FALSE(interstitialShows());
        runtime::clock().advance(1);
        EXPECT_TRUE(interstitialShows());
    }
}

// The keys "1", "2" and so on set the order, whatever the order in the text. An entry without
// campaign is passed over and the next one still counts, but a missing number ends the list: with
// "1" and "3", only A is handed out.
TEST_F(AdConfigTest, StickersComeByTheirNumberedKeysAndCycle) {
    const struct {
        const char* name;
        // A function, so that the value is built inside the loop, after fresh().
        std::function<std::string()> stickers;  // the value of ingame_multi_promo; empty leaves it out
        const char* handedOut;
        std::size_t logLines;
    } cases[] = {
        {"two", [&] { return R"({"1":)" + promo("A", "a.png") + R"(,"2":)" + promo("B", "b.png") + "}"; },
         "A B A B A", 0},
        {"listed out of order",
         [&] { return R"({"2":)" + promo("B", "b.png") + R"(,"1":)" + promo("A", "a.png") + "}"; },
         "A B A B A", 0},
        {"first without campaign",
         [&] {
             // The entry has a picture but no campaign, so a request for x.png would mean that the
             // helper loads before it checks the entry.
             return R"({"1":{"image_url":")" + server.url("/img/x.png") +
                    R"(","click_url":"https://x"},"2":)" + promo("B", "b.png") + "}";
         },
         "B B B B B", 1},
        {"a key missing",
         [&] { return R"({"1":)" + promo("A", "a.png") + R"(,"3":)" + promo("C", "c.png") + "}"; },
         "A A A A A", 1},
        {"entry not an object", [] { return R"({"1":"A"})"; }, "- - - - -", 1},
        {"a list, not an object", [&] { return "[" + promo("A", "a.png") + "]"; }, "- - - - -", 0},
        {"none", [] { return std::string(); }, "- - - - -", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fresh();
        std::string stickers = c.stickers();
        serveResult(stickers.empty() ? "{}" : R"({"ingame_multi_promo":)" + stickers + "}");
        // This empty draw uses up no turn: the sequences below still begin with the first sticker.
        EXPECT_EQ(nextStickers(1), "-");  // nothing before the first reply
        LogCapture log;
        start(true);
        settle();
        EXPECT_EQ(nextStickers(5), c.handedOut);
        EXPECT_EQ(imageRequests("x.png"), 0u);  // an entry that fills no slot fetches nothing
        EXPECT_EQ(log.lines().size(), c.logLines) << log.all();
    }
}

TEST_F(AdConfigTest, ACampaignChangeReloadsOnlyItsSlotAndSameCampaignsChangeNothing) {
    serveResult(R"({"ingame_multi_promo":{"1":)" + promo("A", "a.png") + R"(,"2":)" + promo("B", "b.png") +
                R"(,"3":)" + promo("C", "c.png") + "}}");
    start(true);
    settle();
    // The entries are held across the replies. The later checks read through these same pointers,
    // so they pass only if the helper changes a slot in place instead of putting a new entry
    // there.
    std::vector<std::shared_ptr<const hub::PromotionEntry>> slots;
    // Three draws make one full cycle, so the turn is back at slot 1 for the nextStickers(3)
    // further down.
    for (int i = 0; i < 3; ++i) slots.push_back(helper->getNextYoyo());
    // Owning the old bitmaps keeps their addresses from being reused, so a different pointer later
    // does mean a new picture.
    std::vector<std::shared_ptr<runtime::Bitmap>> pictures;
    for (const auto& s : slots) {
        ASSERT_TRUE(s && s->loader->picture());
        pictures.push_back(s->loader->picture());
    }

    // New links under the same campaigns.
    serveResult(R"({"ingame_multi_promo":{"1":)" + promo("A", "a2.png", "new") + R"(,"2":)" +
                promo("B", "b2.png", "new") + R"(,"3":)" + promo("C", "c2.png", "new") + "}}");
    requestAgain();
    settle();
    EXPECT_EQ(imageRequests("a2.png") + imageRequests("b2.png") + imageRequests("c2.png"), 0u);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(slots[i]->loader->picture(), pictures[i]);
        // The campaign alone decides: where it is unchanged, the new link and image address are
        // dropped as well.
        EXPECT_EQ(slots[i]->click_url, "https://example.com/a");
        EXPECT_EQ(slots[i]->image_url.find("2.png"), std::string::npos);
    }

    // A new campaign in slot 1.
    serveResult(R"({"ingame_multi_promo":{"1":)" + promo("A", "a.png") + R"(,"2":)" +
                promo("D", "d.png", "d") + R"(,"3":)" + promo("C", "c.png") + "}}");
    requestAgain();
    settle();
    // a.png and c.png stand in the first and the third reply, yet the counts, which run from the
    // start of the test, stay at one.
    EXPECT_EQ(imageRequests("a.png"), 1u);
    EXPECT_EQ(imageRequests("c.png"), 1u);
    EXPECT_EQ(imageRequests("d.png"), 1u);
    EXPECT_EQ(nextStickers(3), "A D C");
    EXPECT_EQ(slots[1]->click_url, "https://example.com/d");
    EXPECT_EQ(slots[1]->image_url, server.url("/img/d.png"));
    ASSERT_TRUE(slots[1]->loader->picture());
    EXPECT_NE(slots[1]->loader->picture(), pictures[1]);
    EXPECT_EQ(slots[0]->loader->picture(), pictures[0]);
    EXPECT_EQ(slots[2]->loader->picture(), pictures[2]);
}

// A later reply can change a slot but not take one away. One sticker in the second reply leaves
// three in the cycle, and a game without campaign leaves the old one in its slot.
TEST_F(AdConfigTest, ListsNeverShrink) {
    serveResult(R"({"ingame_multi_promo":{"1":)" + promo("A", "a.png") + R"(,"2":)" + promo("B", "b.png") +
                R"(,"3":)" + promo("C", "c.png") + R"(},"more_games":{"one":)" + promo("X", "x.png") +
                R"(,"two":)" + promo("Y", "y.png") + "}}");
    start(true);
    settle();
    // Takes A, so the turn stands at B when the second reply comes; that reply must not send it
    // back to the start.
    EXPECT_EQ(nextStickers(1), "A");

    // One sticker, and entries without campaign where filled slots stand.
    serveResult(R"({"ingame_multi_promo":{"1":)" + promo("A", "a.png") +
                R"(},"more_games":{"one":{"image_url":"http://x"},"two":{}}})");
    LogCapture log;
    requestAgain();
    settle();
    // One line for each of the two games without campaign; the shorter sticker list adds none.
    EXPECT_EQ(log.lines().size(), 2u) << log.all();
    EXPECT_EQ(nextStickers(6), "B C A B C A");
    ASSERT_TRUE(helper->getAlsoPlay(0) && helper->getAlsoPlay(1));
    EXPECT_EQ(helper->getAlsoPlay(0)->campaign, "X");
    EXPECT_EQ(helper->getAlsoPlay(1)->campaign, "Y");
    EXPECT_TRUE(helper->getAlsoPlay(1)->loader->picture());
}

TEST_F(AdConfigTest, MoreGamesGoByNameInOrderAndStopAtTen) {
    const char* names[] = {"twelve", "eleven", "ten",  "nine",  "eight", "seven",
                           "six",    "five",   "four", "three", "two",   "one"};
    std::string more;
    for (int i = 0; i < 12; ++i) {
        // i = 0 writes "twelve" with campaign c12, and i = 11 writes "one" with c1. So
        // getAlsoPlay(0) must be c1 and getAlsoPlay(9) c10.
        int number = 12 - i;  // written in reverse: the order of the names counts, not of the text
        std::string id = std::to_string(number);
        more +=
            (more.empty() ? "" : ",") + std::string("\"") + names[i] + "\":" + promo("c" + id, id + ".png");
    }
    serveResult(R"({"more_games":{)" + more + "}}");
    start(true);
    settle();
    for (int i = 0; i < 10; ++i) {
        SCOPED_TRACE(i);
        auto entry = helper->getAlsoPlay(i);
        ASSERT_TRUE(entry);
        EXPECT_EQ(entry->campaign, "c" + std::to_string(i + 1));
        EXPECT_EQ(entry->index, i);
        EXPECT_TRUE(entry->loader->picture());
    }
    // An index outside the list gives null: 10 is one past the last slot, although the reply has
    // an entry named "eleven".
    EXPECT_FALSE(helper->getAlsoPlay(10));
    EXPECT_FALSE(helper->getAlsoPlay(-1));
    EXPECT_EQ(imageRequests("11.png") + imageRequests("12.png"), 0u);
}

// The bodies carry 10 and "N" where they can, against the 45, A and X of the first reply, so one
// that got through even in part would show. In the last case the body is complete, and the status
// 500 alone rules it out.
TEST_F(AdConfigTest, IgnoredRepliesKeepEverything) {
    const struct {
        const char* name;
        int status;
        std::string body;
    } cases[] = {
        {"not JSON", 200, "<html>busy</html>"},
        {"cut short", 200, R"({"result":{"interstitial_timer":10)"},
        {"empty", 200, ""},
        {"no result", 200, R"({"interstitial_timer":10,"ingame_multi_promo":{"1":{"campaign":"N"}}})"},
        {"result not an object", 200, R"({"result":"none"})"},
        {"server error", 500,
         R"({"result":{"interstitial_timer":10,"ingame_multi_promo":{"1":{"campaign":"N"}},)"
         R"("more_games":{"one":{"campaign":"N"}}}})"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fresh();
        serveResult(R"({"interstitial_timer":45,"ingame_multi_promo":{"1":)" + promo("A", "a.png") +
                    R"(},"more_games":{"one":)" + promo("X", "x.png") + "}}");
        start(true);
        settle();
        server.setInitReply(c.body, c.status);
        LogCapture log;
        requestAgain();
        settle();
        ASSERT_EQ(log.lines().size(), 1u) << log.all();
        EXPECT_TRUE(log.contains("/games/init"));
        // The log names the path but leaves out the query.
        EXPECT_FALSE(log.contains("game_id"));
        EXPECT_EQ(helper->interstitialFrequency(), 45);
        EXPECT_EQ(nextStickers(2), "A A");
        ASSERT_TRUE(helper->getAlsoPlay(0));
        EXPECT_EQ(helper->getAlsoPlay(0)->campaign, "X");
        EXPECT_TRUE(helper->getAlsoPlay(0)->loader->picture());
    }
}

TEST_F(AdConfigTest, PictureArrivesInTheHolderItWasPutInAndAFailedOneLeavesNone) {
    server.setReply("/img/missing.png", {.status = 404, .body = "no"});
    server.setReply("/img/text.png", {.body = "not a picture"});
    auto entryOf = [&](std::string_view campaign, std::string_view image) {
        return R"({"campaign":")" + std::string(campaign) + R"(","image_url":")" +
               server.url("/img/" + std::string(image)) + R"(","click_url":"https://example.com/"})";
    };
    serveResult(R"({"ingame_multi_promo":{"1":)" + promo("A", "a.png") + R"(,"2":)" +
                entryOf("B", "missing.png") + R"(,"3":)" + entryOf("C", "text.png") + R"(,"4":)" +
                entryOf("D", "ftp://127.0.0.1/d.png") + "}}");
    start(true);
    // One round by hand instead of settle(), which would bring the pictures in too and leave no
    // empty loader to check.
    ASSERT_TRUE(platform::Http::waitIdle(10000));
    runtime::clock().runDue();  // the reply is in; the pictures are on their way
    auto a = helper->getNextYoyo();
    ASSERT_TRUE(a);
    EXPECT_FALSE(a->loader->picture());
    auto holder = std::make_shared<runtime::Sprite>();
    // The loader is put into the holder while still empty. The picture has to turn up inside that
    // same loader, so the holder keeps its single child.
    holder->addChild(a->loader);
    LogCapture log;
    settle();
    ASSERT_EQ(holder->numChildren(), 1);
    ASSERT_TRUE(a->loader->picture());
    EXPECT_EQ(a->loader->numChildren(), 1);
    EXPECT_EQ(a->loader->width(), 2);

    EXPECT_EQ(log.lines().size(), 3u) << log.all();
    // A was drawn above, so these draws give B, C and D, the three whose pictures failed with one
    // log line each.
    for (int i = 0; i < 3; ++i) {  // they still count as stickers
        auto entry = helper->getNextYoyo();
        ASSERT_TRUE(entry);
        EXPECT_FALSE(entry->loader->picture()) << entry->campaign;
        EXPECT_EQ(entry->loader->numChildren(), 0);
    }
}

TEST_F(AdConfigTest, ServerDownOrSlowNeverHoldsUpFrames) {
    int frames = 0;
    // Each frame books the next one 20 ms later, so the count is the virtual time divided by 20:
    // 10000 ms give 500 frames.
    std::function<void()> frame = [&] {
        ++frames;
        runtime::clock().callLater(20, frame);
    };

    // Down: the request fails once, nothing changes, adverts go on.
    ::testing::TestServer closed;
    // Running the server for a moment gives a real address, and after stop() nobody answers there.
    // The URL is built in between, while the server is up.
    ASSERT_TRUE(closed.start());
    std::string url = hub::QLOAdHelper::configRequestUrl(closed.url());
    closed.stop();
    {
        LogCapture log;
        startAt(url, true);
        settle();
        EXPECT_EQ(log.lines().size(), 1u) << log.all();
        EXPECT_EQ(calls("load", slot(platform::AdSlot::Banner)), 1u);
        EXPECT_EQ(helper->getNextYoyo(), nullptr);
    }

    // Slow: frames run on while the reply waits, and it lands when it comes.
    fresh();
    frames = 0;
    runtime::clock().callLater(20, frame);
    serveResult(R"({"ingame_multi_promo":{"1":)" + promo("A", "a.png") + "}}");
    server.holdReplies(true);
    start(true);
    // The request is still waiting after 10000 ms, so its time limit must lie above that; the last
    // part shows that it has run out by 20000 ms.
    runtime::clock().advance(10000);
    EXPECT_EQ(frames, 500);
    EXPECT_EQ(helper->getNextYoyo(), nullptr);
    server.holdReplies(false);
    settle();
    EXPECT_EQ(nextStickers(1), "A");

    // Too slow: the request gives up on the clock, and the late reply finds nobody.
    fresh();
    frames = 0;
    // The frame chain of the slow part must not live on past fresh(): two chains would count 2000
    // below instead of 1000.
    runtime::clock().callLater(20, frame);
    server.holdReplies(true);
    start(true);
    {
        LogCapture log;
        runtime::clock().advance(20000);
        EXPECT_EQ(frames, 1000);
        EXPECT_EQ(log.lines().size(), 1u) << log.all();
    }
    server.holdReplies(false);
    settle();
    EXPECT_EQ(helper->getNextYoyo(), nullptr);
}

}  // namespace
}  // namespace hub_test
