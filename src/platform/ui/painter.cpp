/*
 * Turns quads into vertices in the draw list. The overload that takes a box transforms its corners
 * to the screen and passes them to the other, which applies the flat colour, the transparency and
 * the shift.
 */
#include "platform/ui/painter.h"

namespace gp {
namespace {

std::array<Vec2, 4> Corners(const Box& box) {
    return {box.min, Vec2{box.max.x, box.min.y}, box.max, Vec2{box.min.x, box.max.y}};
}

}  // namespace

std::span<Vertex> Painter::Quad(Texture* texture, const std::array<Vec2, 4>& corners, const std::array<Vec2, 4>& uvs,
                                Color color, Blend blend) {
    // The flat colour replaces the hue but keeps the quad's own alpha as a factor.
    if (flat) color = flat->WithAlpha(flat->a * color.a);
    const Color32 shade = Color32::From(color.WithAlpha(color.a * alpha));
    Box bounds{corners[0], corners[0]};
    for (const Vec2& corner : corners) bounds = {glm::min(bounds.min, corner), glm::max(bounds.max, corner)};
    if (shade.a == 0 || bounds.Intersection(clip).IsEmpty()) return {};

    // A flat quad samples the silhouette in place of the texture; one without a texture stays
    // plain.
    const std::span<Vertex> quad = list.AddQuads(1, flat && texture ? &texture->Silhouette() : texture, blend, clip);
    for (std::size_t index = 0; index < quad.size(); ++index) quad[index] = {corners[index] + shift, shade, uvs[index]};
    return quad;
}

void Painter::Quad(Texture* texture, const Affine& toScreen, const Box& area, const Box& uv, Color color, Blend blend) {
    std::array<Vec2, 4> corners = Corners(area);
    for (Vec2& corner : corners) corner = toScreen.Apply(corner);
    Quad(texture, corners, Corners(uv), color, blend);
}

}  // namespace gp
