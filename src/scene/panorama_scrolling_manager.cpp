/*
 * Runs the shared layer logic for the single main layer, whose strip is exactly as wide as the
 * picture, and passes zoom and wraps on to particles and animated items.
 */
#include "scene/panorama_scrolling_manager.h"

#include "platform/world/schema.h"
#include "scene/animated_item_controller.h"
#include "scene/particle_2d_ugui.h"

namespace gp {

REGISTER_COMPONENT(PanoramaScrollingManager);

void PanoramaScrollingManager::Describe(Schema<PanoramaScrollingManager>& schema) {
    schema.Base<PanoramaLayer>();
}

void PanoramaScrollingManager::OnCreate() {
    if (Instance) {
        Enabled(false);
        return Remove();
    }
    Instance = this;
    SubscribeToScreenSize();
}

void PanoramaScrollingManager::OnStart() {
    FindScaler();
    // Can come before RecordObjects because the task waits before it reads the recorded lists.
    AdjustZooming();
    RecordObjects();
}

void PanoramaScrollingManager::OnRescaled(SceneObject& item) {
    if (item.Get<Particle2DUGUI>()) item.Rect().Scale(kZoom);
}

void PanoramaScrollingManager::OnWrapped(SceneObject& item, bool toTheRight) {
    const Ref<AnimatedItemController> animation = item.Get<AnimatedItemController>();
    if (!animation) return;
    // At zoom 1, with a picture 1000 wide and the panel at -2300, rounds is -2.3: a wrap to the
    // right passes 3000, one to the left 2000.
    const float rounds = scrollPanel->Rect().AnchoredPosition().x / (sizeBG.x * kZoom);
    animation->PositionOffset(-sizeBG.x * (toTheRight ? std::floor(rounds) : std::ceil(rounds)));
}

}  // namespace gp
