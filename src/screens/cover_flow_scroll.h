#pragma once

#include <vector>

#include "platform/world/component.h"

namespace gp {

/// Makes a carousel of a scroll view's row of buttons: they tilt and shrink away from the centre, and the row
/// glides to centre one of them.
class CoverFlowScroll : public Component {
public:
    static void Describe(Schema<CoverFlowScroll>& schema);

    /// Centres a button, and keeps to it until the next drag.
    void GoToButton(int buttonIndex);
    void StartDrag();
    void EndDrug() { dragging = false; }

    /// The content that moves.
    Ref<SceneObject> scrollPanel;
    /// In order. The row is laid out once, as soon as this has entries.
    Objects buttonsArray;
    /// The button being centred.
    int minDistanceButtonIndex = 0;

private:
    void Update() override;
    void OnDisable() override;

    void LayOut();
    void PoseButtons();
    void Pose(Rectangle& button, float offset) const;
    Task Glide();

    /// Its horizontal position is the carousel's centre.
    Ref<SceneObject> center;
    /// A button's width.
    int distanceBetweenButtons = 0;
    int spacingBetweenButtons = 0;
    int startButtonIndex = 0;
    float maxAngle = 89;
    float angleChangeSpeed = 10;
    float minScale = 0.4f;
    float scaleChangeSpeed = 10;
    float lerpSpeed = 100;
    /// From each button to the centre; empty until the row is laid out.
    std::vector<float> distance;
    bool dragging = false;
    bool isScrolling = false;
    bool targetNearestButton = true;
    int minDistanceButtonIndexPrev = -1;
    int toPosition = 0;
};

}  // namespace gp
