#pragma once

namespace gp {

/// Where the arrow sits on a popup bubble: with `centerBottom` the bubble stands above its target.
enum class BubbleArrowPosition {
    centerBottom,
    centerTop,
    left,
    right,
    leftBottom,
    rightBottom,
    leftTop,
    rightTop,
    auto_
};

}  // namespace gp
