/*
 * Draws the graphic again in one flat colour, moved by an offset, once for a shadow or eight times
 * for an outline.
 */
#include "platform/ui/outline.h"

#include "platform/ui/graphic.h"
#include "platform/ui/painter.h"
#include "platform/world/schema.h"

namespace gp {

REGISTER_COMPONENT(Outline);

void Outline::Describe(Schema<Outline>& schema) {
    schema.Field("color", &Outline::color).Field("distance", &Outline::distance).Field("shadow", &Outline::shadow);
}

void Outline::DrawBehind(Graphic& graphic, Painter painter) const {
    constexpr float kSlant = 0.7071f;
    constexpr Vec2 kAround[] = {{1, 0},  {kSlant, kSlant},   {0, 1},  {-kSlant, kSlant},
                                {-1, 0}, {-kSlant, -kSlant}, {0, -1}, {kSlant, -kSlant}};
    const auto drawAt = [&](Vec2 offset) {
        // Turns layout units into screen pixels, leaving out the object's position.
        painter.shift = Rect().ToWorld().ApplyToOffset(offset);
        graphic.Draw(painter);
    };
    painter.flat = color;
    if (shadow) return drawAt(distance);
    // The copies overlap, so they would outlast a graphic that fades.
    painter.flat->a *= graphic.color.a * painter.alpha;
    // The directions are symmetric, so the signs of `distance` matter only for a shadow.
    for (const Vec2& direction : kAround) drawAt(direction * distance);
}

}  // namespace gp
