#pragma once

#include "platform/world/component.h"

namespace gp {

/// On the map: fits it to the screen, zooms it by wheel or pinch, and pans it with a gamepad.
class MapZoom : public Component {
public:
    static void Describe(Schema<MapZoom>& schema);
    /// Moves the map that `marker` stands on so that the marker is in the middle.
    static void CenterOn(const SceneObject& marker);
    /// The same, as if the map had the given scale.
    static void CenterOn(const SceneObject& marker, float scale);

    /// Takes the zoom limits from the screen's shape and starts halfway between them.
    void AdjustZooming();

    float currentScale = 1;

private:
    void OnCreate() override;
    void OnStart() override;
    void Update() override;
    void Pinch();
    void ZoomTo(float scale);

    /// Units a second.
    float horizontalSpeed = 1000;
    float verticalSpeed = 1000;
    /// Squared pixels.
    int touchDelta = 16;
    float minScale = 1;
    float maxScale = 2;
    Ref<SceneObject> stand;
};

}  // namespace gp
