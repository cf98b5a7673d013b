#pragma once

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <string_view>

#include "platform/world/scene_object.h"

namespace gp {

inline Rectangle& RectOf(std::string_view path) {
    return FindObject(path)->Rect();
}

/// Matches a point that is less than `tolerance` from the expected one.
inline auto IsNear(Vec2 expected, float tolerance = 0.01f) {
    const auto distance = [expected](Vec2 point) { return glm::distance(point, expected); };
    return testing::ResultOf(fmt::format("distance from ({}, {})", expected.x, expected.y), distance,
                             testing::Lt(tolerance));
}

}  // namespace gp
