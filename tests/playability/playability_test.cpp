// Every chapter the hub can load, played level by level in hint order on the shipped art, with presses
// where a player aims: at the drawing of the object each prank waits for. A press that something else
// takes, a clock or hint button under the home button or a banner, is a level the player cannot finish
// or read.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <functional>
#include <set>
#include <sstream>
#include <string>

#include "games/registry/product_modules.h"
#include "hub/ads/qlo_ad_helper.h"
#include "hub/package_class.h"
#include "runtime/display/display_object_container.h"
#include "runtime/events/input_events.h"
#include "runtime/text/text_field.h"
#include "runtime/timeline/movie_clip.h"
#include "tests/e2e/e2e_support.h"
#include "tests/playability/chapter_play.h"
#include "tests/playability/english_only_texts.h"
#include "tests/playability/press_reach.h"
#include "tests/playability/stage_ink.h"

namespace {

using playability::ChapterPlay;
using playability::Press;
using playability::Ready;

// A player aims anywhere at an object's drawing: at least this share of it must take the press. The
// hint panel over a stone took all of it, a start overlay over the hint button all of it, art over
// half a fan half of it.
constexpr double MIN_SHARE = 0.7;
// Of the object's drawing, the share that must show in the frame.
constexpr double MIN_SEEN = 0.5;
// Of a text's ink, the share art drawn over it may hide.
constexpr double MAX_TEXT_COVERED = 0.02;
// Nor so much as this share of one letter's ink, on average.
constexpr double MAX_LETTER_COVERED = 0.33;
// Nor may this share of one letter's ink blend into the art beneath it: a sweet half a letter high under
// a word blends about a quarter of a letter.
constexpr double MAX_LETTER_UNREADABLE = 0.1;
constexpr double FRAME_MS = 1000.0 / 24;
constexpr double PACE_MS = 600;
constexpr int MAX_WAIT_FRAMES = 45 * 24;

enum class Hint { Closed, Open };

struct Case {
    const ChapterPlay* chapter;
    Hint hint;
    const char* locale;  // the shipped languages: English and Indonesian
};

std::string caseName(const ::testing::TestParamInfo<Case>& info) {
    std::string locale = info.param.locale;
    locale.erase(std::remove(locale.begin(), locale.end(), '-'), locale.end());
    return std::string(info.param.chapter->title) +
           (info.param.hint == Hint::Open ? "_HintOpen_" : "_HintClosed_") + locale;
}

std::vector<Case> allCases() {
    std::vector<Case> out;
    for (const auto& c : playability::chapterPlays())
        for (Hint hint : {Hint::Closed, Hint::Open})
            for (const char* locale : {"en", "in-ID"}) out.push_back({&c, hint, locale});
    return out;
}

bool overlaps(const runtime::Rect& a, const runtime::Rect& b) {
    return a.x < b.right() && b.x < a.right() && a.y < b.bottom() && b.y < a.bottom();
}

class PlayabilityTest : public e2e::HubTest, public ::testing::WithParamInterface<Case> {
  protected:
    PlayabilityTest() {
        h.reset();
        // The ads helper is one per process and keeps the services it first started with.
        hub::QLOAdHelper::resetInstance();
        h = std::make_unique<testing::Harness>(testing::HarnessDef{.dataDir = {},
                                                                   .locale = GetParam().locale,
                                                                   .online = true,
                                                                   .desktopAds = true,
                                                                   .document = nullptr});
        _ink = std::make_unique<playability::StageInk>(h->stage());
    }
    ~PlayabilityTest() override { hub::QLOAdHelper::resetInstance(); }

    // The advert panels over the stage: banners, and interstitials with their close button.
    std::vector<runtime::DisplayObject*> adverts() const {
        std::vector<runtime::DisplayObject*> out;
        if (auto* overlay = h->stage().getChild<runtime::DisplayObjectContainer>("overlay"))
            for (auto& panel : overlay->children())
                if (panel->visible()) out.push_back(panel.get());
        return out;
    }
    static bool isInterstitial(runtime::DisplayObject& panel) {
        auto* c = dynamic_cast<runtime::DisplayObjectContainer*>(&panel);
        return c && c->getChildByName("close");
    }
    // A player closes a full-screen advert before going on.
    void closeInterstitials() {
        for (auto* panel : adverts())
            if (isInterstitial(*panel)) {
                ASSERT_NO_FATAL_FAILURE(pressOn("overlay." + panel->name() + ".close"));
            }
    }

    const ChapterPlay& chapter() const { return *GetParam().chapter; }

