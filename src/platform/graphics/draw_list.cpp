#include "platform/graphics/draw_list.h"

namespace gp {

void DrawList::Clear() {
    vertices.clear();
    batches.clear();
}

std::span<Vertex> DrawList::AddQuads(std::size_t count, Texture* texture, Blend blend, const Box& clip) {
    if (count == 0) return {};
    const std::size_t first = vertices.size();
    const bool continues = !batches.empty() && batches.back().texture == texture && batches.back().blend == blend &&
                           batches.back().clip == clip;
    if (!continues) batches.push_back({texture, texture ? texture->Id() : 0, blend, clip, first, 0});
    batches.back().vertexCount += count * 4;
    vertices.resize(first + count * 4);
    return std::span(vertices).subspan(first);
}

}  // namespace gp
