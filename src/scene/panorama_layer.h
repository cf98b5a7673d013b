#pragma once

#include <vector>

#include "platform/world/component.h"

namespace gp {

class CanvasScaler;
class LevelController;

/// One endless strip of a panorama. Keeps its panel within the vertical limits, moves an object that has drifted far
/// to one side over to the other, and rescales the objects with the level picture.
class PanoramaLayer : public Component {
public:
    static void Describe(Schema<PanoramaLayer>& schema);

    /// Rescales the objects a moment later, if the level picture's zoom has changed.
    void AdjustZooming();
    void CalculateOffset();

    /// The panel's anchored y stays within this distance of 0.
    float offset = 0;
    Ref<SceneObject> scrollPanel;

protected:
    void SubscribeToScreenSize();
    void FindScaler();
    /// Notes where the objects are and how large, as the basis of every rescale.
    void RecordObjects();
    /// Call it late in the frame, once the scroll view has coasted. `spread` is how much wider than the picture the
    /// strip is.
    void LimitAndWrap(float spread);

    virtual void OnRescaled(SceneObject& /*item*/) {}
    virtual void OnWrapped(SceneObject& /*item*/, bool /*toTheRight*/) {}

    /// The objects that wrap.
    Objects buttonsArray;
    /// The picture's size at zoom 1.
    Vec2 sizeBG{0};
    float kZoom = 1;

private:
    Task AdjustZoomingCoroutine();
    bool IsRescaleDue() const;
    void Wrap(SceneObject& item, float spread);

    /// Marks the middle of the screen.
    Ref<SceneObject> center;
    float currentScaleFactor = 0;
    Ref<CanvasScaler> scaler;
    Ref<LevelController> picture;
    std::vector<Vec2> buttonsStartPosition;
    std::vector<Vec2> sizeStartValue;
};

}  // namespace gp
