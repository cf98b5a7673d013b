/*
 * Fits a canvas to its camera's pixel box, or to the screen without one, at the factor of the
 * scaler on its object.
 */
#include "platform/ui/canvas.h"

#include "platform/graphics/display.h"
#include "platform/ui/canvas_scaler.h"
#include "platform/world/schema.h"
#include "platform/world/world.h"

namespace gp {

REGISTER_COMPONENT(Canvas);

void Canvas::Describe(Schema<Canvas>& schema) {
    schema.Field("order", &Canvas::order).Field("camera", &Canvas::camera);
}

void Canvas::Order(int value) {
    order = value;
    GetWorld().NoteStructureChange();
}

void Canvas::Fit() {
    const Ref<SceneObject> parent = Object().Parent();
    if (parent && parent->GetInParents<Canvas>()) return;
    const Box view = camera ? camera->PixelBox() : Box{Vec2{0}, ScreenSize()};
    const Ref<CanvasScaler> scaler = Get<CanvasScaler>();
    const float pixelsPerUnit = scaler ? scaler->PixelsPerUnit(view.Size()) : 1;
    Rectangle& rect = Rect();
    rect.Anchors(Vec2{0}, Vec2{0});
    rect.Pivot(Vec2{0.5f});
    // Size is divided by the factor and the scale multiplies it back, so the view stays covered:
    // 1920 pixels at factor 2 become 960 units.
    rect.ExtraSize(view.Size() / pixelsPerUnit);
    rect.Scale(pixelsPerUnit);
    rect.Position(view.Center());
}

}  // namespace gp
