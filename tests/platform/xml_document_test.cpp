#include "platform/xml_document.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "tests/platform/platform_test_support.h"

namespace {

using platform::XmlDocument;
using platform_test::LogCapture;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr std::string_view WINDOWS_1252 = R"(<?xml version="1.0" encoding="windows-1252" standalone="yes"?>)";

// The value of attribute v of the root of a one-element document.
std::optional<std::string> rootValue(std::string_view bytes) {
    auto document = XmlDocument::fromBytes(bytes, "test.xml");
    if (!document) return std::nullopt;
    auto value = document->root().attribute("v");
    return value ? std::optional<std::string>(*value) : std::nullopt;
}

TEST(XmlDocumentTest, DecodesWindows1252OnlyWhereDeclared) {
    const std::string declared(WINDOWS_1252);
    const struct {
        const char* name;
        std::string bytes;
        std::string value;
    } cases[] = {
        {"euro sign", declared + "<r v=\"\x80\"/>", "\xE2\x82\xAC"},
        {"right single quote", declared + "<r v=\"don\x92t\"/>", "don\xE2\x80\x99t"},
        {"last of the special row", declared + "<r v=\"\x9F\"/>", "\xC5\xB8"},
        {"no-break space", declared + "<r v=\"\xA0\"/>", "\xC2\xA0"},
        {"e acute", declared + "<r v=\"caf\xE9\"/>", "caf\xC3\xA9"},
        {"y diaeresis", declared + "<r v=\"\xFF\"/>", "\xC3\xBF"},
        {"name in capitals, single quotes", "<?xml version='1.0' encoding='Windows-1252'?><r v=\"\xE9\"/>",
         "\xC3\xA9"},
        {"UTF-8 declared is not converted again",
         "<?xml version=\"1.0\" encoding=\"UTF-8\"?><r v=\"\xC3\xA9\"/>", "\xC3\xA9"},
        {"no declaration reads as UTF-8", "<r v=\"\xC3\xA9\"/>", "\xC3\xA9"},
        {"encoding named only in a later processing instruction",
         "<?xml version=\"1.0\"?><?x encoding=\"windows-1252\"?><r v=\"\xC3\xA9\"/>", "\xC3\xA9"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LogCapture log;
        EXPECT_EQ(rootValue(c.bytes), c.value);
        EXPECT_TRUE(log.lines().empty()) << log.all();
    }
}

TEST(XmlDocumentTest, UndefinedWindows1252BytesBecomeReplacementCharactersWithOneLine) {
    const std::string bytes = std::string(WINDOWS_1252) +
                              "<r v=\"a\x81"
                              "b\x8D\x8F\x90\x9D\"/>";
    LogCapture log;
    EXPECT_EQ(rootValue(bytes),
              "a\xEF\xBF\xBD"
              "b\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD");
    ASSERT_EQ(log.lines().size(), 1u) << log.all();
    EXPECT_THAT(log.lines()[0], HasSubstr("test.xml"));
    EXPECT_THAT(log.lines()[0], HasSubstr("byte " + std::to_string(bytes.find('\x81'))));
    EXPECT_THAT(log.lines()[0], HasSubstr("0x81"));
    EXPECT_THAT(log.lines()[0], HasSubstr("5 byte"));
}

TEST(XmlDocumentTest, ResolvesReferencesAndKeepsRawWhitespaceInAttributes) {
    const struct {
        const char* name;
        const char* written;
        std::string value;
    } cases[] = {
        {"apostrophe", "Cheerleader&apos;s", "Cheerleader's"},
        {"carriage return breaks the line", "Having fun?&#xD;Rate us", "Having fun?\rRate us"},
        {"line feed and tab references", "a&#xA;b&#x9;c", "a\nb\tc"},
        {"predefined entities", "&amp;&lt;&gt;&quot;", "&<>\""},
        {"decimal reference above ASCII", "caf&#233;", "caf\xC3\xA9"},
        {"raw tab kept", "a\tb", "a\tb"},
        {"raw line feed kept", "a\nb", "a\nb"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(rootValue(std::string(WINDOWS_1252) + "<r v=\"" + c.written + "\"/>"), c.value);
    }
}

TEST(XmlDocumentTest, MalformedInputFailsWithOneLineNamingFileAndByte) {
    const std::string declared(WINDOWS_1252);
    const struct {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"empty", ""},
        {"text only", "just words"},
        {"unclosed element", "<Records><Record>"},
        {"mismatched end tag", "<Records><Row A=\"x\"/></Record>"},
        {"unquoted attribute", "<Records><Row A=x/></Records>"},
        {"attribute without value", "<Records><Row A/></Records>"},
        {"cut inside a value", declared + "<Records><Row A=\"Yes"},
        {"binary", std::string("\x89PNG\r\n\x1A\n\0\0", 10)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LogCapture log;
        EXPECT_FALSE(XmlDocument::fromBytes(c.bytes, "localization/lang_xx.xml"));
        ASSERT_EQ(log.lines().size(), 1u) << log.all();
        EXPECT_THAT(log.lines()[0], HasSubstr("xml: localization/lang_xx.xml: byte "));
        EXPECT_THAT(log.lines()[0], HasSubstr("; not loaded"));
    }
}

TEST(XmlDocumentTest, ErrorOffsetCountsTheFileBytesNotTheConvertedText) {
    // Each high byte grows to three UTF-8 bytes; the message must still point into the file as stored.
    const std::string prefix = std::string(WINDOWS_1252) + "<Records><Row A=\"";
    const std::string suffix = "\"></Record>";
    const std::string highBytes = prefix + "\x80\x80\x80\x80" + suffix;
    const std::string asciiOnly = prefix + "aaaa" + suffix;

    std::string highLine;
    std::string asciiLine;
    {
        LogCapture log;
        EXPECT_FALSE(XmlDocument::fromBytes(highBytes, "f.xml"));
        ASSERT_EQ(log.lines().size(), 1u) << log.all();
        highLine = log.lines()[0];
    }
    {
        LogCapture log;
        EXPECT_FALSE(XmlDocument::fromBytes(asciiOnly, "f.xml"));
        ASSERT_EQ(log.lines().size(), 1u) << log.all();
        asciiLine = log.lines()[0];
    }
    EXPECT_EQ(highLine, asciiLine);
    EXPECT_THAT(highLine, HasSubstr("byte " + std::to_string(highBytes.find("</Record>") + 2)));
}

TEST(XmlDocumentTest, NavigatesElementsByNameAndIndexAndKeepsAttributeOrder) {
    auto document = XmlDocument::fromBytes(std::string(WINDOWS_1252) + R"(
        <!-- ignored -->
        <Records>
          <Record><Row K="1" B="2" A="3"/></Record>
          <Other/>
          some text
          <Record><Row A="first"/><Row A="second"/></Record>
        </Records>)",
                                           "nav.xml");
    ASSERT_TRUE(document);
    const auto root = document->root();
    EXPECT_EQ(root.name(), "Records");
    EXPECT_EQ(root.children("Record").size(), 2u);

    std::vector<std::string> names;
    for (const auto& a : root.child("Record").child("Row").attributes()) names.push_back(a.name);
    EXPECT_THAT(names, ElementsAre("K", "B", "A"));

    // The index counts only elements of that name: <Other/> sits between the two Records.
    EXPECT_EQ(root.child("Record", 1).child("Row", 1).attribute("A"), "second");
    EXPECT_FALSE(root.child("Record", 2));
    EXPECT_FALSE(root.child("Record").child("Row").attribute("Z"));

    const platform::XmlElement none;
    EXPECT_FALSE(none.child("Record"));
    EXPECT_TRUE(none.children("Record").empty());
    EXPECT_TRUE(none.attributes().empty());
    EXPECT_EQ(none.name(), "");
}

TEST(XmlDocumentTest, ElementOutlivesItsDocument) {
    platform::XmlElement row;
    {
        auto document =
            XmlDocument::fromBytes(R"(<Records><Record><Row A="PLAY"/></Record></Records>)", "x.xml");
        ASSERT_TRUE(document);
        row = document->root().child("Record").child("Row");
    }
    EXPECT_EQ(row.attribute("A"), "PLAY");
}

TEST(XmlDocumentTest, DeepNestingNeitherBuildsNorFreesByRecursion) {
    constexpr int DEPTH = 200000;
    std::string bytes;
    for (int i = 0; i < DEPTH; ++i) bytes += "<a>";
    for (int i = 0; i < DEPTH; ++i) bytes += "</a>";
    auto document = XmlDocument::fromBytes(bytes, "deep.xml");
    ASSERT_TRUE(document);
    auto e = document->root();
    int depth = 1;
    while (auto next = e.child("a")) {
        e = next;
        ++depth;
    }
    EXPECT_EQ(depth, DEPTH);
}

TEST(XmlDocumentTest, WrittenOutAttributeFormEscapesExactlySixCharacters) {
    const struct {
        std::string value;
        std::string written;
    } cases[] = {
        {"&", "&amp;"},
        {"<", "&lt;"},
        {"\"", "&quot;"},
        {"\t", "&#x9;"},
        {"\n", "&#xA;"},
        {"\r", "&#xD;"},
        {"'", "'"},
        {">", ">"},
        {"", ""},
        {"Cheerleader's Shoes", "Cheerleader's Shoes"},
        {"Salt & \"Pepper\"\r<b>", "Salt &amp; &quot;Pepper&quot;&#xD;&lt;b>"},
        {"caf\xC3\xA9 + \xE2\x82\xAC", "caf\xC3\xA9 + \xE2\x82\xAC"},
        {"&amp;", "&amp;amp;"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(platform::writtenOutAttribute(c.value), c.written);
    }
}

}  // namespace
