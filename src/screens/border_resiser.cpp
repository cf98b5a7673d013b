#include "screens/border_resiser.h"

#include "platform/world/schema.h"

namespace gp {
namespace {

/// A box that fills its canvas may still miss it by a rounding error.
constexpr float kThinnestBar = 0.01f;

void ShowBars(const Objects& bars, Vec2 size) {
    for (const Ref<SceneObject>& bar : bars) {
        if (!bar) continue;
        bar->SetActive(true);
        bar->Rect().ExtraSize(size);
    }
}

}  // namespace

REGISTER_COMPONENT(BorderResiser);

void BorderResiser::Describe(Schema<BorderResiser>& schema) {
    schema.Field("topAndBottomBorders", &BorderResiser::topAndBottomBorders)
        .Field("leftAndRightBorders", &BorderResiser::leftAndRightBorders);
}

void BorderResiser::ActivateBorders() {
    StartTask(FitBorders());
}

void BorderResiser::DeactivateBorders() {
    StopAllTasks();
    for (const Ref<SceneObject>& bar : topAndBottomBorders) SetActive(bar, false);
    for (const Ref<SceneObject>& bar : leftAndRightBorders) SetActive(bar, false);
}

Task BorderResiser::FitBorders() {
    // The builder sizes the canvas and the box after it has asked for the borders.
    co_await NextFrame();
    const Vec2 room = (Object().Parent()->Rect().Size() - Rect().Size()) * 0.5f;
    size = room.y < kThinnestBar ? 0 : room.y;
    ShowBars(topAndBottomBorders, {0, size});
    if (size != 0) co_return;
    size = room.x;
    ShowBars(leftAndRightBorders, {size, 0});
}

}  // namespace gp
