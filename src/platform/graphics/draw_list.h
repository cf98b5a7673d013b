#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/base/color.h"
#include "platform/base/math.h"
#include "platform/graphics/texture.h"

namespace gp {

struct Color32 {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;

    static Color32 From(const Color& color) { return {Byte(color.r), Byte(color.g), Byte(color.b), Byte(color.a)}; }
    bool operator==(const Color32&) const = default;

private:
    static std::uint8_t Byte(float channel) {
        return static_cast<std::uint8_t>(std::min(std::max(0.0f, channel), 1.0f) * 255 + 0.5f);
    }
};

/// Positions and texture coordinates both count from the lower left.
struct Vertex {
    Vec2 position{0};
    Color32 color;
    Vec2 uv{0};

    bool operator==(const Vertex&) const = default;
};

enum class Blend { Alpha, Additive };

/// A run of quads that the display can send in one call.
struct DrawBatch {
    /// Null for plain colour. Valid only during the frame that made the list.
    Texture* texture = nullptr;
    std::uint64_t textureId = 0;
    Blend blend = Blend::Alpha;
    Box clip;
    std::size_t firstVertex = 0;
    std::size_t vertexCount = 0;

    bool operator==(const DrawBatch&) const = default;
};

/// One frame's picture in screen pixels, back to front. Every four vertices are a quad, in order round its edge.
class DrawList {
public:
    void Clear();
    /// Makes room for `count` quads, which the caller fills in.
    std::span<Vertex> AddQuads(std::size_t count, Texture* texture, Blend blend, const Box& clip);

    std::span<const Vertex> Vertices() const { return {vertices.data(), used}; }
    std::span<const DrawBatch> Batches() const { return batches; }
    bool operator==(const DrawList& other) const;

private:
    /// Never shrinks, so that a frame does not pay for initialising what it is about to overwrite.
    std::vector<Vertex> vertices;
    std::size_t used = 0;
    std::vector<DrawBatch> batches;
};

}  // namespace gp
