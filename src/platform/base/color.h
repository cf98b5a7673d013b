#pragma once

#include <optional>
#include <string_view>

namespace gp {

/// Channels run from 0 to 1; the default is opaque white.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator*(const Color& other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kRed{1, 0, 0, 1};

/// Reads "#rgb", "#rgba", "#rrggbb", "#rrggbbaa" or a basic HTML colour name.
std::optional<Color> ParseColor(std::string_view text);

}  // namespace gp
