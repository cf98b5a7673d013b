/*
 * Reads a colour either from hex digits after a '#' or by a name in any letter case. Names lead to
 * hex digits too, so both ways end in FromHex. Unknown or malformed text gives nullopt.
 */
#include "platform/base/color.h"

#include <array>
#include <charconv>
#include <utility>

#include "platform/base/strings.h"

namespace gp {
namespace {

constexpr std::pair<std::string_view, std::string_view> kNamedColors[] = {
    {"aqua", "00ffff"},      {"black", "000000"},   {"blue", "0000ff"},    {"brown", "a52a2a"},  {"cyan", "00ffff"},
    {"darkblue", "00008b"},  {"fuchsia", "ff00ff"}, {"gray", "808080"},    {"green", "008000"},  {"grey", "808080"},
    {"lightblue", "add8e6"}, {"lime", "00ff00"},    {"magenta", "ff00ff"}, {"maroon", "800000"}, {"navy", "000080"},
    {"olive", "808000"},     {"orange", "ffa500"},  {"purple", "800080"},  {"red", "ff0000"},    {"silver", "c0c0c0"},
    {"teal", "008080"},      {"white", "ffffff"},   {"yellow", "ffff00"},
};

std::optional<Color> FromHex(std::string_view digits) {
    // Up to four digits mean one for each channel, more mean two. Five digits then fail as two
    // channels, and seven because one is left over.
    const std::size_t width = digits.size() <= 4 ? 1 : 2;
    const std::size_t count = digits.size() / width;
    if (count < 3 || count > 4 || digits.size() % width != 0) return std::nullopt;
    // Alpha stays 1 when only three channels are given.
    std::array<float, 4> channels{1, 1, 1, 1};
    for (std::size_t index = 0; index < count; ++index) {
        const char* first = digits.data() + index * width;
        unsigned value = 0;
        // Parsing stops at the first character that is not a hex digit, so "1g" ends early and is
        // refused.
        if (std::from_chars(first, first + width, value, 16).ptr != first + width) return std::nullopt;
        // Dividing by 15 makes a short digit equal its doubled form: 8 / 15 is the same as 0x88 /
        // 255.
        channels[index] = static_cast<float>(value) / (width == 1 ? 15.0f : 255.0f);
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

}  // namespace

std::optional<Color> ParseColor(std::string_view text) {
    if (text.starts_with('#')) return FromHex(text.substr(1));
    const std::string lower = ToLower(text);
    for (const auto& [name, digits] : kNamedColors) {
        if (name == lower) return FromHex(digits);
    }
    return std::nullopt;
}

}  // namespace gp
