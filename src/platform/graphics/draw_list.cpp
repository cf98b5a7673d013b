/*
 * Collects a frame's quads in one vertex array and joins neighbours with the same texture, blend
 * and clip into one batch.
 */
#include "platform/graphics/draw_list.h"

#include <algorithm>

namespace gp {

void DrawList::Clear() {
    used = 0;
    batches.clear();
}

std::span<Vertex> DrawList::AddQuads(std::size_t count, Texture* texture, Blend blend, const Box& clip) {
    if (count == 0) return {};
    const std::size_t first = used;
    const bool continues = !batches.empty() && batches.back().texture == texture && batches.back().blend == blend &&
                           batches.back().clip == clip;
    // When lists are compared, the id tells apart two textures that had the same address at
    // different times.
    if (!continues) batches.push_back({texture, texture ? texture->Id() : 0, blend, clip, first, 0});
    batches.back().vertexCount += count * 4;
    used += count * 4;
    // Growing can move the storage, so the span from one call must be filled before the next call.
    if (vertices.size() < used) vertices.resize(used);
    return std::span(vertices).subspan(first, count * 4);
}

bool DrawList::operator==(const DrawList& other) const {
    return batches == other.batches && std::ranges::equal(Vertices(), other.Vertices());
}

}  // namespace gp
