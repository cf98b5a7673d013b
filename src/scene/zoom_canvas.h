#pragma once

#include "platform/world/component.h"

namespace gp {

class CanvasScaler;
class ScrollView;

/// Zooms a level canvas by pinch, wheel and keys, and pans it by the axes. The zoom is the canvas's scale factor.
class ZoomCanvas : public Component {
public:
    static void Describe(Schema<ZoomCanvas>& schema);

    /// Recentres the picture and zooms out in half a second.
    void AdjustZooming();
    /// Zooms out to the minimum; at once for a time of 0 or less.
    void ZoomOut(float time);
    void SetScrollEnabled(bool value);
    void SetScaleFactor(float scale);

private:
    void OnStart() override;
    void Update() override;

    /// Outside panoramas this also sets the zoom to the minimum.
    void CalculateMinScale();
    Task ZoomToOrigine(float zoomingTime);
    void ZoomBy(float change, float lowest);
    void ZoomByKeys();
    void ZoomByPinch();
    void PanByAxes();

    /// Layout units per second.
    float horizontalSpeed = 1500;
    float verticalSpeed = 1500;
    bool scrollIsEnabled = true;
    float minScale = 1;
    Ref<CanvasScaler> canScal;
    Ref<ScrollView> scrollView;
    Ref<SceneObject> endScreen;
    /// None in a panorama, which does its own panning.
    Ref<SceneObject> scrollContent;
};

}  // namespace gp
