// The playability rows: for each chapter, its way in and what each prank waits for, taken from the
// chapter's own prank tables where it has them.
#include <span>

#include "games/dovrin/prank_tables.h"
#include "games/fendrak/prank_tables.h"
#include "games/fendrak/stage_tables.h"
#include "games/hobnix/level_timelines.h"
#include "games/plimbo/prank_tables.h"
#include "games/quessa/level_timelines.h"
#include "games/snorvel/prank_tables.h"
#include "games/tombrel/event_tables.h"
#include "games/trobble/prank_tables.h"
#include "tests/playability/chapter_play.h"

namespace playability {

namespace {

// Two presses per prank, each on its object once the level arms it.
LevelPlay armedPairs(std::initializer_list<std::pair<std::string_view, std::string_view>> pairs) {
    LevelPlay level;
    for (const auto& [first, second] : pairs) level.pranks.push_back({"", {{first}, {second}}});
    return level;
}

// A chapter's prank table: each row's first object, then its second where it has one, each once armed.
template <class Row>
LevelPlay fromTable(std::span<const Row> table, std::string_view Row::*first, std::string_view Row::*second) {
    LevelPlay level;
    for (const auto& p : table) {
        Prank prank;
        prank.presses.push_back({p.*first});
        if (!(p.*second).empty()) prank.presses.push_back({p.*second});
        level.pranks.push_back(std::move(prank));
    }
    return level;
}

LevelPlay fromTable(std::span<const common::PrankRow> table) {
    return fromTable(table, &common::PrankRow::firstTap, &common::PrankRow::secondTap);
}

// The chapters on the common flow: title, level list, instructions, then the play screen.
ChapterPlay commonFlow(std::string_view title, std::vector<LevelPlay> levels) {
    return {.title = title,
            .toFirstLevel = {"play_btn", "level_0", "start_btn"},
            .goButton = {},
            .hintButton = "hint_btn.mc",
            .hintPanel = "hint_btn.panel",
            .won = "playagain_btn",
            .nextLevel = "next_btn",
            .hud = {"a_mc", "hint_btn.mc"},
            .levels = std::move(levels)};
}

ChapterPlay snorvelRow() {
    auto row = commonFlow("Snorvel", {fromTable(snorvel::pranksOf(0)), fromTable(snorvel::pranksOf(1))});
    // The chapter opens once the player has rated the game.
    row.unlockTile = {"RatePopup.rate_btn"};
    return row;
}

ChapterPlay plimboRow() {
    LevelPlay level;
    for (const auto& p : plimbo::PRANKS) {
        std::string_view first = p.taps[0].name, second = p.taps[1].name;
        level.pranks.push_back({"", {{first}, {second}}});
    }
    return {.title = "Plimbo",
            .toFirstLevel = {"playBtn", "start_btn"},
            .goButton = {},
            .hintButton = "hint_btn.mc",
            .hintPanel = "hint_btn.panel",
            .won = "next_btn",
            .nextLevel = "next_btn",
            .hud = {"clock_mc", "time_txt", "inst_btn", "hint_btn.mc"},
            .levels = {std::move(level)}};
}

// A level drawn as one timeline: a tap on its tap area at each stop; the teacher where she is the
// target; no tap while she waits at the board; the feather caught while it falls. A prank begins at the
// first stop after the previous one's end.
LevelPlay fromTimeline(const common::LevelTimelineDef& def, int winFrame) {
    auto eventAt = [&](int frame, std::string_view type) {
        for (const auto& e : def.events)
            if (e.frame == frame && e.type == type) return true;
        return false;
    };
    LevelPlay level;
    int previous = 0;
    for (int stop : def.stops) {
        if (stop == winFrame) break;
        bool begins = level.pranks.empty();
        for (const auto& e : def.events)
            if (e.type == hobnix::EVENT_FINISHED && e.frame > previous && e.frame <= stop) begins = true;
        if (begins) level.pranks.push_back({});
        auto& presses = level.pranks.back().presses;
        int dropAt = 0;
        for (const auto& e : def.events)
            if (e.type == hobnix::FEATHER_DROP && e.frame > previous && e.frame < stop) dropAt = e.frame;
        if (dropAt && eventAt(stop, hobnix::FEATHER_DROP)) {
            // The window closes at this stop: the catch comes a second after the drop.
            presses.push_back(
                {.object = "hit_mc", .ready = Ready::AtFrame, .clip = "level", .frame = dropAt + 24});
        } else if (eventAt(stop, hobnix::TEACHER_BB)) {
            presses.push_back({.object = "hit_mc", .ready = Ready::Pause, .waitMs = 3500});
        } else {
            std::string_view object = eventAt(stop, hobnix::FOLLOW_TEACHER) ? "teacher" : "hit_mc";
            presses.push_back(
                {.object = object, .ready = Ready::Resting, .clip = "level", .frame = stop, .waitMs = 300});
        }
        previous = stop;
    }
    return level;
}

ChapterPlay hobnixRow() {
    std::vector<LevelPlay> levels;
    for (int n = 0; n < 3; ++n)
        levels.push_back(fromTimeline(hobnix::LEVEL_TIMELINES[n], hobnix::WIN_FRAME[n]));
    auto row = commonFlow("Hobnix", std::move(levels));
    row.hintButton = "hint_btn.mc";
    row.hud = {"time_tf", "hint_btn.mc"};
    return row;
}

// Seven one-prank levels, each a timeline that waits at every stop for a tap on its continue button.
ChapterPlay quessaRow() {
    std::vector<LevelPlay> levels;
    for (const auto& def : quessa::LEVEL_TIMELINES) {
        Prank prank;
        for (std::size_t k = 0; k + 1 < def.stops.size(); ++k)
            prank.presses.push_back({.object = "continue_btn",
                                     .ready = Ready::Resting,
                                     .clip = "level",
                                     .frame = def.stops[k],
                                     .waitMs = 300});
        levels.push_back({{std::move(prank)}});
    }
    auto row = commonFlow("Quessa", std::move(levels));
    row.hintButton = "hint_btn.mc";
    row.nextLevel = "nextLevel_btn";
    row.hud = {"time_tf", "hint_btn.mc"};
    return row;
}

ChapterPlay tombrelRow() {
    std::vector<LevelPlay> levels;
    for (unsigned n = 0; n < 2; ++n)
        levels.push_back(
            fromTable(tombrel::eventsOf(n), &tombrel::EventPair::first, &tombrel::EventPair::second));
    auto row = commonFlow("Tombrel", std::move(levels));
    row.toFirstLevel = {"start_btn", "level_0", "start_btn"};
    return row;
}

// The school: taps, a spider carried onto the teacher once she stands still, glue picked up and put on
// her chair.
ChapterPlay wuzzelRow() {
    LevelPlay classroom = {{{"", {{"ianim_fan_mc"}, {"ianim_paper_mc"}}},
                            {"",
                             {{.object = "spidey_mc.sp",
                               .ready = Ready::Resting,
                               .clip = "teacher1_mc",
                               .dragTo = "teacher1_mc"}}},
                            {"", {{"wt_mc"}, {"rb_mc"}}},
                            {"", {{"glue_mc"}, {"t_c_mc.h1"}}}}};
    LevelPlay corridor =
        armedPairs({{"itch_mc", "g_locker_mc"}, {"bucket_mc", "top_door_mc"}, {"dustbin_mc", "hit_mc"}});
    auto row = commonFlow("Wuzzel", {std::move(classroom), std::move(corridor)});
    row.hud = {"timer_txt", "hint_btn.mc"};
    return row;
}

ChapterPlay fendrakRow() {
    auto row = commonFlow("Fendrak", {fromTable(fendrak::LEVEL0_PRANKS), fromTable(fendrak::LEVEL1_PRANKS),
                                      fromTable(fendrak::LEVEL2_PRANKS)});
    row.goButton = "lets_Start.goButton";
    return row;
}

ChapterPlay kelbrin() {
    return {.title = "Kelbrin",
            .toFirstLevel = {"playBtn", "level_1", "start_btn"},
            .goButton = {},
            .hintButton = "hint_btn.mc",
            .hintPanel = "hint_btn.panel",
            .won = "next_btn",
            .nextLevel = "next_btn",
            .hud = {"timer_mc", "hint_btn.mc"},
            .levels = {armedPairs({{"girl_1", "eye_liner"}, {"drawer", "skating"}}),
                       armedPairs({{"mousetrap", "stair"}, {"bowl", "chairHit"}, {"skating", "floorclick"}}),
                       armedPairs({{"lizard", "girl_2"}, {"jug", "phone"}, {"mc_dog", "table"}})}};
}

ChapterPlay dovrinRow() {
    LevelPlay level4 = fromTable(dovrin::LEVEL4_PRANKS);
    // The third prank's girl takes her tap once she idles for it.
    level4.pranks[2].presses[0] = {
        .object = "girl2", .ready = Ready::AtLabel, .clip = "girl2", .label = "idleevent3"};
    return {.title = "Dovrin",
            .toFirstLevel = {"play_btn", "level_1", "start_btn"},
            .goButton = "lets_Start.goButton",
            .hintButton = "hint_btn.mc",
            .hintPanel = "hint_btn.panel",
            .won = "next_btn",
            .nextLevel = "next_btn",
            .hud = {"a_mc", "hint_btn.mc"},
            .levels = {fromTable(dovrin::LEVEL1_PRANKS), fromTable(dovrin::LEVEL2_PRANKS),
                       fromTable(dovrin::LEVEL3_PRANKS), std::move(level4)}};
}

}  // namespace

const std::vector<ChapterPlay>& chapterPlays() {
    static const std::vector<ChapterPlay> rows = {
        kelbrin(),
        dovrinRow(),
        snorvelRow(),
        commonFlow("Trobble", {fromTable(trobble::pranksOf(0)), fromTable(trobble::pranksOf(1))}),
        plimboRow(),
        hobnixRow(),
        quessaRow(),
        tombrelRow(),
        wuzzelRow(),
        fendrakRow(),
    };
    return rows;
}

}  // namespace playability
