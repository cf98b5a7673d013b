/*
 * Formats a keypoint as one line of text for reading, with the two offset flags as 0 or 1 and the
 * other printed flags through BoolText; hasX and hasY are left out.
 */
#include "scene/keypoint.h"

#include <fmt/core.h>

#include "core/vrek_utils.h"

namespace gp {

std::string Keypoint::ToString() const {
    return fmt::format(
        "deltaTime: {}; scale: {}; alpha:{}; pos: ({}, {}, 0); isDeltaDistanceX: {:d}; isDeltaDistanceY: {:d}; "
        "isFixed: {}; order: {}; rotate: {}; image: {}; sound: {}; isLoopSound: {}; soundVolume: {}",
        deltaTime, scale, alpha, pos.x, pos.y, isDeltaDistanceX, isDeltaDistanceY, BoolText(isFixed), order, rotate,
        image, sound, BoolText(isLoopSound), soundVolume);
}

}  // namespace gp
