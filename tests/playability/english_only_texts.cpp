/*
 * Gathers English texts whose Indonesian counterpart differs, and tells whether a shown text is
 * one of them. Both language files become maps keyed by position, and entries under equal keys are
 * compared. Line breaks are folded the same way on loading and on lookup, or the set lookups would
 * miss.
 */
#include "tests/playability/english_only_texts.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <tuple>

#include "platform/xml_document.h"

namespace playability {

namespace {

// Drops the \r of a \r\n pair, as its \n is copied next, and turns a lone \r into \n.
std::string oneBreak(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
        out.push_back(text[i] == '\r' ? '\n' : text[i]);
    }
    return out;
}

using Key = std::tuple<std::size_t, std::size_t, std::string>;

// Records and rows are keyed by their index, so both files must list them in the same order. Bytes
// that do not parse give an empty map, and fromFiles then collects nothing.
std::map<Key, std::string> textsOf(std::string_view bytes, std::string_view name) {
    std::map<Key, std::string> out;
    auto doc = platform::XmlDocument::fromBytes(bytes, name);
    if (!doc) return out;
    auto records = doc->root().children("Record");
    for (std::size_t r = 0; r < records.size(); ++r) {
        auto rows = records[r].children("Row");
        for (std::size_t w = 0; w < rows.size(); ++w)
            for (const auto& a : rows[w].attributes()) out[{r, w, a.name}] = oneBreak(a.value);
    }
    return out;
}

std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

}  // namespace

const EnglishOnlyTexts& EnglishOnlyTexts::shipped() {
    static const EnglishOnlyTexts texts = [] {
        const std::filesystem::path folder = std::filesystem::path(RUMBLETON_SOURCE_DIR) / "localization";
        return fromFiles(readFile(folder / "lang_en.xml"), readFile(folder / "lang_in.xml"));
    }();
    return texts;
}

EnglishOnlyTexts EnglishOnlyTexts::fromFiles(std::string_view english, std::string_view indonesian) {
    auto en = textsOf(english, "lang_en.xml"), in = textsOf(indonesian, "lang_in.xml");
    std::set<std::string> indonesianWords;
    for (const auto& [key, text] : in) indonesianWords.insert(text);
    EnglishOnlyTexts out;
    // "Play" against "Main" under one key is kept; a key absent from the Indonesian map is passed
    // over.
    for (const auto& [key, text] : en)
        if (auto it = in.find(key);
            !text.empty() && it != in.end() && it->second != text && !indonesianWords.count(text))
            out._english.insert(text);
    return out;
}

bool EnglishOnlyTexts::isUntranslated(std::string_view shown) const {
    std::string text = oneBreak(shown);
    if (_english.count(text)) return true;
    std::size_t start = 0;
    // For "A\nB" the starts are 0 and 2, then 4 exceeds size 3 and ends the loop.
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        if (end > start && _english.count(text.substr(start, end - start))) return true;
        start = end + 1;
    }
    return false;
}

}  // namespace playability
