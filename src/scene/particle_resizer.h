#pragma once

#include "platform/world/component.h"

namespace gp {

class LevelController;

/// Scales an emitter with the level picture, so that its settings are in the picture's pixels.
class ParticleResizer : public Component {
private:
    void OnCreate() override;
    void OnStart() override { AdjustZooming(); }
    void AdjustZooming();

    Ref<LevelController> backArt;
};

}  // namespace gp
