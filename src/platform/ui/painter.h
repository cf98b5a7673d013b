#pragma once

#include <array>
#include <optional>

#include "platform/graphics/draw_list.h"

namespace gp {

/// What a graphic draws with: the frame's list under the clip and the transparency of the graphic's place.
struct Painter {
    DrawList& list;
    Box clip;
    float alpha = 1;
    /// For outlines: draws the shapes in this one colour, moved by `shift` pixels.
    std::optional<Color> flat = std::nullopt;
    Vec2 shift{0};

    /// Corners are screen points in order round the edge; `texture` may be null for plain colour. Answers the new
    /// vertices: none when the quad cannot be seen.
    std::span<Vertex> Quad(Texture* texture, const std::array<Vec2, 4>& corners, const std::array<Vec2, 4>& uvs,
                           Color color, Blend blend = Blend::Alpha);
    /// `area` is in the units of `toScreen`; `uv` in fractions of the texture.
    void Quad(Texture* texture, const Affine& toScreen, const Box& area, const Box& uv, Color color,
              Blend blend = Blend::Alpha);
};

}  // namespace gp
