#pragma once

#include <memory>
#include <string>

#include "platform/base/math.h"
#include "platform/graphics/texture.h"

namespace gp {

/// A picture: a region of a texture. An empty sprite tests false.
struct Sprite {
    std::shared_ptr<Texture> texture;
    /// In texels from the texture's lower-left corner.
    Box region;

    static Sprite Whole(std::shared_ptr<Texture> texture) {
        if (!texture) return {};
        const Vec2 size{texture->Width(), texture->Height()};
        return {std::move(texture), {Vec2{0}, size}};
    }

    explicit operator bool() const { return texture != nullptr; }
    std::string Name() const { return texture ? texture->Name() : std::string{}; }
    Vec2 Size() const { return region.Size(); }
    bool operator==(const Sprite&) const = default;
};

}  // namespace gp
