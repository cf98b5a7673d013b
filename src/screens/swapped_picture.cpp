/*
 * Takes down the sprite an image has at construction, so that Show can go back and forth between
 * it and the earned one.
 */
#include "screens/swapped_picture.h"

#include "platform/ui/image.h"

namespace gp {

SwappedPicture::SwappedPicture(const Ref<SceneObject>& object, Sprite earnedSprite)
    : image(ComponentOf<Image>(object)), earned(std::move(earnedSprite)) {
    if (image) plain = image->sprite;
}

void SwappedPicture::Show(bool isEarned) const {
    if (image && earned) image->sprite = isEarned ? earned : plain;
}

}  // namespace gp
