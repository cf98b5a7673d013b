#pragma once

#include "platform/ui/graphic.h"
#include "platform/world/component.h"

namespace gp {

/// Lets a picture catch a tap only when an opaque texel lies within a finger's width of it.
class RaycastMask : public Component, public HitFilter {
public:
    static void Describe(Schema<RaycastMask>& schema);

    bool IsRaycastLocationValid(Vec2 screenPoint) override { return IsRaycastLocationValid(screenPoint, false); }
    /// A local point is in layout units from the picture's lower-left corner.
    bool IsRaycastLocationValid(Vec2 point, bool isLocal);

private:
    void OnStart() override;

    /// Texels with more alpha are opaque; 0 switches the test off.
    float alphaThreshhold = 0.2f;
};

}  // namespace gp