    // The first shown object at the path, looking from the top of the stage down.
    runtime::DisplayObject* shown(std::string_view path) const {
        std::string_view first = path.substr(0, path.find('.'));
        std::string_view rest =
            first.size() < path.size() ? path.substr(first.size() + 1) : std::string_view();
        std::function<runtime::DisplayObject*(runtime::DisplayObject&)> search =
            [&](runtime::DisplayObject& o) -> runtime::DisplayObject* {
            if (!o.visible()) return nullptr;
            auto* c = dynamic_cast<runtime::DisplayObjectContainer*>(&o);
            if (c)
                for (auto it = c->children().rbegin(); it != c->children().rend(); ++it)
                    if (auto* found = search(**it)) return found;
            if (o.name() != first) return nullptr;
            if (rest.empty()) return &o;
            auto* target = c ? c->findByPath(rest) : nullptr;
            return target && playability::shownOnStage(*target) ? target : nullptr;
        };
        return search(h->stage());
    }

    std::string where() const {
        std::ostringstream s;
        s << chapter().title << " level " << _level << " prank " << _prank << " ["
          << (GetParam().hint == Hint::Open ? "hint open" : "hint closed") << ", " << GetParam().locale
          << "]";
        return s.str();
    }

    template <class F>
    bool until(F cond) {
        for (int i = 0; i < MAX_WAIT_FRAMES && !cond(); ++i) h->advance(FRAME_MS);
        return cond();
    }

    // Every text shown on the stage is read whole and the right way round: it fits its field, is not
    // drawn mirrored, no art lies over it, and in Indonesian it is not left in English. A play scene's
    // texts are judged as the level opens; once pranks play, its people and props move over its words on
    // purpose, and only the head-up display and the hint panel are judged.
    void expectTextsRead() {
        std::vector<const runtime::DisplayObject*> read;
        if (_inPlay) {
            for (auto path : chapter().hud) read.push_back(shown(path));
            if (!chapter().hintPanel.empty()) read.push_back(shown(chapter().hintPanel));
        }
        auto isRead = [&](const runtime::DisplayObject& t) {
            if (!_inPlay || _sceneOpening) return true;
            for (const runtime::DisplayObject* o = &t; o; o = o->parent())
                if (std::find(read.begin(), read.end(), o) != read.end()) return true;
            return false;
        };
        std::function<void(runtime::DisplayObject&)> visit = [&](runtime::DisplayObject& o) {
            if (!o.visible() || o.alpha() <= 0) return;
            if (auto* t = dynamic_cast<runtime::TextField*>(&o); t && !t->text().empty()) {
                std::string key = t->path() + t->text();
                if (!_coverJudged.count(key) && isRead(*t)) expectUncovered(*t, key);
                if (!_readTexts.insert(key).second) return;
                EXPECT_FALSE(GetParam().locale == std::string_view("in-ID") &&
                             playability::EnglishOnlyTexts::shipped().isUntranslated(t->text()))
                    << where() << ": \"" << t->text() << "\" is English in Indonesian at " << t->path();
                const runtime::Rect box = t->localBounds();
                // A single line may stand taller than its box; a further line that does not fit is lost.
                EXPECT_TRUE(t->textWidth() <= box.width + 1 &&
                            (t->numLines() < 2 || t->textHeight() <= box.height + 1))
                    << where() << ": \"" << t->text() << "\" does not fit " << t->path();
                runtime::Matrix m = t->concatenatedMatrix();
                EXPECT_GE(m.a * m.d - m.b * m.c, 0)
                    << where() << ": \"" << t->text() << "\" is drawn mirrored at " << t->path();
            }
            if (auto* c = dynamic_cast<runtime::DisplayObjectContainer*>(&o))
                for (auto& child : c->children()) visit(*child);
        };
        visit(h->stage());
    }

    // Art drawn later that hides a visible share of a text's ink; a text beneath an overlay waits until
    // it is uncovered.
    void expectUncovered(runtime::TextField& text, const std::string& key) {
        // The hint panel the player opened lies over the scene as a popup does.
        const runtime::DisplayObject* panel =
            chapter().hintPanel.empty() ? nullptr : shown(chapter().hintPanel);
        auto cover = _ink->coveredOver(text, panel);
        if (!cover) return;
        _coverJudged.insert(key);
        // Within a long line a marker over one word is a small share of the whole, yet it hides that word.
        int letters = 0;
        for (unsigned char c : text.text()) letters += (c & 0xC0) != 0x80 && !std::isspace(c);
        double letterInk = letters ? static_cast<double>(cover->inked) / letters : 0;
        EXPECT_TRUE(cover->share() <= MAX_TEXT_COVERED && cover->counted <= MAX_LETTER_COVERED * letterInk)
            << where() << ": \"" << text.text() << "\": " << percent(cover->share())
            << "% of its ink lies under " << cover->by;
        auto blind = _ink->unreadable(text);
        EXPECT_LE(blind.counted,
                  MAX_LETTER_UNREADABLE * (letters ? static_cast<double>(blind.inked) / letters : 0))
            << where() << ": \"" << text.text() << "\": " << percent(blind.share())
            << "% of its ink does not stand out from the art beneath it";
    }

