/*
 * Finds the main camera by its tag and converts between screen points and the camera's part of the
 * screen.
 */
#include "platform/ui/camera.h"

#include "platform/graphics/display.h"
#include "platform/world/schema.h"
#include "platform/world/world.h"

namespace gp {

REGISTER_COMPONENT(Camera);

void Camera::Describe(Schema<Camera>& schema) {
    schema.Field("viewport", &Camera::viewport).Field("depth", &Camera::depth);
}

// Null when no object has the tag.
Ref<Camera> Camera::Main() {
    const Ref<SceneObject> object = FindWithTag("MainCamera");
    return object ? object->Get<Camera>() : nullptr;
}

void Camera::Depth(float value) {
    depth = value;
    GetWorld().NoteStructureChange();
}

// The viewport holds two corners as fractions of the screen, not a corner and a size: (0.5, 0, 1,
// 1) on 800 by 600 spans (400, 0) to (800, 600), where ScreenToViewport maps (600, 300) to (0.5,
// 0.5).
Box Camera::PixelBox() const {
    return {Vec2{viewport.x, viewport.y} * ScreenSize(), Vec2{viewport.z, viewport.w} * ScreenSize()};
}

Vec2 Camera::ScreenToViewport(Vec2 screenPoint) const {
    const Box pixels = PixelBox();
    return (screenPoint - pixels.min) / pixels.Size();
}

}  // namespace gp
