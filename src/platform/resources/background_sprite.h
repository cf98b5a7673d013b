#pragma once

#include <future>
#include <string>

#include "platform/graphics/sprite.h"

namespace gp {

class Display;
class Resources;

/// A picture that is not content, such as a download, on its way to the screen without holding up a frame.
class BackgroundSprite {
public:
    BackgroundSprite(const Resources& resources, Display& display, std::string name, std::string bytes);

    /// Ask each frame until it answers true. A small picture is ready at once.
    bool IsReady();
    /// Once ready; empty when the bytes do not decode.
    const Sprite& Result() const { return sprite; }

private:
    bool IsDecoded();

    const Resources& resources;
    Display& display;
    std::string name;
    std::string bytes;
    bool begun = false;
    std::future<Sprite> decoding;
    Sprite sprite;
};

}  // namespace gp
