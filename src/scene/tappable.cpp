/*
 * Switches an object's response to taps through its button and image, looking both up on each
 * call, so no state is kept here.
 */
#include "scene/tappable.h"

#include "platform/ui/button.h"
#include "platform/ui/image.h"

namespace gp {

void SetTappable(const SceneObject& object, bool tappable) {
    SetInteractable(object, tappable);
    if (const Ref<Image> image = object.Get<Image>()) image->tapTarget = tappable;
}

void SetInteractable(const SceneObject& object, bool interactable) {
    if (const Ref<Button> button = object.Get<Button>()) button->interactable = interactable;
}

}  // namespace gp
