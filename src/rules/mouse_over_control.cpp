/*
 * Turns the start and end of a drag into a flag that can be read at any time.
 */
#include "rules/mouse_over_control.h"

#include "platform/world/schema.h"

namespace gp {

REGISTER_COMPONENT(MouseOverControl);

bool MouseOverControl::Handles(PointerAction action) const {
    return action == PointerAction::BeginDrag || action == PointerAction::EndDrag;
}

void MouseOverControl::OnPointer(PointerAction action, const PointerEvent& /*event*/) {
    if (action == PointerAction::BeginDrag) {
        OnBeginDrag();
    } else {
        // This can only be EndDrag, as long as events are delivered according to Handles.
        OnEndDrag();
    }
}

}  // namespace gp
