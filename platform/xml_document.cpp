#include "platform/xml_document.h"

#include <pugixml.hpp>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>
#include <utility>

#include "runtime/core/log.h"

namespace platform {

struct XmlElement::Tree {
    struct Node {
        std::string name;
        std::vector<XmlAttribute> attributes;
        std::vector<std::size_t> children;  // indices into nodes, in document order
    };
    // Flat, so neither building nor freeing a deeply nested document recurses.
    std::vector<Node> nodes;
};

namespace {

constexpr char32_t UNDEFINED = 0xFFFD;

// Code points of the bytes 0x80 to 0xFF. Windows-1252 leaves five of them undefined; those read as
// U+FFFD so that a stray byte shows up on screen instead of vanishing as a control character.
constexpr std::array<char16_t, 128> WINDOWS_1252_HIGH = {
    0x20AC, 0xFFFD, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0xFFFD, 0x017D, 0xFFFD,  // 88
    0xFFFD, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0xFFFD, 0x017E, 0x0178,  // 98
    0x00A0, 0x00A1, 0x00A2, 0x00A3, 0x00A4, 0x00A5, 0x00A6, 0x00A7,  // A0
    0x00A8, 0x00A9, 0x00AA, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x00AF,  // A8
    0x00B0, 0x00B1, 0x00B2, 0x00B3, 0x00B4, 0x00B5, 0x00B6, 0x00B7,  // B0
    0x00B8, 0x00B9, 0x00BA, 0x00BB, 0x00BC, 0x00BD, 0x00BE, 0x00BF,  // B8
    0x00C0, 0x00C1, 0x00C2, 0x00C3, 0x00C4, 0x00C5, 0x00C6, 0x00C7,  // C0
    0x00C8, 0x00C9, 0x00CA, 0x00CB, 0x00CC, 0x00CD, 0x00CE, 0x00CF,  // C8
    0x00D0, 0x00D1, 0x00D2, 0x00D3, 0x00D4, 0x00D5, 0x00D6, 0x00D7,  // D0
    0x00D8, 0x00D9, 0x00DA, 0x00DB, 0x00DC, 0x00DD, 0x00DE, 0x00DF,  // D8
    0x00E0, 0x00E1, 0x00E2, 0x00E3, 0x00E4, 0x00E5, 0x00E6, 0x00E7,  // E0
    0x00E8, 0x00E9, 0x00EA, 0x00EB, 0x00EC, 0x00ED, 0x00EE, 0x00EF,  // E8
    0x00F0, 0x00F1, 0x00F2, 0x00F3, 0x00F4, 0x00F5, 0x00F6, 0x00F7,  // F0
    0x00F8, 0x00F9, 0x00FA, 0x00FB, 0x00FC, 0x00FD, 0x00FE, 0x00FF,  // F8
};

char32_t windows1252(unsigned char byte) {
    return byte < 0x80 ? byte : WINDOWS_1252_HIGH[byte - 0x80];
}

std::size_t utf8Length(char32_t c) {
    return c < 0x80 ? 1 : c < 0x800 ? 2 : 3;
}

void appendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// Offset in the windows-1252 bytes of the byte that produced the UTF-8 byte at convertedOffset.
std::size_t windows1252Offset(std::string_view bytes, std::size_t convertedOffset) {
    std::size_t produced = 0;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        produced += utf8Length(windows1252(static_cast<unsigned char>(bytes[i])));
        if (produced > convertedOffset) return i;
    }
    return bytes.size();
}

bool isXmlSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

// The encoding named by the XML declaration; empty when there is no declaration or it names none.
std::string_view declaredEncoding(std::string_view bytes) {
    constexpr std::string_view OPEN = "<?xml";
    if (!bytes.starts_with(OPEN) || bytes.size() == OPEN.size() || !isXmlSpace(bytes[OPEN.size()])) return {};
    std::string_view declaration = bytes.substr(0, bytes.find("?>"));
    std::size_t at = declaration.find("encoding");
    if (at == std::string_view::npos) return {};
    at += std::string_view("encoding").size();
    while (at < declaration.size() && isXmlSpace(declaration[at])) ++at;
    if (at >= declaration.size() || declaration[at] != '=') return {};
    ++at;
    while (at < declaration.size() && isXmlSpace(declaration[at])) ++at;
    if (at >= declaration.size() || (declaration[at] != '"' && declaration[at] != '\'')) return {};
    std::size_t close = declaration.find(declaration[at], at + 1);
    if (close == std::string_view::npos) return {};
    return declaration.substr(at + 1, close - at - 1);
}

std::string hexByte(unsigned char byte) {
    constexpr char DIGITS[] = "0123456789ABCDEF";
    return std::string("0x") + DIGITS[byte >> 4] + DIGITS[byte & 0xF];
}

std::string convertWindows1252(std::string_view bytes, std::string_view fileName) {
    std::string out;
    out.reserve(bytes.size() + bytes.size() / 8);
    std::size_t undefinedCount = 0;
    std::size_t firstUndefined = 0;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        auto byte = static_cast<unsigned char>(bytes[i]);
        char32_t c = windows1252(byte);
        if (c == UNDEFINED && undefinedCount++ == 0) firstUndefined = i;
        appendUtf8(out, c);
    }
    if (undefinedCount > 0) {
        runtime::log("xml: " + std::string(fileName) + ": byte " + std::to_string(firstUndefined) + ": " +
                     std::to_string(undefinedCount) + " byte(s) with no windows-1252 character, the first " +
                     hexByte(static_cast<unsigned char>(bytes[firstUndefined])) + "; read as U+FFFD");
    }
    return out;
}

