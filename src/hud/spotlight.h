#pragma once

#include "platform/graphics/sprite.h"
#include "platform/ui/graphic.h"

namespace gp {

/// A shade that darkens and blocks its rectangle, all but a round hole over one button.
class Spotlight : public Graphic, public HitFilter {
public:
    static void Describe(Schema<Spotlight>& schema);

    void Draw(Painter& painter) override;
    bool IsRaycastLocationValid(Vec2 screenPoint) override;

private:
    void LateUpdate() override;
    /// In this object's own units, cut to its rectangle.
    Box HoleBox() const;

    Ref<SceneObject> hole;
    /// Rounds the hole: white in the corners and clear in the middle.
    Sprite corners;
    /// An object that is kept over the hole; optional.
    Ref<SceneObject> marker;
};

}  // namespace gp
