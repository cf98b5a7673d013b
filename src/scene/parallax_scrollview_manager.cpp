/*
 * Copies the main panel's position each frame, with x multiplied by speed, and can push it the
 * other way through MoveMainScrollPanel. The objects are spread by the same factor, so the strip
 * wraps at speed times the picture's width.
 */
#include "scene/parallax_scrollview_manager.h"

#include "platform/world/schema.h"
#include "scene/panorama_scrolling_manager.h"

namespace gp {

REGISTER_COMPONENT(ParallaxScrollviewManager);

void ParallaxScrollviewManager::Describe(Schema<ParallaxScrollviewManager>& schema) {
    schema.Base<PanoramaLayer>().Field("parallaxValue", &ParallaxScrollviewManager::parallaxValue);
}

void ParallaxScrollviewManager::OnCreate() {
    // A parallaxValue of 0.5 gives 1.65.
    speed = (parallaxValue + 1) * kBaseSpeed;
    FindScaler();
    if (const auto panorama = FindComponent<PanoramaScrollingManager>("LevelPanel")) {
        mainScrollPanel = panorama->scrollPanel;
    }
    // Spreads the objects before recording them, so every later rescale keeps the wider spacing.
    ResetObjectsPosition();
    SubscribeToScreenSize();
}

void ParallaxScrollviewManager::ResetObjectsPosition() {
    for (const Ref<SceneObject>& item : buttonsArray) {
        if (item) item->Rect().AnchoredPosition(item->Rect().AnchoredPosition() * Vec2{speed, 1});
    }
    RecordObjects();
}

void ParallaxScrollviewManager::LateUpdate() {
    if (!pauseScrolling && scrollPanel && mainScrollPanel) {
        scrollPanel->Rect().AnchoredPosition(mainScrollPanel->Rect().AnchoredPosition() * Vec2{speed, 1});
    }
    LimitAndWrap(speed);
}

void ParallaxScrollviewManager::MoveMainScrollPanel() {
    // A parallaxValue of -1 makes speed 0, which can't be divided by.
    if (!scrollPanel || !mainScrollPanel || speed == 0) return;
    mainScrollPanel->Rect().AnchoredPosition(scrollPanel->Rect().AnchoredPosition() / Vec2{speed, 1});
}

}  // namespace gp
