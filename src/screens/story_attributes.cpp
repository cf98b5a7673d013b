/*
 * Reads numbers from script attributes through one shared template, to which each public function
 * passes its own parser.
 */
#include "screens/story_attributes.h"

#include <fmt/core.h>

#include "core/help_functions.h"
#include "platform/base/strings.h"

namespace gp {
namespace {

template <class Number>
std::optional<Number> ReadNumber(const XmlElement& element, std::string_view attribute,
                                 std::optional<Number> (*parse)(std::string_view)) {
    const std::optional<std::string> value = element.Attribute(attribute);
    if (!value) return std::nullopt;
    // Variables are resolved before parsing, so an attribute may hold a name instead of digits;
    // the error below quotes the text as the script wrote it.
    const std::optional<Number> number = parse(HelpFunctions::GetVarFromGamemap(*value));
    if (!number) throw StoryError(fmt::format("{}=\"{}\" is not a number", attribute, *value));
    return number;
}

}  // namespace

std::optional<float> StoryDecimal(const XmlElement& element, std::string_view attribute) {
    return ReadNumber(element, attribute, ParseFloat);
}

std::optional<int> StoryInteger(const XmlElement& element, std::string_view attribute) {
    return ReadNumber(element, attribute, ParseInt);
}

}  // namespace gp
