#pragma once

#include <string>

#include "platform/base/math.h"

namespace gp {

/// One stop on an animated object's way. A timed one (`isFixed`) plays by itself, a free one can be cut short by a
/// tap, and one that takes no time is a waiting point.
struct Keypoint {
    /// A scale or alpha that stays as it is.
    static constexpr float kKeep = -1;

    std::string ToString() const;

    /// Seconds from the keypoint before.
    float deltaTime = 0;
    float scale = kKeep;
    float alpha = kKeep;
    /// In picture pixels, y up. An axis that is not given keeps its value.
    Vec2 pos{kKeep};
    bool hasX = false;
    bool hasY = false;
    /// The axis is an offset from the position before.
    bool isDeltaDistanceX = false;
    bool isDeltaDistanceY = false;
    bool isFixed = true;
    int order = 0;
    /// Degrees anticlockwise, added over the segment.
    float rotate = 0;
    std::string image;
    std::string sound;
    bool isLoopSound = false;
    float soundVolume = 1;
};

}  // namespace gp
