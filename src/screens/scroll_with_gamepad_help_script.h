#pragma once

#include "platform/world/component.h"

namespace gp {

/// On a scroll view's content: pans it with the arrow keys or the left stick.
class ScrollWithGamepadHelpScript : public Component {
public:
    static void Describe(Schema<ScrollWithGamepadHelpScript>& schema);

private:
    void Update() override;

    bool scrollHorizontal = false;
    /// Units a second.
    float horizontalSpeed = 1000;
    bool scrollVertical = false;
    float verticalSpeed = 1000;
};

/// Moves the view over `content` by one frame of the two axes, at `speed` units a second.
void PanWithAxes(Rectangle& content, Vec2 speed);

}  // namespace gp
