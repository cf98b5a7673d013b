/*
 * Moves a content rectangle inside a viewport by drag, wheel and inertia. OnPointer shifts the
 * content at once and records the drag, and LateUpdate then turns that into speed, keeps the
 * content within bounds and reports a changed position. Every movement goes through Shift, which
 * drops negligible offsets. Content and viewport are compared in the viewport's units.
 */
#include "platform/ui/scroll_view.h"

#include <limits>

#include "platform/world/schema.h"

namespace gp {
namespace {

/// Below this many layout units there is no room to scroll, and no movement worth making.
constexpr float kNegligible = 0.01f;
/// The share of its speed that a released view still has after a second.
constexpr float kSpeedKept = 0.02f;
/// Layout units a second.
constexpr float kRestingSpeed = 8;
/// How quickly, per second, the speed follows the drag; smoothed, so that one uneven frame does not fling the view.
constexpr float kSpeedResponse = 15;

}  // namespace

REGISTER_COMPONENT(ScrollView);

void ScrollView::Describe(Schema<ScrollView>& schema) {
    schema.Field("content", &ScrollView::content)
        .Field("viewport", &ScrollView::viewport)
        .Field("horizontal", &ScrollView::horizontal)
        .Field("vertical", &ScrollView::vertical)
        .Field("clamped", &ScrollView::clamped)
        .Field("inertia", &ScrollView::inertia)
        .Field("wheelStep", &ScrollView::wheelStep)
        .Field("onValueChanged", &ScrollView::onValueChanged);
}

Vec2 ScrollView::NormalizedPosition() const {
    Vec2 position{0.5f};
    if (!content) return position;
    const Box view = Viewport().LocalBox();
    const Box box = ContentBox();
    const Vec2 hidden = box.Size() - view.Size();
    for (int axis : {0, 1}) {
        // With a view from 0 to 100 and content from -50 to 250, 200 units are hidden and the
        // position is 50 / 200 = 0.25. An axis with nothing hidden stays at 0.5.
        if (hidden[axis] > kNegligible) position[axis] = (view.min[axis] - box.min[axis]) / hidden[axis];
    }
    return position;
}

void ScrollView::NormalizedPosition(Vec2 position) {
    if (!content) return;
    const Box view = Viewport().LocalBox();
    const Box box = ContentBox();
    // The inverse of the getter: where the content's lower left corner should be, less where it is
    // now.
    Shift(view.min - position * (box.Size() - view.Size()) - box.min);
    velocity = Vec2{0};
}

bool ScrollView::Handles(PointerAction action) const {
    using enum PointerAction;
    if (action == Scroll) return wheelStep != 0;
    // Down is taken so that a touch stops a coasting view.
    return action == Down || action == BeginDrag || action == Drag || action == EndDrag;
}

void ScrollView::OnPointer(PointerAction action, const PointerEvent& event) {
    if (!content) return;
    if (action == PointerAction::Drag) {
        // Both ends are converted and subtracted, which leaves the movement alone in the
        // viewport's units.
        const Vec2 moved = Viewport().ToLocal(event.position) - Viewport().ToLocal(event.position - event.delta);
        draggedThisFrame = moved * Vec2{horizontal, vertical};
        Shift(draggedThisFrame);
    } else if (action == PointerAction::Scroll) {
        // The wheel moves the content sideways only when the view does not scroll vertically.
        Shift(Vec2{horizontal && !vertical, -static_cast<float>(vertical)} * (event.scroll * wheelStep));
    } else if (action == PointerAction::EndDrag) {
        dragging = false;
    } else {
        // Down and BeginDrag arrive here; both stop the view, but only the latter starts a drag.
        dragging = action == PointerAction::BeginDrag;
        velocity = Vec2{0};
    }
}

void ScrollView::LateUpdate() {
    if (!content) return;
    // Coast has to read this frame's drag before it is reset, and the bounds come after it so that
    // they also catch the coasting.
    if (inertia) Coast();
    draggedThisFrame = Vec2{0};
    if (clamped) KeepInView();
    // Compared once all movement is done, so a frame raises the event at most once.
    if (const Vec2 position = NormalizedPosition(); std::exchange(lastPosition, position) != position) {
        onValueChanged.Raise();
    }
}

void ScrollView::OnDisable() {
    dragging = false;
    velocity = Vec2{0};
}

/// In the viewport's units.
Box ScrollView::ContentBox() const {
    const Box world = content->Rect().WorldBox();
    return {Viewport().ToLocal(world.min), Viewport().ToLocal(world.max)};
}

// No parent between the content and the viewport may be scaled: the offset is in the units of both.
void ScrollView::Shift(Vec2 offset) {
    if (glm::length(offset) > kNegligible) {
        content->Rect().AnchoredPosition(content->Rect().AnchoredPosition() + offset);
    }
}

void ScrollView::Coast() {
    const float deltaTime = DeltaTime();
    // A frame without time would make the division below fail.
    if (deltaTime <= 0) return;
    if (dragging) {
        // At 60 frames a second the speed goes a quarter of the way to the drag's. A finger that
        // rests before lifting brings it down towards zero.
        velocity = Lerp(velocity, draggedThisFrame / deltaTime, deltaTime * kSpeedResponse);
        return;
    }
    // The power makes the slowdown independent of the frame rate: about 0.94 per frame at 60
    // frames a second, 0.02 over a full second.
    velocity *= Vec2{horizontal, vertical} * std::pow(kSpeedKept, deltaTime);
    if (glm::length(velocity) < kRestingSpeed) velocity = Vec2{0};
    Shift(velocity * deltaTime);
}

// Answers how far the content may still move from where it is, as the lowest and highest offset on
// each axis.
Box ScrollView::Leeway() const {
    constexpr float kUnlimited = std::numeric_limits<float>::max();
    if (!content || !clamped) return {Vec2{-kUnlimited}, Vec2{kUnlimited}};
    const Box view = Viewport().LocalBox();
    const Box box = ContentBox();
    const Vec2 spare = view.Size() - box.Size();
    Box leeway;
    for (int axis : {0, 1}) {
        if (spare[axis] >= 0) {
            // Content smaller than the view has one resting place, set by its pivot: 60 units in a
            // view of 100 with a pivot of 0.5 start at 20.
            leeway.min[axis] = leeway.max[axis] =
                view.min[axis] + spare[axis] * content->Rect().Pivot()[axis] - box.min[axis];
        } else {
            // With a view from 0 to 100 and content from -50 to 250, the offset may run from -150
            // to 50.
            leeway.min[axis] = view.min[axis] + spare[axis] - box.min[axis];
            leeway.max[axis] = view.min[axis] - box.min[axis];
        }
    }
    return leeway;
}

void ScrollView::KeepInView() {
    const Box leeway = Leeway();
    // Zero while the content is within bounds, otherwise the shortest way back.
    const Vec2 correction = glm::clamp(Vec2{0}, leeway.min, leeway.max);
    for (int axis : {0, 1}) {
        // Stops the axis that hit its bound and lets the other coast on.
        if (std::abs(correction[axis]) > kNegligible) velocity[axis] = 0;
    }
    Shift(correction);
}

}  // namespace gp
