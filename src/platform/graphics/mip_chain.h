#pragma once

#include <vector>

#include "platform/graphics/texture.h"

namespace gp {

/// A picture made ready for smooth drawing at any size.
struct MipChain {
    /// The picture, then copies of half the size each, rounded up. Clear texels beside visible ones have taken
    /// their colour, so that filtering gives edges no dark fringe.
    std::vector<Bitmap> levels;
    bool opaque = false;
};

/// Too large to be made ready within a frame.
inline bool IsLarge(const Texture& texture) {
    return texture.Width() * texture.Height() > 512 * 512;
}

/// Without `reductions` the chain ends after the picture itself.
MipChain MakeMipChain(Bitmap bitmap, bool reductions = true);

}  // namespace gp
