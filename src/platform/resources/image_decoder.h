#pragma once

#include <optional>
#include <string_view>

#include "platform/graphics/texture.h"

namespace gp {

/// Turns a PNG or JPEG file into pixels; nothing when it is broken. Safe to call from any thread.
using ImageDecoder = std::optional<Bitmap> (*)(std::string_view bytes);

}  // namespace gp
