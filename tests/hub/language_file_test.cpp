/*
 * Checks how a language file is chosen, parsed and read, first on small files written inline and
 * then on the two files the app ships. fileOf wraps inline records into a complete document, while
 * loadShipped reads a real file and expects the parser to log nothing. The first three records
 * hold texts and are addressed by position; the hint rows are looked up by the code in their A
 * attribute. HINT_ROWS ties the two halves together, as the shipped-file tests use it for the
 * order of the hint records and the length of their hint lists.
 */
#include "hub/language_file.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "runtime/core/log.h"

namespace {

using hub::LanguageFile;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Takes over the log sink for its lifetime and puts the previous one back at the end, so captures
// must end in the reverse order of their start. The installed sink points at this object, which is
// why it cannot be copied.
class LogCapture {
  public:
    LogCapture() {
        _previous = runtime::setLogSink([this](std::string_view line) { lines.emplace_back(line); });
    }
    ~LogCapture() { runtime::setLogSink(std::move(_previous)); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;
    std::vector<std::string> lines;

  private:
    runtime::LogSink _previous;
};

// A language file from Record elements written inline.
LanguageFile fileOf(std::string_view records) {
    // The header and the comment before the root match the opening of the shipped files, so inline
    // records are parsed under the same conditions.
    std::string bytes = R"(<?xml version="1.0" encoding="windows-1252" standalone="yes"?>)";
    bytes += "<!-- test --><Records>";
    bytes += records;
    bytes += "</Records>";
    return LanguageFile::fromBytes(bytes, "test.xml");
}

// The records sit at positions 0, 1 and 2: hub, feedback and level texts. The carriage return is
// written as a character reference because XML turns a raw line break inside an attribute into a
// space.
constexpr std::string_view THREE_TEXT_RECORDS = R"(<Record><Row A="Pilih" L="KETUK"/></Record>)"
                                                R"(<Record><Row A="MASUKAN"/></Record>)"
                                                R"(<Record><Row A="MAIN" E="Rate&#xD;Us!"/></Record>)";

// Just the first preferred language counts, and it must be exactly in-ID: in, in-id and in-ID-x
// all read English, and so does in-ID in second place. The code matters in one direction: ja with
// in-ID still reads Indonesian, while es or de with in-ID does not.
TEST(LanguageFileTest, LanguageFileFollowsTheFirstPreferredLanguage) {
    const struct {
        const char* code;
        std::vector<std::string> preferred;
        std::string_view file;
    } cases[] = {
        {"en", {"in-ID"}, "localization/lang_in.xml"},
        {"en", {"in-ID", "en-US"}, "localization/lang_in.xml"},
        {"in", {"in-ID"}, "localization/lang_in.xml"},
        {"ja", {"in-ID"}, "localization/lang_in.xml"},
        {"en", {"en-US", "in-ID"}, "localization/lang_en.xml"},
        {"en", {"id-ID"}, "localization/lang_en.xml"},
        {"en", {"in"}, "localization/lang_en.xml"},
        {"en", {"in-id"}, "localization/lang_en.xml"},
        {"en", {"in-ID-x"}, "localization/lang_en.xml"},
        {"en", {}, "localization/lang_en.xml"},
        {"id", {"id-ID"}, "localization/lang_en.xml"},
        {"", {}, "localization/lang_en.xml"},
        // No file ships for these five, so they read English, even when they prefer Indonesian.
        {"fr", {"fr-FR"}, "localization/lang_en.xml"},
        {"it", {}, "localization/lang_en.xml"},
        {"es", {"in-ID"}, "localization/lang_en.xml"},
        {"de", {"in-ID"}, "localization/lang_en.xml"},
        {"pt", {"pt-BR"}, "localization/lang_en.xml"},
    };
    for (const auto& c : cases) {
        // front() on an empty list is undefined, so cases without preferred languages are labelled
        // with a dash.
        SCOPED_TRACE(std::string(c.code) + " " + (c.preferred.empty() ? "-" : c.preferred.front()));
        EXPECT_EQ(hub::languageFilePath(c.code, c.preferred), c.file);
    }
}

// The hints are the values of all attributes except A, in written order, from every Row inside a
// Record whose A equals the code. Values keep the XML escapes for the ampersand, the less-than
// sign, the double quote and the carriage return, while an apostrophe and a greater-than sign come
// out plain. This differs from text(), which returns a real carriage return.
TEST(LanguageFileTest, HintsComeFromEveryRowWithTheCodeInFileOrder) {
    const struct {
        const char* name;
        std::string records;
        std::vector<std::string> hints;
    } cases[] = {
        {"an attribute left out shifts the later hints down",
         R"(<Record><Row A="QSA" B="b" C="c" D="d" E="e" F="f" G="g" H="h" J="j" K="k"/></Record>)",
         {"b", "c", "d", "e", "f", "g", "h", "j", "k"}},
        {"order is the file's, not the alphabet's",
         R"(<Record><Row C="c" A="QSA" B="b"/></Record>)",
         {"c", "b"}},
        {"two rows with the code follow each other",
         R"(<Record><Row A="QSA" B="1"/></Record><Record><Row A="DVN" B="x"/></Record>)"
         R"(<Record><Row A="QSA" B="2" C="3"/></Record>)",
         {"1", "2", "3"}},
        {"a second Row inside one Record counts",
         R"(<Record><Row A="TMB" B="x"/><Row A="QSA" B="2"/></Record>)",
         {"2"}},
        {"no row with the code", R"(<Record><Row A="DVN" B="x"/></Record>)", {}},
        {"codes match exactly", R"(<Record><Row A="qsa" B="x"/><Row A="QSA " B="y"/></Record>)", {}},
        {"a row without A", R"(<Record><Row B="x"/></Record>)", {}},
        {"a Row outside any Record does not count", R"(<Row A="QSA" B="x"/>)", {}},
        {"only the code row itself", R"(<Record><Row A="QSA"/></Record>)", {}},
        {"written-out attribute form",
         R"(<Record><Row A="QSA" B="Salt &amp; Pepper" C="a&#xD;b" D="Cheerleader&apos;s Shoes" E="&lt;&quot;&gt;"/></Record>)",
         {"Salt &amp; Pepper", "a&#xD;b", "Cheerleader's Shoes", "&lt;&quot;>"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const LanguageFile file = fileOf(c.records);
        // Several cases expect an empty list, which a failed parse would also give, so loading is
        // asserted first.
        ASSERT_TRUE(file.isLoaded());
        EXPECT_EQ(file.hints("QSA"), c.hints);
    }
}

// A missing hub or feedback text falls back to built-in English letter by letter: the inline hub
// row has just A and L, so G gives the built-in Yes while L still comes from the file. Level texts
// have no such fallback and come back empty, as do record numbers outside the file on either side,
// here 7 and -1.
TEST(LanguageFileTest, TextsComeFromTheFileAndHubTextsFallBackToEnglish) {
    // The table below holds references to these two objects, so they have to outlive it.
    const LanguageFile loaded = fileOf(THREE_TEXT_RECORDS);
    const LanguageFile none;
    const struct {
        const char* name;
        const LanguageFile& file;
        int record;
        char letter;
        std::string text;
    } cases[] = {
        {"hub text from the file", loaded, LanguageFile::HUB_TEXTS, 'L', "KETUK"},
        {"feedback text from the file", loaded, LanguageFile::FEEDBACK_TEXTS, 'A', "MASUKAN"},
        {"carriage return kept", loaded, LanguageFile::LEVEL_TEXTS, 'E', "Rate\rUs!"},
        {"hub text the file lacks", loaded, LanguageFile::HUB_TEXTS, 'G', "Yes"},
        {"feedback text the file lacks", loaded, LanguageFile::FEEDBACK_TEXTS, 'P', "Above 21"},
        {"level text the file lacks stays empty", loaded, LanguageFile::LEVEL_TEXTS, 'B', ""},
        {"a record the file lacks", loaded, 7, 'B', ""},
        {"no file: intro page", none, LanguageFile::HUB_TEXTS, 'L', "TAP TO CONTINUE..."},
        {"no file: rate popup", none, LanguageFile::HUB_TEXTS, 'M',
         "Having fun?\rRate us and unlock new mischief!"},
        {"no file: feedback prompt", none, LanguageFile::FEEDBACK_TEXTS, 'J', "CHOOSE"},
        {"no file: past the hub letters", none, LanguageFile::HUB_TEXTS, 'N', ""},
        {"no file: level texts", none, LanguageFile::LEVEL_TEXTS, 'A', ""},
        {"no file: negative record", none, -1, 'A', ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.file.text(c.record, c.letter), c.text);
    }
}

TEST(LanguageFileTest, LevelTextIsTheThirdRecordWhole) {
    // The LanguageFile here is a temporary that is gone after this statement, so the element must
    // stay readable without it.
    const auto levelText = fileOf(THREE_TEXT_RECORDS).levelText();
    ASSERT_TRUE(levelText);
    EXPECT_EQ(levelText.name(), "Record");
    EXPECT_EQ(levelText.child("Row").attribute("A"), "MAIN");

    // With two records there is no third one to return, and the result tests false.
    EXPECT_FALSE(fileOf(R"(<Record><Row A="x"/></Record><Record><Row A="y"/></Record>)").levelText());
    EXPECT_FALSE(LanguageFile().levelText());
}

// Broken XML, empty input and well-formed XML with the wrong root are handled alike: the file
// counts as not loaded and one log line names it. Hub texts then come from the built-in English,
// while hints and level text, which have no built-in copy, are empty.
TEST(LanguageFileTest, UnreadableFileLeavesTheHubReadable) {
    const struct {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"not XML", "<Records><Record><Row A=\"Yes\"></Records>"},
        {"empty", ""},
        {"another root element", R"(<Texts><Record><Row A="QSA" B="x"/></Record></Texts>)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LogCapture log;
        const LanguageFile file = LanguageFile::fromBytes(c.bytes, "localization/lang_en.xml");
        EXPECT_FALSE(file.isLoaded());
        ASSERT_EQ(log.lines.size(), 1u);
        EXPECT_THAT(log.lines[0], HasSubstr("localization/lang_en.xml"));
        EXPECT_EQ(file.text(LanguageFile::HUB_TEXTS, 'I'), "Want to prank someone else?");
        EXPECT_THAT(file.hints("QSA"), IsEmpty());
        EXPECT_FALSE(file.levelText());
    }
}

// The files the app ships.

std::string readShipped(std::string_view name) {
    // Binary mode keeps the bytes as they are on disk, which the check of the file's opening
    // relies on. A file that cannot be opened yields an empty string, and loadShipped then reports
    // it through the parser's log line.
    std::ifstream in(std::string(RUMBLETON_SOURCE_DIR) + "/localization/" + std::string(name),
                     std::ios::binary);
    std::ostringstream all;
    all << in.rdbuf();
    return all.str();
}

// The raw bytes are kept beside the parsed file because the shape test checks the header and
// parses the document a second time itself.
struct ShippedFile {
    std::string bytes;
    LanguageFile file;
};

// The capture is installed before parsing so that a complaint about the file turns into a test
// failure that quotes its first line.
ShippedFile loadShipped(std::string_view name) {
    LogCapture log;
    ShippedFile shipped{readShipped(name), {}};
    shipped.file = LanguageFile::fromBytes(shipped.bytes, name);
    EXPECT_TRUE(log.lines.empty()) << name << ": " << (log.lines.empty() ? "" : log.lines[0]);
    return shipped;
}

// Hint rows in file order, with the attributes each game indexes.
const struct {
    // The position in this table matters: entry i describes record 3 + i of a shipped file. The
    // attribute letters leave out A, which holds the code.
    std::string_view code;
    std::string_view attributes;
} HINT_ROWS[] = {
    {"QSA", "BCDEFGHJK"},       {"HBX", "BCDEFGHIJ"},  {"DVN", "BCDEFGHIJKLMNOPQ"}, {"PLB", "BCDEF"},
    {"FDN", "BCDEFGHIJKLMNOP"}, {"TMB", "BCDEFGHIJK"}, {"TRB", "BCDEFGHIJK"},       {"WZL", "BCDEFGH"},
    {"KLB", "BCDEFGHI"},        {"SNV", "BCDEFGHIJK"},
};

// Attribute names here are single letters, so one string comparison checks which attributes exist
// and also their order.
std::string attributeNames(const platform::XmlElement& row) {
    std::string names;
    for (const auto& a : row.attributes()) names += a.name;
    return names;
}

TEST(LanguageFileTest, ShippedFilesHoldThirteenRecordsInTheSameShape) {
    for (std::string_view name : {"lang_en.xml", "lang_in.xml"}) {
        SCOPED_TRACE(name);
        const ShippedFile shipped = loadShipped(name);
        ASSERT_TRUE(shipped.file.isLoaded());
        EXPECT_TRUE(shipped.bytes.starts_with(
            "<?xml version=\"1.0\" encoding=\"windows-1252\" standalone=\"yes\"?>\n<!--"));

        auto document = platform::XmlDocument::fromBytes(shipped.bytes, name);
        ASSERT_TRUE(document);
        const auto records = document->root().children("Record");
        // Three text records and ten hint records. This has to be an assertion, since the indexing
        // below reaches record 12.
        ASSERT_EQ(records.size(), 13u);
        for (const auto& record : records) EXPECT_EQ(record.children("Row").size(), 1u);
        EXPECT_EQ(attributeNames(records[0].child("Row")), "ABCDEFGHIJKLM");
        EXPECT_EQ(attributeNames(records[1].child("Row")), "ABCDEFGHIJKLMNOP");
        EXPECT_EQ(attributeNames(records[2].child("Row")), "ABCDEFGHIJK");
        for (std::size_t i = 0; i < std::size(HINT_ROWS); ++i) {
            SCOPED_TRACE(HINT_ROWS[i].code);
            // The hint records follow the three text records: QSA is record 3 and SNV, the tenth
            // entry, is record 12.
            const auto row = records[3 + i].child("Row");
            EXPECT_EQ(row.attribute("A"), HINT_ROWS[i].code);
            EXPECT_EQ(attributeNames(row), "A" + std::string(HINT_ROWS[i].attributes));
            // One hint per attribute after A. A second row with the same code elsewhere in the
            // file would add its hints and break the count.
            EXPECT_EQ(shipped.file.hints(HINT_ROWS[i].code).size(), HINT_ROWS[i].attributes.size());
        }
        EXPECT_EQ(shipped.file.text(LanguageFile::HUB_TEXTS, 'M').find('\r') != std::string::npos, true);
    }
}

// Keeps the built-in English in step with the shipped English file. text() falls back to the
// built-in words for a letter the file lacks, so it is the shape test above that proves the
// letters are present.
TEST(LanguageFileTest, ShippedEnglishMatchesTheBuiltInTextsAndTheGames) {
    const ShippedFile english = loadShipped("lang_en.xml");
    const LanguageFile builtIn;
    for (char letter = 'A'; letter <= 'M'; ++letter)
        EXPECT_EQ(english.file.text(LanguageFile::HUB_TEXTS, letter),
                  builtIn.text(LanguageFile::HUB_TEXTS, letter))
            << letter;
    for (char letter = 'A'; letter <= 'P'; ++letter)
        EXPECT_EQ(english.file.text(LanguageFile::FEEDBACK_TEXTS, letter),
                  builtIn.text(LanguageFile::FEEDBACK_TEXTS, letter))
            << letter;
    EXPECT_EQ(english.file.text(LanguageFile::LEVEL_TEXTS, 'E'), "Rate\rUs!");

    const auto qsa = english.file.hints("QSA");
    ASSERT_EQ(qsa.size(), 9u);
    EXPECT_EQ(qsa[0], "Headphones + Chair");
    EXPECT_EQ(qsa[7], "Prankster + Fish");
    EXPECT_EQ(qsa[8], "Prankster");
    const auto dvn = english.file.hints("DVN");
    ASSERT_EQ(dvn.size(), 16u);
    // Index 0 is attribute B, so 9 is K and 15 is Q, the last one in this row.
    EXPECT_EQ(dvn[9], "Cheerleader's Shoes");
    EXPECT_EQ(dvn[15], "Stage + Girl");
    EXPECT_EQ(english.file.hints("TRB")[7], "Glue bottle + Piano");
}

TEST(LanguageFileTest, ShippedIndonesianTranslatesEveryHintOneForOne) {
    const ShippedFile english = loadShipped("lang_en.xml");
    const ShippedFile indonesian = loadShipped("lang_in.xml");
    EXPECT_EQ(indonesian.file.text(LanguageFile::HUB_TEXTS, 'G'), "Ya");
    EXPECT_EQ(indonesian.file.text(LanguageFile::HUB_TEXTS, 'M'),
              "Bersenang-senang?\rBeri kami dan membuka kenakalan baru !");
    for (const auto& row : HINT_ROWS) {
        SCOPED_TRACE(row.code);
        const auto en = english.file.hints(row.code);
        const auto in = indonesian.file.hints(row.code);
        // Asserted before the loop, which reads both lists with the same index.
        ASSERT_EQ(in.size(), en.size());
        // The hint panel colours the first "+", so each translation names as many objects.
        for (std::size_t i = 0; i < en.size(); ++i) {
            EXPECT_EQ(std::count(in[i].begin(), in[i].end(), '+'),
                      std::count(en[i].begin(), en[i].end(), '+'))
                << en[i] << " / " << in[i];
            // A hint equal to the English one would mean that it was left untranslated.
            EXPECT_NE(in[i], en[i]);
        }
    }
}

}  // namespace
