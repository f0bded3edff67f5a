#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

struct XmlAttribute {
    std::string name;
    std::string value;  // decoded: references resolved, raw tabs and line breaks kept
};

// A handle on one element of a parsed document. Handles share ownership of the document, so they stay
// valid after the XmlDocument they came from is gone; names, values and attribute spans read through a
// handle stay valid while any handle on the same document lives. A default handle is null; every read
// of a null handle gives an empty result.
class XmlElement {
  public:
    XmlElement() = default;

    explicit operator bool() const { return _tree != nullptr; }
    std::string_view name() const;

    // The index-th child element called name (0 = the first); null when there are fewer.
    XmlElement child(std::string_view name, std::size_t index = 0) const;
    // Every child element called name, in document order.
    std::vector<XmlElement> children(std::string_view name) const;

    std::span<const XmlAttribute> attributes() const;  // in document order
    std::optional<std::string_view> attribute(std::string_view name) const;

  private:
    friend class XmlDocument;
    struct Tree;
    XmlElement(std::shared_ptr<const Tree> tree, std::size_t node) : _tree(std::move(tree)), _node(node) {}

    std::shared_ptr<const Tree> _tree;
    std::size_t _node = 0;
};

// An XML document read whole from bytes. Only elements and their attributes are kept; text, comments and
// processing instructions are dropped.
//
// A document whose declaration names windows-1252 is converted to UTF-8 first. The five bytes that
// windows-1252 leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) become U+FFFD, with one log line; the
// document still loads. Every other encoding is left to the parser (UTF-8 when undeclared).
class XmlDocument {
  public:
    // Never throws. Malformed input gives nullopt and one log line naming fileNameForMessages and the
    // byte offset in the original bytes.
    static std::optional<XmlDocument> fromBytes(std::string_view bytes, std::string_view fileNameForMessages);

    XmlElement root() const { return _root; }

  private:
    explicit XmlDocument(XmlElement root) : _root(std::move(root)) {}
    XmlElement _root;
};

// The value as a double-quoted attribute writes it out: &, <, the double quote, tab, line feed and
// carriage return become "&amp;", "&lt;", "&quot;", "&#x9;", "&#xA;" and "&#xD;"; everything else,
// the apostrophe and > included, stays as it is.
std::string writtenOutAttribute(std::string_view value);

}  // namespace platform
