#include "platform/resources/picture_size.h"

#include <cstdint>

namespace gp {
namespace {

constexpr std::uint64_t kMaxSide = 16384;
constexpr std::uint64_t kMaxPixels = 8192 * 8192;

/// Bytes past the end read as zero.
std::uint64_t BigEndian(std::string_view bytes, std::size_t at, std::size_t count) {
    std::uint64_t value = 0;
    for (std::size_t i = at; i < at + count; ++i) {
        value = value << 8 | (i < bytes.size() ? static_cast<std::uint8_t>(bytes[i]) : 0);
    }
    return value;
}

std::optional<PictureSize> IfSensible(std::uint64_t width, std::uint64_t height) {
    if (width == 0 || height == 0 || width > kMaxSide || height > kMaxSide || width * height > kMaxPixels) {
        return std::nullopt;
    }
    return PictureSize{static_cast<int>(width), static_cast<int>(height)};
}

/// The three that are left out of the range mark tables and extensions.
bool IsFrameMarker(std::uint64_t marker) {
    return marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8 && marker != 0xcc;
}

/// A JPEG file is a row of segments: 0xff, a marker, a length. The frame segment holds the size.
std::optional<PictureSize> JpegSize(std::string_view bytes) {
    for (std::size_t at = 2; BigEndian(bytes, at, 1) == 0xff;) {
        const auto marker = BigEndian(bytes, at + 1, 1);
        if (IsFrameMarker(marker)) return IfSensible(BigEndian(bytes, at + 7, 2), BigEndian(bytes, at + 5, 2));
        const bool isPadding = marker == 0xff;
        at += isPadding ? 1 : 2 + BigEndian(bytes, at + 2, 2);
    }
    return std::nullopt;
}

}  // namespace

std::optional<PictureSize> ReadPictureSize(std::string_view bytes) {
    // A PNG file opens with a chunk that holds the width and the height.
    if (bytes.starts_with("\x89PNG\r\n\x1a\n")) return IfSensible(BigEndian(bytes, 16, 4), BigEndian(bytes, 20, 4));
    if (bytes.starts_with("\xff\xd8")) return JpegSize(bytes);
    return std::nullopt;
}

}  // namespace gp
