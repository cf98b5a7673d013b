#pragma once

#include "platform/base/math.h"

namespace gp {

/// The rules' fades and moves count steps instead of following the clock; this is the wait after each.
inline constexpr float kActionStepSeconds = 0.015f;

/// Negative for a negative duration, and otherwise at least 1.
inline int ActionSteps(float duration) {
    const int steps = CeilToInt(duration * 60);
    return steps == 0 ? 1 : steps;
}

}  // namespace gp
