/*
 * Shades a rectangle around a gap and lets presses through inside it. The gap is worked out afresh
 * for each use, so drawing, hit testing and the marker all follow a button that moves.
 */
#include "hud/spotlight.h"

#include "platform/ui/painter.h"
#include "platform/world/schema.h"

namespace gp {

REGISTER_COMPONENT(Spotlight);

void Spotlight::Describe(Schema<Spotlight>& schema) {
    schema.Base<Graphic>()
        .Field("hole", &Spotlight::hole)
        .Field("corners", &Spotlight::corners)
        .Field("marker", &Spotlight::marker);
}

Box Spotlight::HoleBox() const {
    const Box area = Rect().LocalBox();
    // With no button the gap is empty and sits in the lower left corner, so the right-hand strip
    // in Draw covers the whole area.
    if (!hole) return {area.min, area.min};
    const Box button = hole->Rect().WorldBox();
    // Clamping keeps the four strips from overlapping when the button reaches beyond the shade.
    const auto inside = [&](Vec2 point) { return glm::clamp(Rect().ToLocal(point), area.min, area.max); };
    return {inside(button.min), inside(button.max)};
}

bool Spotlight::IsRaycastLocationValid(Vec2 screenPoint) {
    return !HoleBox().Contains(Rect().ToLocal(screenPoint));
}

void Spotlight::LateUpdate() {
    if (!marker) return;
    const Box gap = HoleBox();
    marker->Rect().Size(gap.Size());
    marker->Rect().Position(Rect().ToWorld().Apply(gap.Center()));
}

void Spotlight::Draw(Painter& painter) {
    const Box area = Rect().LocalBox();
    const Box gap = HoleBox();
    const auto shade = [&](const Box& part, Texture* texture = nullptr) {
        if (!part.IsEmpty()) painter.Quad(texture, Rect().ToWorld(), part, {Vec2{0}, Vec2{1}}, color);
    };
    // The side strips take the full height and the other two only the gap's width, so no part is
    // darkened twice.
    shade({area.min, {gap.min.x, area.max.y}});
    shade({{gap.max.x, area.min.y}, area.max});
    shade({{gap.min.x, area.min.y}, {gap.max.x, gap.min.y}});
    shade({{gap.min.x, gap.max.y}, {gap.max.x, area.max.y}});
    if (corners) shade(gap, corners.texture.get());
}

}  // namespace gp
