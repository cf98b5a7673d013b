#pragma once

#include <string>

#include "platform/graphics/sprite.h"

namespace gp {

enum class PromoPicture { Gallery, Start };

/// One promoted game of the remote list.
struct CrossPromoGame {
    const Sprite& SpriteOf(PromoPicture picture) const {
        return picture == PromoPicture::Gallery ? GalleryCrosspromoSprite : StartCrosspromoSprite;
    }

    std::string PackageName;
    /// The localization key of its title.
    std::string NameKey;
    /// Addresses; empty when the game has no such picture.
    std::string StartCrosspromoImage;
    std::string GalleryCrosspromoImage;
    std::string IosLink;
    std::string MacosLink;
    std::string HuaweiLink;
    std::string WinstoreLink;
    std::string XboxLink;
    /// Of the two pictures; a new one makes the cache fetch them again.
    std::string Version;
    /// Empty until they have arrived.
    Sprite StartCrosspromoSprite;
    Sprite GalleryCrosspromoSprite;
};

}  // namespace gp