std::size_t lineOf(std::string_view bytes, std::size_t offset) {
    offset = std::min(offset, bytes.size());
    return 1 + static_cast<std::size_t>(std::count(bytes.begin(), bytes.begin() + offset, '\n'));
}

}  // namespace

std::optional<XmlDocument> XmlDocument::fromBytes(std::string_view bytes,
                                                  std::string_view fileNameForMessages) {
    const bool isWindows1252 = equalsIgnoringCase(declaredEncoding(bytes), "windows-1252");
    std::string converted;
    if (isWindows1252) converted = convertWindows1252(bytes, fileNameForMessages);
    std::string_view text = isWindows1252 ? std::string_view(converted) : bytes;

    // Attribute values keep raw tabs and line breaks; whitespace-only text and comments are dropped.
    constexpr unsigned OPTIONS = pugi::parse_cdata | pugi::parse_escapes | pugi::parse_eol;
    pugi::xml_document document;
    pugi::xml_parse_result result = document.load_buffer(
        text.data(), text.size(), OPTIONS, isWindows1252 ? pugi::encoding_utf8 : pugi::encoding_auto);
    if (!result) {
        auto offset = static_cast<std::size_t>(std::max<std::ptrdiff_t>(result.offset, 0));
        if (isWindows1252) offset = windows1252Offset(bytes, offset);
        std::string what = result.description();
        if (!what.empty()) what[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(what[0])));
        runtime::log("xml: " + std::string(fileNameForMessages) + ": byte " + std::to_string(offset) +
                     " (line " + std::to_string(lineOf(bytes, offset)) + "): " + what + "; not loaded");
        return std::nullopt;
    }

    auto copyElement = [](const pugi::xml_node& from) {
        XmlElement::Tree::Node node;
        node.name = from.name();
        for (const pugi::xml_attribute& a : from.attributes())
            node.attributes.push_back({a.name(), a.value()});
        return node;
    };
    auto tree = std::make_shared<XmlElement::Tree>();
    const pugi::xml_node root = document.document_element();
    tree->nodes.push_back(copyElement(root));
    std::vector<std::pair<pugi::xml_node, std::size_t>> pending{{root, 0}};
    while (!pending.empty()) {
        auto [from, parent] = pending.back();
        pending.pop_back();
        for (pugi::xml_node child = from.first_child(); child; child = child.next_sibling()) {
            if (child.type() != pugi::node_element) continue;
            const std::size_t index = tree->nodes.size();
            tree->nodes.push_back(copyElement(child));
            tree->nodes[parent].children.push_back(index);
            pending.emplace_back(child, index);
        }
    }
    return XmlDocument(XmlElement(std::move(tree), 0));
}

std::string_view XmlElement::name() const {
    return _tree ? std::string_view(_tree->nodes[_node].name) : "";
}

XmlElement XmlElement::child(std::string_view name, std::size_t index) const {
    if (!_tree) return {};
    for (std::size_t c : _tree->nodes[_node].children) {
        if (_tree->nodes[c].name != name) continue;
        if (index-- == 0) return XmlElement(_tree, c);
    }
    return {};
}

std::vector<XmlElement> XmlElement::children(std::string_view name) const {
    std::vector<XmlElement> found;
    if (!_tree) return found;
    for (std::size_t c : _tree->nodes[_node].children)
        if (_tree->nodes[c].name == name) found.push_back(XmlElement(_tree, c));
    return found;
}

std::span<const XmlAttribute> XmlElement::attributes() const {
    if (!_tree) return {};
    return _tree->nodes[_node].attributes;
}

std::optional<std::string_view> XmlElement::attribute(std::string_view name) const {
    for (const XmlAttribute& a : attributes())
        if (a.name == name) return a.value;
    return std::nullopt;
}

std::string writtenOutAttribute(std::string_view value) {
    std::string out;
    out.reserve(value.size());
    for (char c : value) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '"':
                out += "&quot;";
                break;
            case '\t':
                out += "&#x9;";
                break;
            case '\n':
                out += "&#xA;";
                break;
            case '\r':
                out += "&#xD;";
                break;
            default:
                out += c;
        }
    }
    return out;
}

}  // namespace platform
