#pragma once

#include "platform/graphics/sprite.h"
#include "platform/world/scene_object.h"

namespace gp {

class Image;

/// An image that shows another sprite once something is earned, and its own again when the progress is erased.
class SwappedPicture {
public:
    SwappedPicture() = default;
    /// Does nothing later on when the object or its image is missing.
    SwappedPicture(const Ref<SceneObject>& object, Sprite earnedSprite);

    void Show(bool isEarned) const;

private:
    Ref<Image> image;
    Sprite plain;
    Sprite earned;
};

}  // namespace gp
