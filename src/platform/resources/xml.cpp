/*
 * Parses text with pugixml and copies the outcome into elements that own their strings, so the
 * parser's tree can go when ParseXml returns. Before the copy a half-read tag is removed, and
 * during it the depth is limited and byte offsets become line numbers. The searches then walk the
 * copied tree depth first.
 */
#include "platform/resources/xml.h"

#include <fmt/core.h>
#include <algorithm>
#include <pugixml.hpp>

namespace gp {
namespace {

// Readers walk the tree by recursion, so its depth must be bounded.
constexpr int kMaxDepth = 128;

// Records the newlines once, so that each lookup is a binary search and not a count from the start
// of the text.
class LineIndex {
public:
    explicit LineIndex(std::string_view text) {
        for (auto at = text.find('\n'); at != text.npos; at = text.find('\n', at + 1)) {
            lineEnds.push_back(static_cast<std::ptrdiff_t>(at));
        }
    }

    int LineAt(std::ptrdiff_t offset) const {
        return 1 + static_cast<int>(std::lower_bound(lineEnds.begin(), lineEnds.end(), offset) - lineEnds.begin());
    }

private:
    std::vector<std::ptrdiff_t> lineEnds;
};

/// Stops at the first element that is nested too deeply, and answers it.
pugi::xml_node CopyContent(pugi::xml_node from, XmlElement& to, const LineIndex& lines, int depth) {
    for (const pugi::xml_node node : from.children()) {
        if (node.type() != pugi::node_element) {
            // Text on both sides of a child is joined: "<a>x<b/>y</a>" gives "xy".
            to.text += node.value();
            continue;
        }
        // The root is met at depth 0, so 128 levels are copied and an element on the 129th ends
        // the copy.
        if (depth == kMaxDepth) return node;
        // The reference stays valid during the recursion, which adds to this element's children
        // and not to its siblings.
        XmlElement& element = to.children.emplace_back();
        element.name = node.name();
        element.line = lines.LineAt(node.offset_debug());
        for (const pugi::xml_attribute attribute : node.attributes()) {
            element.attributes.push_back({attribute.name(), attribute.value()});
        }
        if (const pugi::xml_node tooDeep = CopyContent(node, element, lines, depth + 1)) return tooDeep;
    }
    return {};
}

/// The parser leaves the tag that it failed in, with half its attributes, as the last node of the tree.
void DropUnfinishedElement(pugi::xml_node node) {
    while (node.last_child()) node = node.last_child();
    // In "<a><b/><c x=" the last node is c, which goes, while a and b stay.
    if (node.type() == pugi::node_element) node.parent().remove_child(node);
}

// Points into the element, or is null; of repeated names the first counts.
const XmlAttribute* FindAttribute(const XmlElement& element, std::string_view name) {
    for (const XmlAttribute& attribute : element.attributes) {
        if (attribute.name == name) return &attribute;
    }
    return nullptr;
}

void Collect(const XmlElement& parent, std::string_view name, std::vector<const XmlElement*>& found) {
    for (const XmlElement& child : parent.children) {
        if (child.name == name) found.push_back(&child);
        // Adding a child before searching below it is what gives document order.
        Collect(child, name, found);
    }
}

}  // namespace

std::optional<std::string> XmlElement::Attribute(std::string_view attribute) const {
    if (const XmlAttribute* found = FindAttribute(*this, attribute)) return found->value;
    return std::nullopt;
}

std::string XmlElement::AttributeOr(std::string_view attribute, std::string_view fallback) const {
    const XmlAttribute* found = FindAttribute(*this, attribute);
    // An attribute that is present but empty answers "", not the fallback.
    return found ? found->value : std::string{fallback};
}

bool XmlElement::Has(std::string_view attribute) const {
    return FindAttribute(*this, attribute) != nullptr;
}

const XmlElement* XmlElement::First(std::string_view element) const {
    for (const XmlElement& child : children) {
        if (child.name == element) return &child;
        // Searching below a child before moving to its sibling makes this the same element that
        // All lists first.
        if (const XmlElement* found = child.First(element)) return found;
    }
    return nullptr;
}

std::vector<const XmlElement*> XmlElement::All(std::string_view element) const {
    // The pointers lead into this tree and hold only while it is alive and unchanged.
    std::vector<const XmlElement*> found;
    Collect(*this, element, found);
    return found;
}

XmlDocument ParseXml(std::string_view text) {
    pugi::xml_document source;
    // The parser works on its own copy, so the text can still be indexed below.
    const pugi::xml_parse_result result = source.load_buffer(text.data(), text.size());
    // These two errors arise inside an opening tag. After others the last element may be complete,
    // so it is kept.
    if (result.status == pugi::status_bad_attribute || result.status == pugi::status_bad_start_element) {
        DropUnfinishedElement(source);
    }

    const LineIndex lines{text};
    XmlDocument document;
    // The copy runs even after a parser error, to keep what was read. If the text is also too
    // deep, that message wins.
    if (const pugi::xml_node tooDeep = CopyContent(source, document, lines, 0)) {
        document.error = fmt::format("Elements are nested too deeply at line {}", lines.LineAt(tooDeep.offset_debug()));
    } else if (!result) {
        document.error = fmt::format("{} at line {}", result.description(), lines.LineAt(result.offset));
    }
    return document;
}

}  // namespace gp
