#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace gp {

struct XmlAttribute {
    std::string name;
    std::string value;
};

struct XmlElement {
    std::string name;
    std::vector<XmlAttribute> attributes;
    /// Elements only; comments are dropped.
    std::vector<XmlElement> children;
    /// The element's own text content.
    std::string text;
    int line = 0;

    /// Nothing when the attribute is absent, which is not the same as an empty value.
    std::optional<std::string> Attribute(std::string_view attribute) const;
    std::string AttributeOr(std::string_view attribute, std::string_view fallback = "") const;
    bool Has(std::string_view attribute) const;

    /// Both search below this element at any depth, in document order.
    const XmlElement* First(std::string_view element) const;
    std::vector<const XmlElement*> All(std::string_view element) const;
};

/// A nameless element that holds the root. After an error it holds what was read before the error.
struct XmlDocument : XmlElement {
    /// The parser's message with its line; empty when the text parsed.
    std::string error;
};

XmlDocument ParseXml(std::string_view text);

}  // namespace gp
