#pragma once

#include "platform/world/component.h"

namespace gp {

/// Sizes its level picture to cover the screen, and again whenever the screen changes.
class LevelController : public Component {
public:
    void AdjustZooming();

    /// The factor of the last fit; 1 when that changed nothing.
    float zoom = 1;
    /// The product of all factors so far: screen pixels per unit of the picture as it was drawn.
    float cummulativeZoom = 1;
    float zoomWidth = 1;
    float zoomHeight = 1;

private:
    void OnCreate() override;
};

}  // namespace gp
