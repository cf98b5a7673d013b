#pragma once

#include "platform/world/component.h"

namespace gp {

/// A part of the screen that canvases draw into. World positions under it are still screen pixels.
class Camera : public Component {
public:
    static void Describe(Schema<Camera>& schema);
    /// The camera of the active object tagged "MainCamera".
    static Ref<Camera> Main();

    /// Cameras draw from the lowest depth up, and all before the canvases that have no camera.
    float Depth() const { return depth; }
    void Depth(float value);
    Box PixelBox() const;
    /// 0 to 1 across the viewport on both axes.
    Vec2 ScreenToViewport(Vec2 screenPoint) const;

private:
    /// Left, bottom, right, top as fractions of the screen.
    Vec4 viewport{0, 0, 1, 1};
    float depth = 0;
};

}  // namespace gp
