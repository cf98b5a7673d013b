/*
 * Answers pointer questions through the one registered module; without it the pointer state is a
 * shared empty event, and the cursor counts as unused even with a gamepad active.
 */
#include "core/extended_standalone_input_module.h"

#include "platform/input/input.h"
#include "platform/ui/virtual_cursor.h"
#include "platform/world/schema.h"

namespace gp {

REGISTER_COMPONENT(ExtendedStandaloneInputModule);

const PointerEvent& ExtendedStandaloneInputModule::GetPointerEventData() {
    static const PointerEvent kNone;
    return _instance ? GetPointer().State() : kNone;
}

bool ExtendedStandaloneInputModule::IsVirtualCursorInUse() {
    return GetInput().IsGamepadInUse() && _instance && _instance->Object().GetInChildren<VirtualCursor>();
}

}  // namespace gp
