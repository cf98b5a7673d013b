#pragma once

#include "scene/panorama_layer.h"

namespace gp {

/// A layer in front of a panorama, which follows the main panel at a higher speed.
class ParallaxScrollviewManager : public PanoramaLayer {
public:
    static void Describe(Schema<ParallaxScrollviewManager>& schema);

    /// Moves the main panel after this layer, while `pauseScrolling` is set.
    void MoveMainScrollPanel();

    /// Someone else is scrolling this layer, so it does not follow the main panel.
    bool pauseScrolling = false;

private:
    static constexpr float kBaseSpeed = 1.1f;

    void OnCreate() override;
    void OnStart() override { AdjustZooming(); }
    void LateUpdate() override;
    void ResetObjectsPosition();

    /// The layer's nearness; 0 is just in front of the picture.
    float parallaxValue = 0;
    /// As a multiple of the main panel's.
    float speed = kBaseSpeed;
    Ref<SceneObject> mainScrollPanel;
};

}  // namespace gp
