/*
 * Passes pointer events on to the listeners bound to them, with one slot in `events` per action.
 */
#include "platform/ui/pointer_events.h"

#include "platform/world/schema.h"

namespace gp {

REGISTER_COMPONENT(PointerEvents);

void PointerEvents::Describe(Schema<PointerEvents>& schema) {
    // In the order of PointerAction.
    std::size_t action = 0;
    for (const char* name :
         {"onEnter", "onExit", "onDown", "onUp", "onClick", "onBeginDrag", "onDrag", "onEndDrag", "onScroll"}) {
        // The index is captured by value, so each accessor keeps its own slot after the loop has
        // moved on.
        schema.Field(
            name, [index = action++](PointerEvents & self) -> auto& { return self.events[index]; });
    }
    schema.Field("holdsDrag", &PointerEvents::holdsDrag);
}

bool PointerEvents::Handles(PointerAction action) const {
    // Claiming Drag without a listener makes the climb for a drag target stop at this object.
    return events[static_cast<std::size_t>(action)].HasListeners() || (holdsDrag && action == PointerAction::Drag);
}

void PointerEvents::OnPointer(PointerAction action, const PointerEvent& event) {
    events[static_cast<std::size_t>(action)].Raise(event);
}

}  // namespace gp
