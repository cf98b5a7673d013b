/*
 * Makes a strip of objects look endless by moving one that strays too far from the screen's middle
 * across by the strip's width. Subclasses call FindScaler and RecordObjects once, then
 * LimitAndWrap every frame. AdjustZooming starts a delayed task that, if the picture's zoom has
 * changed, works out places and sizes from the recorded values, not the current ones, so errors
 * don't build up. kZoom is the zoom last applied here, and wrapping pauses while the picture's
 * differs from it.
 */
#include "scene/panorama_layer.h"

#include "core/gui_parameters.h"
#include "core/level_controller.h"
#include "platform/ui/canvas_scaler.h"
#include "platform/world/schema.h"
#include "rules/picture_offset.h"
#include "scene/animated_item_controller.h"
#include "scene/level_zoom.h"

namespace gp {
namespace {

/// How far from the middle of the screen an object may drift, in units of the picture.
constexpr float kWrapDistance = 4000;

}  // namespace

REGISTER_COMPONENT(PanoramaLayer);

void PanoramaLayer::Describe(Schema<PanoramaLayer>& schema) {
    schema.Field("scrollPanel", &PanoramaLayer::scrollPanel)
        .Field("buttonsArray", &PanoramaLayer::buttonsArray)
        .Field("center", &PanoramaLayer::center)
        .Field("sizeBG", &PanoramaLayer::sizeBG);
}

void PanoramaLayer::SubscribeToScreenSize() {
    WhenScreenChanges(*this, [this] { AdjustZooming(); });
}

void PanoramaLayer::FindScaler() {
    scaler = FindComponent<CanvasScaler>("LevelCanvas");
}

// Both lists run parallel to buttonsArray, so an empty entry still gets a slot. They are appended
// to, so a second call would make them longer than buttonsArray.
void PanoramaLayer::RecordObjects() {
    for (const Ref<SceneObject>& item : buttonsArray) {
        buttonsStartPosition.push_back(item ? item->Rect().AnchoredPosition() : Vec2{0});
        sizeStartValue.push_back(item ? item->Rect().Size() : Vec2{0});
    }
}

void PanoramaLayer::AdjustZooming() {
    picture = FindComponent<LevelController>("BackgroundArt");
    StartTask(AdjustZoomingCoroutine());
}

Task PanoramaLayer::AdjustZoomingCoroutine() {
    co_await Seconds(kPictureSettleSeconds);
    if (!IsRescaleDue()) co_return;
    kZoom = picture->cummulativeZoom;
    for (std::size_t index = 0; index < buttonsStartPosition.size(); ++index) {
        const Ref<SceneObject>& item = buttonsArray[index];
        if (!item) continue;
        if (const auto animation = item->Get<AnimatedItemController>()) {
            animation->ZoomPlacement();
        } else {
            // The recorded position counts as zoom 1, so the picture offset is added before
            // scaling: 200 plus 10 at zoom 1.5 gives 315.
            item->Rect().AnchoredPosition((buttonsStartPosition[index] + PictureOffset::Of(*item)) * kZoom);
        }
        item->Rect().Size(sizeStartValue[index] * kZoom);
        OnRescaled(*item);
    }
    CalculateOffset();
}

bool PanoramaLayer::IsRescaleDue() const {
    return picture && picture->cummulativeZoom != kZoom;
}

void PanoramaLayer::CalculateOffset() {
    if (!scaler || !GUIParameters::Instance) return;
    currentScaleFactor = scaler->ScaleFactor();
    // A sizeBG.y of 1000 at zoom 1, with scale factor 2 and minZoom 0.5, gives a screenHeight of
    // 500 and an offset of 125 + 250 = 375.
    const float height = sizeBG.y * kZoom;
    const float screenHeight = height / currentScaleFactor;
    offset = screenHeight * (1 - GUIParameters::Instance->minZoom) * 0.5f + (height - screenHeight) * 0.5f;
}

void PanoramaLayer::LimitAndWrap(float spread) {
    if (!scaler || !scrollPanel || !center) return;
    // currentScaleFactor starts at 0, so the first frame gets its limit here even if no rescale
    // was due.
    if (scaler->ScaleFactor() != currentScaleFactor) CalculateOffset();

    Vec2 position = scrollPanel->Rect().AnchoredPosition();
    position.y = std::max(std::min(position.y, offset), -offset);
    scrollPanel->Rect().AnchoredPosition(position);

    // Animated objects have the new zoom already, and a jump by the old width would stay with them.
    if (IsRescaleDue()) return;
    for (const Ref<SceneObject>& item : buttonsArray) {
        if (item) Wrap(*item, spread);
    }
}

void PanoramaLayer::Wrap(SceneObject& item, float spread) {
    const float distance = center->Rect().Position().x - item.Rect().Position().x;
    if (std::abs(distance) <= kZoom * kWrapDistance * currentScaleFactor) return;
    // The distance is positive for an object left of the middle, so copysign sends that one to the
    // right.
    const Vec2 step{std::copysign(sizeBG.x * kZoom * spread, distance), 0};
    item.Rect().AnchoredPosition(item.Rect().AnchoredPosition() + step);
    OnWrapped(item, distance > 0);
}

}  // namespace gp
