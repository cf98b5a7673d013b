/*
 * Pans a scroll view's content by the two input axes, once a frame. Update() passes a speed of 0
 * for a direction that is switched off, so PanWithAxes() leaves that coordinate alone.
 */
#include "screens/scroll_with_gamepad_help_script.h"

#include "platform/input/input.h"
#include "platform/world/schema.h"

namespace gp {

REGISTER_COMPONENT(ScrollWithGamepadHelpScript);

void ScrollWithGamepadHelpScript::Describe(Schema<ScrollWithGamepadHelpScript>& schema) {
    schema.Field("scrollHorizontal", &ScrollWithGamepadHelpScript::scrollHorizontal)
        .Field("horizontalSpeed", &ScrollWithGamepadHelpScript::horizontalSpeed)
        .Field("scrollVertical", &ScrollWithGamepadHelpScript::scrollVertical)
        .Field("verticalSpeed", &ScrollWithGamepadHelpScript::verticalSpeed);
}

void ScrollWithGamepadHelpScript::Update() {
    PanWithAxes(Rect(), {scrollHorizontal ? horizontalSpeed : 0, scrollVertical ? verticalSpeed : 0});
}

void PanWithAxes(Rectangle& content, Vec2 speed) {
    const Vec2 axes{GetInput().AxisValue(Axis::Horizontal), GetInput().AxisValue(Axis::Vertical)};
    // Subtracted because the view moves, not the content: at speed 1000, a full push right for
    // 0.02 seconds shifts the content 20 units left.
    content.AnchoredPosition(content.AnchoredPosition() - speed * axes * DeltaTime());
}

}  // namespace gp
