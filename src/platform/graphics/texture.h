#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace gp {

class JobQueue;

/// Pixels in memory: 8-bit RGBA with straight alpha, top row first.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
};

/// The display's copy of a texture.
class DeviceTexture {
public:
    virtual ~DeviceTexture() = default;
};

/// A picture whose size is known at once and whose pixels are produced only when something needs them,
/// so that a run which never draws decodes next to nothing.
class Texture {
public:
    /// Produces the pixels, or logs why it cannot. May be called more than once and from any thread.
    using Decoder = std::function<std::optional<Bitmap>()>;

    Texture(std::string name, int width, int height, Decoder decoder);

    /// The file name without folder and ending.
    const std::string& Name() const { return name; }
    int Width() const { return width; }
    int Height() const { return height; }
    /// Never shared by two textures, even after one of them is gone.
    std::uint64_t Id() const { return id; }
    const Decoder& PixelSource() const { return decoder; }

    /// Whether any texel from (left, bottom) to (right, top), both included and clamped into the picture, has an
    /// alpha above `threshold`. Nothing when the pixels cannot be read.
    std::optional<bool> HasAlphaAbove(int left, int bottom, int right, int top, float threshold);
    /// Starts decoding what HasAlphaAbove() needs, which its first call would otherwise do.
    void ReadAlphaAhead(JobQueue& jobs);

    /// The same shape in plain white, for outlines.
    Texture& Silhouette();

    /// Set and read by the display alone.
    std::unique_ptr<DeviceTexture> device;

private:
    std::string name;
    int width;
    int height;
    std::uint64_t id;
    Decoder decoder;
    std::optional<std::vector<std::uint8_t>> alpha;
    std::unique_ptr<Texture> silhouette;
    std::function<std::vector<std::uint8_t>()> awaitAlpha;
};

}  // namespace gp
