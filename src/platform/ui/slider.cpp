/*
 * Turns a press or drag along the knob's parent into a value and moves the anchors of the fill and
 * the knob to match. Input and code both pass through Value(float), which clamps and lays out;
 * Operate() alone raises the event.
 */
#include "platform/ui/slider.h"

#include "platform/world/schema.h"

namespace gp {

REGISTER_COMPONENT(Slider);

void Slider::Describe(Schema<Slider>& schema) {
    schema.Base<Control>()
        .Field("value", &Slider::value)
        .Field("fill", &Slider::fill)
        .Field("knob", &Slider::knob)
        .Field("onValueChanged", &Slider::onValueChanged);
}

void Slider::Value(float share) {
    value = Clamp(share, 0, 1);
    if (fill) fill->Rect().AnchorMax({value, fill->Rect().AnchorMax().y});
    if (knob) knob->Rect().Anchors({value, knob->Rect().AnchorMin().y}, {value, knob->Rect().AnchorMax().y});
}

bool Slider::Handles(PointerAction action) const {
    return Control::Handles(action) || action == PointerAction::Drag;
}

void Slider::Operate(PointerAction action, const PointerEvent& event) {
    if (action != PointerAction::Down && action != PointerAction::Drag) return;
    const Rectangle& track = knob && knob->Parent() ? knob->Parent()->Rect() : Rect();
    if (track.Width() <= 0) return;
    const float before = value;
    // On a track 200 wide, an x of 50 gives 0.25. One of 230 clamps to 1, so dragging on past the
    // end raises nothing more.
    Value(track.ToCorner(event.position).x / track.Width());
    if (value != before) onValueChanged.Raise(value);
}

}  // namespace gp
