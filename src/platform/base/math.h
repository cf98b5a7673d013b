#pragma once

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

namespace gp {

using Vec2 = glm::vec2;
using Vec4 = glm::vec4;

/// An upright box; y points up.
struct Box {
    Vec2 min{0};
    Vec2 max{0};

    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) * 0.5f; }
    bool IsEmpty() const { return !(max.x > min.x && max.y > min.y); }
    bool Contains(Vec2 point) const {
        return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
    }
    Box Intersection(const Box& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
    bool operator==(const Box&) const = default;
};

/// Carries points from one frame of reference into another.
struct Affine {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin{0};

    Vec2 Apply(Vec2 point) const { return origin + ApplyToOffset(point); }
    Vec2 ApplyToOffset(Vec2 offset) const { return xAxis * offset.x + yAxis * offset.y; }
    float Determinant() const { return xAxis.x * yAxis.y - xAxis.y * yAxis.x; }

    /// The point that Apply() carries to `point`; zero when the frame is scaled to nothing.
    Vec2 Revert(Vec2 point) const {
        const float determinant = Determinant();
        if (determinant == 0) return Vec2{0};
        const Vec2 offset = point - origin;
        return Vec2{offset.x * yAxis.y - offset.y * yAxis.x, offset.y * xAxis.x - offset.x * xAxis.y} / determinant;
    }
};

/// Blends from `from` to `to`; `share` is limited to [0, 1].
template <class T>
T Lerp(T from, T to, float share) {
    return from + (to - from) * std::clamp(share, 0.0f, 1.0f);
}

/// Unlike std::clamp this accepts crossed limits: `low` is tested first.
inline float Clamp(float value, float low, float high) {
    return value < low ? low : value > high ? high : value;
}

/// A step of at most `maxDistance` that never overshoots.
inline Vec2 MoveTowards(Vec2 from, Vec2 to, float maxDistance) {
    const float distance = glm::distance(from, to);
    return distance <= maxDistance || distance == 0 ? to : from + (to - from) * (maxDistance / distance);
}

/// Drops the fraction. Safe for any value that content can hold: out-of-range values saturate, NaN gives 0.
inline int TruncateToInt(float value) {
    return std::isnan(value) ? 0 : static_cast<int>(Clamp(value, -2e9f, 2e9f));
}
inline int CeilToInt(float value) {
    return TruncateToInt(std::ceil(value));
}
inline int FloorToInt(float value) {
    return TruncateToInt(std::floor(value));
}

}  // namespace gp
