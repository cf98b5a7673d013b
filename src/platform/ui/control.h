#pragma once

#include "platform/ui/pointer.h"
#include "platform/world/event.h"

namespace gp {

/// Base of buttons, toggles and sliders. One that is not interactable still swallows the tap, and looks the same.
class Control : public Component, public PointerHandler {
public:
    static void Describe(Schema<Control>& schema);

    /// Its own switch and those of the groups above it.
    bool IsInteractable() const;
    bool Handles(PointerAction action) const override;
    void OnPointer(PointerAction action, const PointerEvent& event) final;

    bool interactable = true;
    /// Darkens the object's graphic under the pointer.
    bool feedback = true;

protected:
    /// Called only while the control is interactable.
    virtual void Operate(PointerAction action, const PointerEvent& event) = 0;

private:
    void OnDisable() override;
    void ShowFeedback();

    bool hovered = false;
    bool held = false;
};

}  // namespace gp
