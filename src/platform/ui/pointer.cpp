/*
 * Turns the frame's pointer input into events for the objects under the pointer. Dispatch updates
 * the shared event, finds the object hit, and then runs hover, press, hold and release in that
 * order, so a press and release within one frame still give a full tap. Press picks the targets
 * for the whole gesture, and Hold and Release send to those even when the pointer has moved
 * elsewhere.
 */
#include "platform/ui/pointer.h"

#include "platform/base/log.h"
#include "platform/graphics/display.h"
#include "platform/input/input.h"
#include "platform/ui/stage.h"

namespace gp {
namespace {

/// Room for any ordinary chain of parents, so that moving the pointer never allocates.
constexpr std::size_t kUsualDepth = 32;

// The cast goes sideways from Component to PointerHandler, which are unrelated bases, so it must
// be dynamic.
PointerHandler* HandlerFor(Component& component, PointerAction action) {
    auto* handler = component.IsRunning() ? dynamic_cast<PointerHandler*>(&component) : nullptr;
    return handler && handler->Handles(action) ? handler : nullptr;
}

/// The first object, from `object` upwards, that handles the action.
Ref<SceneObject> Climb(Ref<SceneObject> object, PointerAction action) {
    for (; object; object = object->Parent()) {
        for (const auto& component : object->Components()) {
            if (HandlerFor(*component, action)) return object;
        }
    }
    return nullptr;
}

/// About 1.7 mm, which a finger that means to tap stays within.
float DragThreshold() {
    constexpr float kFewestPixels = 10;
    constexpr float kThresholdsPerInch = 15;
    // A density of 300 pixels per inch gives 20 pixels; at 96 the minimum of 10 applies.
    return std::max(kFewestPixels, GetDisplay().Density().x / kThresholdsPerInch);
}

}  // namespace

void Pointer::Dispatch() {
    const Input& input = GetInput();
    const bool wentDown = input.WentDown(Key::Fire1);
    const bool wentUp = input.WentUp(Key::Fire1);
    // Includes the frame of the release, so that the hit test still finds what lies under the
    // lifted finger.
    const bool pressing = wentUp || input.IsHeld(Key::Fire1);
    // A new touch may land far from the last one, and that jump is no movement.
    event.delta = wentDown ? Vec2{0} : input.PointerPosition() - event.position;
    event.position = input.PointerPosition();
    event.scroll = input.AxisValue(Axis::MouseScrollWheel);

    // A lifted finger is nowhere.
    const Ref<SceneObject> hit = pressing || input.IsMousePresent() ? GetStage().HitTest(event.position) : nullptr;
    Hover(hit);
    if (wentDown) Press(hit);
    if (pressing) Hold();
    if (wentUp) Release(hit);
    if (event.scroll != 0) Send(Climb(hit, PointerAction::Scroll), PointerAction::Scroll);
}

void Pointer::Hover(const Ref<SceneObject>& hit) {
    // Swapping keeps the storage of both lists for reuse.
    std::swap(event.hovered, previouslyHovered);
    event.hovered.clear();
    event.hovered.reserve(kUsualDepth);
    for (Ref<SceneObject> object = hit; object; object = object->Parent()) event.hovered.push_back(object);

    const auto lacks = [](const Objects& list, const Ref<SceneObject>& object) {
        return std::ranges::count(list, object) == 0;
    };
    // All exits go out before the first enter, and parents common to both lists get neither.
    for (const Ref<SceneObject>& object : previouslyHovered) {
        if (lacks(event.hovered, object)) Send(object, PointerAction::Exit);
    }
    for (const Ref<SceneObject>& object : event.hovered) {
        if (lacks(previouslyHovered, object)) Send(object, PointerAction::Enter);
    }
}

void Pointer::Press(const Ref<SceneObject>& hit) {
    pressed = Climb(hit, PointerAction::Down);
    // An object that handles only Up still has to be remembered from the press to get it.
    if (!pressed) pressed = Climb(hit, PointerAction::Up);
    clicked = Climb(hit, PointerAction::Click);
    dragged = Climb(hit, PointerAction::Drag);
    if (!dragged) dragged = Climb(hit, PointerAction::BeginDrag);
    pressPosition = event.position;
    dragging = false;
    Send(pressed, PointerAction::Down);
}

void Pointer::Hold() {
    // Clearing the target rules out a click for the rest of this press, even if the extra finger
    // lifts first.
    if (GetInput().Touches().size() > 1) clicked = nullptr;
    if (!dragged) return;
    if (!dragging) {
        if (glm::distance(event.position, pressPosition) < DragThreshold()) return;
        dragging = true;
        clicked = nullptr;
        // The first drag covers the whole way since the press, so the distance spent on reaching
        // the threshold is not lost.
        event.delta = event.position - pressPosition;
        Send(dragged, PointerAction::BeginDrag);
    }
    if (event.delta != Vec2{0}) Send(dragged, PointerAction::Drag);
}

void Pointer::Release(const Ref<SceneObject>& hit) {
    // Decided before Up is sent, since its handler may change the tree. The release must lead to
    // the same click target as the press.
    const bool isClick = clicked && clicked == Climb(hit, PointerAction::Click);
    Send(pressed, PointerAction::Up);
    if (isClick) Send(clicked, PointerAction::Click);
    if (dragging) Send(dragged, PointerAction::EndDrag);
    pressed = clicked = dragged = nullptr;
    dragging = false;
}

void Pointer::Send(const Ref<SceneObject>& target, PointerAction action) {
    // By index, because a handler may add components.
    for (std::size_t index = 0; target && index < target->Components().size(); ++index) {
        // Looked up afresh for each component, because an earlier handler may have disabled this
        // one.
        if (PointerHandler* handler = HandlerFor(*target->Components()[index], action)) {
            Guarded([&] { handler->OnPointer(action, event); });
        }
    }
}

}  // namespace gp
