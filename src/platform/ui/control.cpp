/*
 * Tracks whether the pointer is over a control and whether it is held, and darkens the graphic to
 * match. OnPointer records the state first, passes the action to Operate if the control is
 * interactable, then refreshes the tint. Disabling the control resets the state.
 */
#include "platform/ui/control.h"

#include "platform/ui/graphic.h"
#include "platform/ui/transparency_group.h"
#include "platform/world/schema.h"

namespace gp {
namespace {

constexpr float kHoveredBrightness = 0.88f;
constexpr float kHeldBrightness = 0.72f;

}  // namespace

REGISTER_COMPONENT(Control);

void Control::Describe(Schema<Control>& schema) {
    schema.Field("interactable", &Control::interactable).Field("feedback", &Control::feedback);
}

bool Control::IsInteractable() const {
    return interactable && TransparencyGroup::AllowsInteraction(Object());
}

bool Control::Handles(PointerAction action) const {
    using enum PointerAction;
    return action == Enter || action == Exit || action == Down || action == Up || action == Click;
}

void Control::OnPointer(PointerAction action, const PointerEvent& event) {
    // Recorded even while not interactable, so that the state is right once interaction is allowed
    // again.
    if (action == PointerAction::Enter || action == PointerAction::Exit) hovered = action == PointerAction::Enter;
    if (action == PointerAction::Down || action == PointerAction::Up) held = action == PointerAction::Down;
    if (IsInteractable()) Operate(action, event);
    ShowFeedback();
}

void Control::OnDisable() {
    hovered = held = false;
    ShowFeedback();
}

void Control::ShowFeedback() {
    const Ref<Graphic> graphic = feedback ? Get<Graphic>() : nullptr;
    if (!graphic) return;
    // Held counts only while hovered: a press that slides off the control goes back to full
    // brightness.
    const float brightness = !hovered || !IsInteractable() ? 1.0f : held ? kHeldBrightness : kHoveredBrightness;
    graphic->tint = {brightness, brightness, brightness, 1};
}

}  // namespace gp
