#pragma once

#include "platform/base/color.h"
#include "platform/world/component.h"

namespace gp {

class Graphic;
struct Painter;

/// Draws the shape of its object's graphic in one colour behind it: all round, or once as a shadow.
class Outline : public Component {
public:
    static void Describe(Schema<Outline>& schema);

    void DrawBehind(Graphic& graphic, Painter painter) const;

    Color color = kBlack;
    /// In layout units.
    Vec2 distance{1, -1};
    bool shadow = false;
};

}  // namespace gp
