#pragma once

#include <algorithm>

#include "platform/base/math.h"

namespace gp {

/// The rules' fades and moves count steps instead of following the clock; this is the wait after each.
inline constexpr float kActionStepSeconds = 0.015f;
inline constexpr float kActionStepsPerSecond = 60;

/// Negative for a negative duration, and otherwise at least 1.
inline int ActionSteps(float duration) {
    const int steps = CeilToInt(duration * kActionStepsPerSecond);
    return steps == 0 ? 1 : steps;
}

/// A fade arrives whatever its duration.
inline int FadeSteps(float duration) {
    return std::max(ActionSteps(duration), 1);
}

}  // namespace gp
