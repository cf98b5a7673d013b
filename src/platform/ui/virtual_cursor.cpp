/*
 * Ties the object's graphic and position to the input state on each LateUpdate, moving the
 * rectangle only while a gamepad is in use.
 */
#include "platform/ui/virtual_cursor.h"

#include "platform/input/input.h"
#include "platform/ui/graphic.h"
#include "platform/world/schema.h"

namespace gp {

REGISTER_COMPONENT(VirtualCursor);

void VirtualCursor::LateUpdate() {
    const Input& input = GetInput();
    if (const Ref<Graphic> graphic = Get<Graphic>()) {
        // The graphic sits right at the pointer, where as a tap target it would cover what lies
        // beneath.
        graphic->tapTarget = false;
        graphic->Enabled(input.IsGamepadInUse());
    }
    if (input.IsGamepadInUse()) Rect().Position(input.PointerPosition());
}

}  // namespace gp
