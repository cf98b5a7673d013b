#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/graphics/texture.h"

namespace gp {

/// The desktop's ImageDecoder.
std::optional<Bitmap> DecodeImage(std::string_view bytes);

/// Throws std::runtime_error when the file cannot be written.
void WritePng(Bitmap bitmap, const std::string& file);

}  // namespace gp
