/*
 * Tests the product's chapter registry and the art tables of its libraries. The registry tests
 * compare the real rows with a fixed list, then build small registries with one mistake each. The
 * art tests run the checker over the real assets folder, then over temporary copies in which one
 * instance has been renamed. Problems come back as strings, so a test either expects an empty list
 * or looks for a phrase in a message.
 */
#include "hub/art_tables.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <string>

#include "games/registry/product_modules.h"
#include "tests/platform/platform_test_support.h"

namespace {

const std::filesystem::path ASSETS = std::filesystem::path(RUMBLETON_SOURCE_DIR) / "assets";

TEST(ModuleRegistryTest, ChaptersLoadTheirModulesInCarouselOrder) {
    const struct {
        const char* title;
        const char* code;
    } chapters[] = {{"Tombrel", "TMB"}, {"Quessa", "QSA"},  {"Dovrin", "DVN"},  {"Kelbrin", "KLB"},
                    {"Snorvel", "SNV"}, {"Fendrak", "FDN"}, {"Trobble", "TRB"}, {"Wuzzel", "WZL"},
                    {"Plimbo", "PLB"},  {"Hobnix", "HBX"}};
    const auto& modules = games::productModules();
    // The counts must match first: a chapter added to the registry but not to the list would
    // otherwise go unchecked.
    ASSERT_EQ(modules.rows().size(), std::size(chapters));
    for (int n = 1; n <= static_cast<int>(std::size(chapters)); ++n) {
        SCOPED_TRACE(n);
        ASSERT_NE(modules.chapter(n), nullptr);
        EXPECT_EQ(modules.chapter(n)->title, chapters[n - 1].title);
        EXPECT_EQ(modules.code(n), chapters[n - 1].code);
    }
    // Chapters count from 1, so these are the two numbers below the first and the one just past
    // the tenth. The code for them is the text "0", not an empty string.
    for (int outside : {0, -1, 11}) {
        EXPECT_EQ(modules.chapter(outside), nullptr);
        EXPECT_EQ(modules.code(outside), "0");
    }
    for (auto& p : modules.problems()) ADD_FAILURE() << p;
}

TEST(ModuleRegistryTest, RowsThatCannotBeCheckedAreReported) {
    auto make = [](runtime::Library&) { return std::shared_ptr<runtime::DisplayObject>(); };
    const std::string_view sounds[] = {"snd"};
    const runtime::ArtTable good{"A.rlib", {{"Level", "", "btn"}}};
    // Each case spoils one part of an otherwise good registry, so exactly one problem is expected.
    const struct {
        const char* name;
        runtime::ArtTable art;
        std::span<const std::string_view> sounds;
        const char* second;  // title of a second, unbuilt row
        const char* problem;
    } cases[] = {
        {"another library's table",
         {"B.rlib", good.requirements},
         sounds,
         "Z",
         "names \"B.rlib\", not A.rlib"},
        {"an empty table", {"A.rlib", {}}, sounds, "Z", "art table is empty"},
        {"no sounds", good, {}, "Z", "sound list is empty"},
        {"a title twice", good, sounds, "A", "title used twice"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        games::ModuleRegistry r;
        r.add("A", "AAA", make, c.art, c.sounds);
        // In the last case this row takes the title A as well, which makes the duplicate.
        r.addUnbuilt(c.second, "ZZZ");
        auto problems = r.problems();
        ASSERT_EQ(problems.size(), 1u);
        EXPECT_NE(problems[0].find(c.problem), std::string::npos) << problems[0];
    }
    // The same rows unspoiled give no problem, although the factory returns null, so each case
    // above is reported for its one change alone.
    games::ModuleRegistry r;
    r.add("A", "AAA", make, good, sounds);
    r.addUnbuilt("Z", "ZZZ");
    EXPECT_TRUE(r.problems().empty());
}

TEST(ArtTablesTest, EveryShippedLibraryMeetsItsTable) {
    const auto tables = hub::artTables(games::productModules());
    for (const auto& row : games::productModules().rows()) {
        if (!row.isBuilt()) continue;
        bool listed = false;
        for (const auto& t : tables) listed = listed || (t.file == row.art.file && !t.sounds.empty());
        EXPECT_TRUE(listed) << row.title << " has no table with sounds in the checker's list";
    }
    for (auto& p : runtime::checkArtFolder(ASSETS, tables)) ADD_FAILURE() << p;
}

// The last instance of a table's requirements, by the name it has in the library.
std::string lastInstance(const runtime::ArtTable& table) {
    // Searches from the end and skips requirements without a path. For "panel.play_btn@2" the last
    // dot is at 5, so the segment is "play_btn@2", and cutting at the '@' leaves "play_btn".
    // Without a dot rfind gives npos, and npos + 1 wraps to 0, which keeps the whole path.
    for (auto r = table.requirements.rbegin(); r != table.requirements.rend(); ++r) {
        if (r->path.empty()) continue;
        std::string segment = r->path.substr(r->path.rfind('.') + 1);
        return segment.substr(0, segment.find('@'));
    }
    return {};
}

TEST(ArtTablesTest, ARenamedInstanceIsNamedByTheChecker) {
    // setLogSink returns the sink it replaces, which the last line puts back.
    runtime::LogSink quiet = runtime::setLogSink([](std::string_view) {});
    for (const auto& table : hub::artTables(games::productModules())) {
        SCOPED_TRACE(table.file);
        const std::string instance = lastInstance(table);
        ASSERT_FALSE(instance.empty());
        platform_test::TempDir copy;
        // The library alone, with whatever it may include from the folders beside it.
        for (const auto& entry : std::filesystem::directory_iterator(ASSETS))
            if (entry.is_directory() || entry.path().filename() == table.file)
                std::filesystem::copy(entry.path(), copy.path() / entry.path().filename(),
                                      std::filesystem::copy_options::recursive);
        std::string text = copy.read(table.file);
        // The closing quote is part of the pattern, so renaming "btn" leaves "btn_2" alone; every
        // placement with exactly this name is renamed.
        const std::regex placement("(\"name\"\\s*:\\s*\")" + instance + "\"");
        std::string renamed = std::regex_replace(text, placement, "$1" + instance + "_renamed\"");
        ASSERT_NE(renamed, text) << "no placement named " << instance;
        copy.write(table.file, renamed);

        bool named = false;
        // Only this table is checked, because the copy's top folder holds no other library. rfind
        // from position 0 tests that the message starts with the file name.
        for (const auto& p : runtime::checkArtFolder(copy.path(), std::vector{table}))
            named = named ||
                    (p.rfind(table.file + ": ", 0) == 0 && p.find("no instance \"") != std::string::npos &&
                     p.find(instance + "\" on frame") != std::string::npos);
        EXPECT_TRUE(named) << instance << " renamed, and the checker did not say so";
    }
    runtime::setLogSink(std::move(quiet));
}

}  // namespace
