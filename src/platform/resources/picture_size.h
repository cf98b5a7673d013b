#pragma once

#include <optional>
#include <string_view>

namespace gp {

struct PictureSize {
    int width;
    int height;
};

/// Reads the header of a PNG or JPEG file. Nothing when it is broken or promises more pixels than is sensible.
std::optional<PictureSize> ReadPictureSize(std::string_view bytes);

}  // namespace gp