    // The object the player is to press is drawn where the player can see it, not behind other art.
    void expectSeen(std::string_view path, runtime::DisplayObject& object) {
        auto seen = _ink->shown(object);
        if (!seen.inked) return;  // a tap area over art of its own: its reach is what counts
        EXPECT_GE(seen.share(), MIN_SEEN)
            << where() << ": " << path << ": only " << percent(seen.share()) << "% of its drawing shows";
    }

    // Where a finger goes down on the object's drawing so that it takes the touch; fails when too little
    // of it does.
    void aimAt(std::string_view path, double& x, double& y) {
        if (path.substr(0, 8) != "overlay.") {
            ASSERT_NO_FATAL_FAILURE(closeInterstitials());
        }
        _ink->frame();
        expectTextsRead();
        auto* o = shown(path);
        ASSERT_NE(o, nullptr) << where() << ": " << path << " is not shown";
        expectSeen(path, *o);
        auto reach = playability::reachOf(h->stage(), *o);
        ASSERT_GT(reach.inked, 0) << where() << ": " << path << " draws nothing on the stage";
        EXPECT_GE(reach.share(), MIN_SHARE)
            << where() << ": " << path << ": " << percent(reach.share())
            << "% of its art takes the press; the rest goes to " << reach.takenBy;
        ASSERT_GT(reach.reached, 0) << where() << ": " << path << " is covered everywhere by "
                                    << reach.takenBy;
        x = reach.x;
        y = reach.y;
    }

    void pressOn(std::string_view path, double paceMs = PACE_MS) {
        double x = 0, y = 0;
        ASSERT_NO_FATAL_FAILURE(aimAt(path, x, y));
        h->press(x, y);
        h->release(x, y);
        h->advance(paceMs);
    }

    // Down on one object, across the stage over a few frames, up on the other.
    void dragOnto(std::string_view from, std::string_view to) {
        double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        ASSERT_NO_FATAL_FAILURE(aimAt(from, x0, y0));
        ASSERT_NO_FATAL_FAILURE(aimAt(to, x1, y1));
        h->press(x0, y0);
        for (int i = 1; i <= 6; ++i) {
            h->move(x0 + (x1 - x0) * i / 6, y0 + (y1 - y0) * i / 6);
            h->advance(FRAME_MS);
        }
        h->release(x1, y1);
        h->advance(PACE_MS);
    }

    bool ready(const Press& p) const {
        auto clip = [&] { return dynamic_cast<runtime::MovieClip*>(shown(p.clip)); };
        switch (p.ready) {
            case Ready::Armed: {
                auto* o = shown(p.object);
                return o && (o->hasEventListener(runtime::TouchEvent::TOUCH_TAP) ||
                             o->hasEventListener(runtime::TouchEvent::TOUCH_BEGIN) ||
                             o->hasEventListener(runtime::TouchEvent::TOUCH_END));
            }
            case Ready::Resting: {
                auto* c = clip();
                return c && !c->isPlaying() && (p.frame == 0 || c->currentFrame() == p.frame) &&
                       shown(p.object);
            }
            case Ready::AtFrame: {
                auto* c = clip();
                return c && c->currentFrame() >= p.frame && shown(p.object);
            }
            case Ready::AtLabel: {
                auto* c = clip();
                return c && c->currentLabel() == p.label && shown(p.object);
            }
            case Ready::Pause:
                return true;
        }
        return false;
    }

    void openHint() {
        if (!shown(chapter().hintButton)) return;
        // A player waits for a sliding panel to come to rest before reaching for the button.
        if (auto* panel = chapter().hintPanel.empty() ? nullptr : shown(chapter().hintPanel))
            until([&] {
                double x = panel->x();
                h->advance(FRAME_MS);
                return panel->x() == x;
            });
        pressOn(chapter().hintButton, 1000);
    }

    // Nothing of the head-up display under the home button, a banner or the open hint panel.
    void expectHudClear() {
        std::vector<std::pair<std::string, runtime::Rect>> covers;
        if (auto* home = shown("btnHome")) covers.push_back({"the home button", home->getBounds(nullptr)});
        for (auto* panel : adverts())
            if (!isInterstitial(*panel)) covers.push_back({"a banner", panel->getBounds(nullptr)});
        if (!chapter().hintPanel.empty())
            if (auto* panel = shown(chapter().hintPanel))
                covers.push_back({"the hint panel", panel->getBounds(nullptr)});
        for (auto path : chapter().hud) {
            auto* o = shown(path);
            EXPECT_NE(o, nullptr) << where() << ": " << path << " is not shown";
            if (!o) continue;
            for (const auto& [what, rect] : covers)
                EXPECT_FALSE(overlaps(o->getBounds(nullptr), rect))
                    << where() << ": " << path << " lies under " << what;
        }
    }

