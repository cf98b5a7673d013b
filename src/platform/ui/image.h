#pragma once

#include "platform/graphics/draw_list.h"
#include "platform/graphics/sprite.h"
#include "platform/ui/graphic.h"

namespace gp {

/// A picture. Without a sprite it draws nothing, unless it is `solid`, but still catches the pointer.
class Image : public Graphic {
public:
    /// Contain shows the whole picture and Cover fills the rectangle, both without distortion.
    enum class Fit { Stretch, Contain, Cover };

    static void Describe(Schema<Image>& schema);

    /// Anchors the rectangle at one point and gives it the sprite's size in texels.
    void SetNativeSize();
    bool IsSliced() const { return border != Vec4{0}; }
    void Draw(Painter& painter) override;

    Sprite sprite;
    /// A box of plain colour.
    bool solid = false;
    Fit fit = Fit::Stretch;
    /// Cut to the ellipse inside the rectangle.
    bool oval = false;
    /// Nine-slice: the texels at the left, bottom, right and top that do not stretch.
    Vec4 border{0};
    /// Layout units per texel of the border.
    float borderScale = 1;
    /// The share that is shown, from the left.
    float fillAmount = 1;
    Blend blend = Blend::Alpha;

private:
    void DrawSliced(Painter& painter, const Box& area);
    void DrawOval(Painter& painter, const Box& area, const Box& texels);
    void DrawPart(Painter& painter, const Box& area, const Box& texels);
    Vec2 ToUv(Vec2 texel) const;
};

}  // namespace gp
