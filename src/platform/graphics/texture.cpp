/*
 * Gives each texture its id and derives two things from its pixels on demand: a cached alpha plane
 * for HasAlphaAbove() and a white copy for outlines. The alpha plane comes from the decoder
 * directly, or from a job if ReadAlphaAhead() ran first.
 */
#include "platform/graphics/texture.h"

#include <algorithm>
#include <atomic>

#include "platform/base/job_queue.h"

namespace gp {
namespace {

// Incremented before use, so the first id is 1, and 0 stays free for batches without a texture.
std::atomic<std::uint64_t> lastId = 0;

/// Empty when there are no pixels of the expected size.
std::vector<std::uint8_t> AlphaOf(const std::optional<Bitmap>& bitmap, int width, int height) {
    if (!bitmap || bitmap->width != width || bitmap->height != height) return {};
    std::vector<std::uint8_t> alpha(bitmap->rgba.size() / 4);
    for (std::size_t index = 0; index < alpha.size(); ++index) alpha[index] = bitmap->rgba[index * 4 + 3];
    return alpha;
}

}  // namespace

Texture::Texture(std::string textureName, int textureWidth, int textureHeight, Decoder pixelSource)
    : name(std::move(textureName)),
      width(textureWidth),
      height(textureHeight),
      id(++lastId),
      decoder(std::move(pixelSource)) {}

std::optional<bool> Texture::HasAlphaAbove(int left, int bottom, int right, int top, float threshold) {
    // An empty result is stored as well, so a failed decoding is not tried again here.
    if (!alpha) alpha = awaitAlpha ? awaitAlpha() : AlphaOf(decoder(), width, height);
    if (alpha->empty()) return std::nullopt;
    const auto column = [&](int x) { return std::clamp(x, 0, width - 1); };
    // Stored rows run from the top: at a height of 4, y = 0 is row 3. So `top` gives the smaller
    // index in the loop below.
    const auto row = [&](int y) { return static_cast<std::size_t>(height - 1 - std::clamp(y, 0, height - 1)); };
    for (std::size_t y = row(top); y <= row(bottom); ++y) {
        std::uint8_t most = 0;
        for (int x = column(left); x <= column(right); ++x) most = std::max(most, (*alpha)[y * width + x]);
        if (static_cast<float>(most) / 255 > threshold) return true;
    }
    return false;
}

void Texture::ReadAlphaAhead(JobQueue& jobs) {
    if (alpha || awaitAlpha) return;
    // The job takes copies instead of `this`, so it does not depend on the texture staying alive.
    auto result =
        jobs.Add([source = decoder, width = width, height = height] { return AlphaOf(source(), width, height); });
    awaitAlpha = [shared = std::make_shared<decltype(result)>(std::move(result))] { return shared->get(); };
}

Texture& Texture::Silhouette() {
    if (silhouette) return *silhouette;
    silhouette = std::make_unique<Texture>(name, width, height, [source = decoder] {
        std::optional<Bitmap> bitmap = source();
        if (!bitmap) return bitmap;
        for (std::size_t index = 0; index < bitmap->rgba.size(); index += 4) std::fill_n(&bitmap->rgba[index], 3, 255);
        return bitmap;
    });
    return *silhouette;
}

}  // namespace gp
