#pragma once

#include <optional>
#include <stdexcept>
#include <string_view>

#include "platform/resources/xml.h"

namespace gp {

/// Why an element of a story script cannot be used.
class StoryError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Numbers of a story script, which may name a game-map variable. Nothing when the attribute is absent; a StoryError
// when it is no number.
std::optional<float> StoryDecimal(const XmlElement& element, std::string_view attribute);
std::optional<int> StoryInteger(const XmlElement& element, std::string_view attribute);

}  // namespace gp
