/*
 * Flips its state on a click and hands it to IsOn(bool), which keeps the mark in step.
 */
#include "platform/ui/toggle.h"

#include "platform/world/schema.h"

namespace gp {

REGISTER_COMPONENT(Toggle);

void Toggle::Describe(Schema<Toggle>& schema) {
    schema.Base<Control>()
        .Field("isOn", &Toggle::isOn)
        .Field("mark", &Toggle::mark)
        .Field("onValueChanged", &Toggle::onValueChanged);
}

void Toggle::IsOn(bool value) {
    isOn = value;
    SetActive(mark, isOn);
}

void Toggle::Operate(PointerAction action, const PointerEvent& /*event*/) {
    if (action != PointerAction::Click) return;
    // Set before the event is raised, so a listener that reads IsOn() sees the new state.
    IsOn(!isOn);
    onValueChanged.Raise(isOn);
}

}  // namespace gp
