#pragma once

#include "platform/base/color.h"
#include "platform/world/component.h"

namespace gp {

struct Painter;

/// Something that draws in its object's rectangle and can catch the pointer. Disable it to hide it. Fields may be
/// changed at any time. Derive from it for a graphic with a mesh of its own.
class Graphic : public Component {
public:
    static void Describe(Schema<Graphic>& schema);

    virtual void Draw(Painter& painter) = 0;

    Color color;
    /// A control's feedback, multiplied in so that it never disturbs `color`.
    Color tint;
    /// Catches the pointer, however transparent it is.
    bool tapTarget = true;
};

/// Lets a component narrow down where the graphic on its object catches the pointer.
class HitFilter {
public:
    virtual bool IsRaycastLocationValid(Vec2 screenPoint) = 0;

protected:
    ~HitFilter() = default;
};

}  // namespace gp
