#pragma once

#include "platform/ui/control.h"

namespace gp {

/// A value from 0 to 1, set along the width of the knob's parent.
class Slider : public Control {
public:
    static void Describe(Schema<Slider>& schema);

    float Value() const { return value; }
    /// Only the player's changes raise `onValueChanged`.
    void Value(float share);
    bool Handles(PointerAction action) const override;

    Event<float> onValueChanged;

private:
    void OnCreate() override { Value(value); }
    void Operate(PointerAction action, const PointerEvent& event) override;

    float value = 0;
    /// Its right anchor follows the value.
    Ref<SceneObject> fill;
    /// Both its horizontal anchors follow the value.
    Ref<SceneObject> knob;
};

}  // namespace gp
