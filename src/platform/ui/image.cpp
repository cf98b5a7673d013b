/*
 * Draws a sprite or a plain box as a stretched, fitted, nine-sliced or oval picture. Draw picks
 * the area in the object's own units and the matching part of the texture in texels. A border
 * takes precedence over `fit` and `oval`. DrawSliced hands its pieces to DrawPart, which cuts them
 * at the fill amount, while DrawOval builds its own quads and leaves the fill amount aside.
 */
#include "platform/ui/image.h"

#include <numbers>

#include "platform/ui/painter.h"
#include "platform/world/schema.h"

namespace gp {
namespace {

/// The largest box of the given proportions in the middle of `outer`.
Box Inscribed(const Box& outer, Vec2 proportions) {
    // The tighter axis decides: square proportions in a 200 by 100 box give 100 by 100.
    const Vec2 ratio = outer.Size() / proportions;
    const Vec2 half = proportions * (std::min(ratio.x, ratio.y) * 0.5f);
    return {outer.Center() - half, outer.Center() + half};
}

/// The four lines, along each axis, that cut a box into nine.
std::array<Vec2, 4> Cuts(const Box& box, Vec4 border) {
    return {box.min, box.min + Vec2{border.x, border.y}, box.max - Vec2{border.z, border.w}, box.max};
}

}  // namespace

REGISTER_COMPONENT(Image);

void Image::Describe(Schema<Image>& schema) {
    schema.Base<Graphic>()
        .Field("sprite", &Image::sprite)
        .Field("solid", &Image::solid)
        .Enum("fit", &Image::fit, {"stretch", "contain", "cover"})
        .Field("oval", &Image::oval)
        .Field("border", &Image::border)
        .Field("borderScale", &Image::borderScale)
        .Field("fillAmount", &Image::fillAmount)
        .Enum("blend", &Image::blend, {"alpha", "additive"});
}

void Image::SetNativeSize() {
    if (!sprite) return;
    // With both anchors at one point the parent's size adds nothing, so the extra size is the
    // whole size.
    Rect().AnchorMax(Rect().AnchorMin());
    Rect().ExtraSize(sprite.Size());
}

void Image::Draw(Painter& painter) {
    Box area = Rect().LocalBox();
    if ((!sprite && !solid) || area.IsEmpty()) return;
    if (sprite && IsSliced()) return DrawSliced(painter, area);
    Box texels = sprite.region;
    if (sprite && fit == Fit::Contain) area = Inscribed(area, texels.Size());
    // Crops the picture instead of enlarging the area: a 100 by 100 sprite in a 200 by 100
    // rectangle shows its middle 100 by 50 texels.
    if (sprite && fit == Fit::Cover) texels = Inscribed(texels, area.Size());
    oval ? DrawOval(painter, area, texels) : DrawPart(painter, area, texels);
}

void Image::DrawSliced(Painter& painter, const Box& area) {
    // Borders that would meet shrink together, so that the corners keep their shape.
    const Vec2 room = area.Size() / glm::max(Vec2{border.x + border.z, border.y + border.w}, 1.0f);
    // One factor serves both axes. Borders of 20 and 20 in a width of 30 give a room of 0.75, so
    // each takes 15 at most.
    const auto areas = Cuts(area, border * std::min({borderScale, room.x, room.y}));
    const auto texels = Cuts(sprite.region, border);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const auto cell = [&](const std::array<Vec2, 4>& cuts) {
                return Box{{cuts[column].x, cuts[row].y}, {cuts[column + 1].x, cuts[row + 1].y}};
            };
            DrawPart(painter, cell(areas), cell(texels));
        }
    }
}

// A fan of quads round the centre, each covering two steps of the rim, in a ring that fades out over one pixel.
void Image::DrawOval(Painter& painter, const Box& area, const Box& texels) {
    // Must be even, since the fan below advances two steps at a time.
    constexpr int kSteps = 48;
    const Affine& toScreen = Rect().ToWorld();
    const Vec2 pixels = area.Size() * Vec2{glm::length(toScreen.xAxis), glm::length(toScreen.yAxis)};
    // Half a screen pixel as a fraction of the area, so the soft edge stays one pixel wide at
    // whatever scale the object has.
    const Vec2 halfPixel = 0.5f / glm::max(pixels, 1.0f);
    const auto rim = [&](int step, float outwards) {
        // The remainder makes the last step land exactly on the first, which closes the rim
        // without a gap.
        const float angle = static_cast<float>(step % kSteps) * 2 * std::numbers::pi_v<float> / kSteps;
        return Vec2{std::cos(angle), std::sin(angle)} * (0.5f + halfPixel * outwards);
    };
    const auto draw = [&](const std::array<Vec2, 4>& reaches) {
        std::array<Vec2, 4> corners{};
        std::array<Vec2, 4> uvs{};
        for (int corner = 0; corner < 4; ++corner) {
            corners[corner] = toScreen.Apply(area.Center() + reaches[corner] * area.Size());
            uvs[corner] = ToUv(texels.Center() + reaches[corner] * texels.Size());
        }
        return painter.Quad(sprite.texture.get(), corners, uvs, color * tint, blend);
    };
    for (int step = 0; step < kSteps; step += 2) draw({rim(step, -1), rim(step + 1, -1), rim(step + 2, -1), Vec2{0}});
    for (int step = 0; step < kSteps; ++step) {
        const auto edge = draw({rim(step, -1), rim(step + 1, -1), rim(step + 1, 1), rim(step, 1)});
        // Corners 2 and 3 lie on the outer rim. The span is empty when the painter skipped the
        // quad, so it must be checked before indexing.
        if (!edge.empty()) edge[2].color.a = edge[3].color.a = 0;
    }
}

void Image::DrawPart(Painter& painter, const Box& area, const Box& texels) {
    Box shown = area;
    Box uv{ToUv(texels.min), ToUv(texels.max)};
    if (fillAmount < 1) {
        // The fill line is measured on the whole rectangle, not on this piece, so that the nine
        // slices are cut at one common line.
        const Box whole = Rect().LocalBox();
        shown.max.x = std::min(area.max.x, Lerp(whole.min.x, whole.max.x, fillAmount));
        // The texture is cut by the same share as the piece, so the picture is cropped and not
        // squeezed: a piece from 40 to 60 cut at 50 keeps half its texels.
        uv.max.x = Lerp(uv.min.x, uv.max.x, shown.Size().x / area.Size().x);
    }
    if (!shown.IsEmpty()) painter.Quad(sprite.texture.get(), Rect().ToWorld(), shown, uv, color * tint, blend);
}

Vec2 Image::ToUv(Vec2 texel) const {
    return sprite ? texel / Vec2{sprite.texture->Width(), sprite.texture->Height()} : Vec2{0};
}

}  // namespace gp
