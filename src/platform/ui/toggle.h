#pragma once

#include "platform/ui/control.h"

namespace gp {

/// A control that each click switches on or off.
class Toggle : public Control {
public:
    static void Describe(Schema<Toggle>& schema);

    bool IsOn() const { return isOn; }
    /// Only the player's changes raise `onValueChanged`.
    void IsOn(bool value);

    Event<bool> onValueChanged;

private:
    void OnCreate() override { IsOn(isOn); }
    void Operate(PointerAction action, const PointerEvent& event) override;

    bool isOn = false;
    /// Active while the toggle is on.
    Ref<SceneObject> mark;
};

}  // namespace gp
