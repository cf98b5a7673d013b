#pragma once

#include "platform/world/component.h"

namespace gp {

/// Takes the taps on a level's background. One close to a wanted object is passed on; one far from all is a miss.
class BackCatcher : public Component {
public:
    void OnBackgroundTap();

private:
    void OnStart() override;

    /// `tap` and `criticalDistance` are in the background's layout units.
    void ProcessForFindScene(Vec2 tap, float criticalDistance);
    /// Whether the object's picture is opaque at its point nearest to the tap.
    bool CheckPointForRaycastMask(const SceneObject& item, Vec2 tap) const;
    Objects Candidates() const;
    /// In the same frame of reference as the tap, which in a panorama is the middle of the picture.
    Box AreaOf(const SceneObject& item) const;

    bool isPanorama = false;
};

}  // namespace gp