    void playLevel(const playability::LevelPlay& level) {
        _prank = 0;
        _inPlay = _sceneOpening = true;
        if (GetParam().hint == Hint::Open) {
            ASSERT_NO_FATAL_FAILURE(openHint());
        }
        if (!chapter().goButton.empty()) {
            ASSERT_TRUE(until([&] { return shown(chapter().goButton) != nullptr; }))
                << where() << ": no go button";
            expectHudClear();
            ASSERT_NO_FATAL_FAILURE(pressOn(chapter().goButton));
        }
        for (const auto& prank : level.pranks) {
            ++_prank;
            bool first = true;
            for (const auto& press : prank.presses) {
                ASSERT_TRUE(until([&] { return ready(press); }))
                    << where() << ": " << press.object << " never became ready";
                // The prank has begun once its first object is ready: its hint is the one to read.
                if (first && GetParam().hint == Hint::Open && _prank > 1) {
                    ASSERT_NO_FATAL_FAILURE(openHint());
                    ASSERT_TRUE(ready(press)) << where() << ": opening the hint disarmed " << press.object;
                }
                if (first) expectHudClear();
                first = false;
                if (press.ready == Ready::Pause) {
                    h->advance(press.waitMs);
                    continue;
                }
                h->advance(press.waitMs);
                if (press.dragTo.empty()) {
                    ASSERT_NO_FATAL_FAILURE(pressOn(press.object));
                } else {
                    ASSERT_NO_FATAL_FAILURE(dragOnto(press.object, press.dragTo));
                }
                _sceneOpening = false;
            }
        }
        ASSERT_TRUE(until([&] { return shown(chapter().won) != nullptr; }))
            << where() << ": the level did not end in a win";
        _inPlay = false;
    }

    static int percent(double v) { return static_cast<int>(v * 100 + 0.5); }

    int _level = 0, _prank = 0;
    bool _inPlay = false;                // between a level's start and its win
    bool _sceneOpening = false;          // in play, before the first prank's press
    std::set<std::string> _readTexts;    // each text checked once
    std::set<std::string> _coverJudged;  // each text judged once, when no overlay hides it
    std::unique_ptr<playability::StageInk> _ink;
};

TEST_P(PlayabilityTest, EveryPressTheHintsAskForLandsAndTheHudStaysClear) {
    auto rows = games::productModules().rows();
    auto row =
        std::find_if(rows.begin(), rows.end(), [&](const auto& m) { return m.title == chapter().title; });
    ASSERT_NE(row, rows.end()) << chapter().title << " is not in the module registry";
    std::string tile = "levelSelect.firstScreen.game_" + std::to_string(row - rows.begin() + 1);

    h->advance(hub::PackageClass::INTRO_DELAY_MS);
    ASSERT_NO_FATAL_FAILURE(pressOn("tap_click"));
    if (h->find("help_snd.start_btn")) {
        ASSERT_NO_FATAL_FAILURE(pressOn("help_snd.start_btn"));
    }
    h->services().gamesService->fireSignIn(true);
    bringIntoView(tile);
    ASSERT_NO_FATAL_FAILURE(pressOn(tile, 1000));
    if (!chapter().unlockTile.empty()) {
        for (auto path : chapter().unlockTile) ASSERT_NO_FATAL_FAILURE(pressOn(path));
        ASSERT_NO_FATAL_FAILURE(pressOn(tile, 1000));
    }
    ASSERT_NE(hubDoc()->moduleLoader()->content(), nullptr) << chapter().title << ": the module did not load";
    for (auto path : chapter().toFirstLevel) ASSERT_NO_FATAL_FAILURE(pressOn(path));
    for (std::size_t n = 0; n < chapter().levels.size(); ++n) {
        _level = static_cast<int>(n + 1);
        ASSERT_NO_FATAL_FAILURE(playLevel(chapter().levels[n]));
        if (n + 1 < chapter().levels.size()) {
            ASSERT_NO_FATAL_FAILURE(pressOn(chapter().nextLevel));
        }
    }
    // The last win screen is read too, though nothing on it is pressed here.
    _ink->frame();
    expectTextsRead();
}

INSTANTIATE_TEST_SUITE_P(Chapters, PlayabilityTest, ::testing::ValuesIn(allCases()), caseName);

// The rows follow the hub: a chapter whose module is built in and has no row would go unchecked.
TEST(PlayabilityRowsTest, EveryChapterWithAModuleHasARow) {
    for (const auto& m : games::productModules().rows()) {
        if (!m.isBuilt()) continue;
        const auto& rows = playability::chapterPlays();
        EXPECT_TRUE(std::any_of(rows.begin(), rows.end(), [&](const auto& r) { return r.title == m.title; }))
            << m.title << " has a module but no playability row";
    }
}

}  // namespace
