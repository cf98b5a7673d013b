#pragma once

#include "platform/world/component.h"

namespace gp {

/// Remembers how far rules have moved its object across the level picture, so that the object keeps its place in
/// the picture when the screen changes.
class PictureOffset : public Component {
public:
    /// `pixels` are the picture's.
    static void Move(SceneObject& object, Vec2 pixels);
    /// The sum of the moves so far.
    static Vec2 Of(const SceneObject& object);

private:
    void OnCreate() override;
    void Rescale();

    Vec2 offset{0};
    float zoom = 1;
};

}  // namespace gp
