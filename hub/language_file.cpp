/*
 * Chooses which language file to read and answers text lookups from its parsed XML. fromBytes
 * keeps a document only when its root is <Records>; otherwise the object stays empty. text() asks
 * the document first and then the built-in English tables, whereas hints() and levelText() have no
 * such reserve and simply come back empty.
 */
#include "hub/language_file.h"

#include <algorithm>
#include <array>

#include "runtime/core/log.h"

namespace hub {
namespace {

constexpr std::string_view ENGLISH_FILE = "localization/lang_en.xml";
constexpr std::string_view INDONESIAN_FILE = "localization/lang_in.xml";
constexpr std::string_view INDONESIAN_PREFERENCE = "in-ID";
constexpr std::array<std::string_view, 5> UNSHIPPED_LANGUAGES = {"fr", "it", "es", "de", "pt"};

// The English hub and feedback texts by attribute letter from A, for when the file is missing or lacks one.
constexpr std::array<std::string_view, 13> BUILT_IN_HUB_TEXTS = {
    "Choose Your Mischief",
    "ALSO PLAY",
    "Suggestions for us!",
    "NEW",
    "DOWNLOAD NOW",
    "Are you sure you want to quit?",
    "Yes",
    "No",
    "Want to prank someone else?",
    "The game is best enjoyed with the sound on!",
    "The Pranks in the game are purely for entertainment. Please don't recreate them anywhere.",
    "TAP TO CONTINUE...",
    "Having fun?\rRate us and unlock new mischief!",
};
// Indexed by letter like the table above: A is "FEEDBACK" and P is "Above 21". The position is the
// key, so an entry inserted in the middle shifts the letters of those after it.
constexpr std::array<std::string_view, 16> BUILT_IN_FEEDBACK_TEXTS = {
    "FEEDBACK",         "I am",  "My age group",
    "SUBMIT",           "LATER", "Thank You",
    "for the details.", "COOL",  "Please do give us your feedback to make the game better!",
    "CHOOSE",           "Girl",  "Boy",
    "Below 13",         "13-16", "17-20",
    "Above 21",
};

// A record without a table leaves the span empty, so the size test turns down every letter. In the
// hub table 'M' gives index 12, the last entry, while 'N' gives 13 and returns an empty view.
std::string_view builtInText(int record, char letter) {
    std::span<const std::string_view> table;
    if (record == LanguageFile::HUB_TEXTS) table = BUILT_IN_HUB_TEXTS;
    if (record == LanguageFile::FEEDBACK_TEXTS) table = BUILT_IN_FEEDBACK_TEXTS;
    const int index = letter - 'A';
    if (index < 0 || static_cast<std::size_t>(index) >= table.size()) return {};
    return table[static_cast<std::size_t>(index)];
}

}  // namespace

// The code is tested before the preference list, so "fr" with "in-ID" in front still gives the
// English path. The returned view points at a constant and outlives both arguments.
std::string_view languageFilePath(std::string_view languageCode,
                                  std::span<const std::string> preferredLanguages) {
    if (std::find(UNSHIPPED_LANGUAGES.begin(), UNSHIPPED_LANGUAGES.end(), languageCode) !=
        UNSHIPPED_LANGUAGES.end())
        return ENGLISH_FILE;
    if (!preferredLanguages.empty() && preferredLanguages.front() == INDONESIAN_PREFERENCE)
        return INDONESIAN_FILE;
    return ENGLISH_FILE;
}

LanguageFile LanguageFile::fromBytes(std::string_view bytes, std::string_view fileNameForMessages) {
    auto document = platform::XmlDocument::fromBytes(bytes, fileNameForMessages);
    if (!document) return {};
    if (document->root().name() != "Records") {
        runtime::log("language: " + std::string(fileNameForMessages) + ": root element is <" +
                     std::string(document->root().name()) +
                     ">, not <Records>; using the built-in English texts");
        return {};
    }
    return LanguageFile(std::move(*document));
}

std::string LanguageFile::text(int record, char letter) const {
    if (_document && record >= 0) {
        const platform::XmlElement row =
            _document->root().child("Record", static_cast<std::size_t>(record)).child("Row");
        // The attribute name is a view of length 1 over the parameter itself, so no terminator is
        // needed.
        if (auto value = row.attribute(std::string_view(&letter, 1))) return std::string(*value);
    }
    return std::string(builtInText(record, letter));
}

std::vector<std::string> LanguageFile::hints(std::string_view gameCode) const {
    std::vector<std::string> found;
    if (!_document) return found;
    for (const platform::XmlElement& record : _document->root().children("Record")) {
        for (const platform::XmlElement& row : record.children("Row")) {
            // A row without an A is skipped even when gameCode is empty, because an absent
            // optional is unequal to any value.
            if (row.attribute("A") != gameCode) continue;
            // A row with A, B and C adds two entries. A is left out because it holds the code just
            // matched, not a hint.
            for (const platform::XmlAttribute& a : row.attributes())
                if (a.name != "A") found.push_back(platform::writtenOutAttribute(a.value));
        }
    }
    return found;
}

// Without a document the caller gets a default element, as the built-in tables hold no level
// texts.
platform::XmlElement LanguageFile::levelText() const {
    if (!_document) return {};
    return _document->root().child("Record", LEVEL_TEXTS);
}

}  // namespace hub
