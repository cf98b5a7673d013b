/*
 * Makes its object a square once, at creation: a share of 0.25 on a screen 1080 high gives sides
 * of 270.
 */
#include "hud/screen_sized.h"

#include "platform/graphics/display.h"
#include "platform/world/schema.h"

namespace gp {

REGISTER_COMPONENT(ScreenSized);

void ScreenSized::Describe(Schema<ScreenSized>& schema) {
    schema.Field("heightShare", &ScreenSized::heightShare);
}

void ScreenSized::OnCreate() {
    Rect().Size(Vec2{ScreenSize().y * heightShare});
}

}  // namespace gp
