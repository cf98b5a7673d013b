/*
 * Raises onClick when the control is operated with a click, and ignores the other pointer actions.
 */
#include "platform/ui/button.h"

#include "platform/world/schema.h"

namespace gp {

REGISTER_COMPONENT(Button);

void Button::Describe(Schema<Button>& schema) {
    schema.Base<Control>().Field("onClick", &Button::onClick);
}

void Button::Operate(PointerAction action, const PointerEvent& /*event*/) {
    if (action == PointerAction::Click) onClick.Raise();
}

}  // namespace gp
