#include "platform/desktop/texture_copy.h"

#include "platform/base/log.h"
#include "platform/base/memory.h"

namespace gp {
namespace {

constexpr int kBandTexels = 256 << 10;
/// Filtering blends two texels a side, so beyond two texels to a pixel it would skip some and sparkle.
constexpr float kMaxTexelsPerPixel = 2.05f;

void SwapRedAndBlue(Bitmap& bitmap) {
    std::uint8_t* const end = bitmap.rgba.data() + bitmap.rgba.size();
    for (std::uint8_t* texel = bitmap.rgba.data(); texel != end; texel += 4) std::swap(texel[0], texel[2]);
}

/// Its texture is null when the graphics card refuses it.
TextureCopy::Band MakeBand(SDL_Renderer* renderer, const Bitmap& bitmap, int top) {
    TextureCopy::Band band{.top = top, .bottom = std::min(top + kBandTexels / bitmap.width + 1, bitmap.height)};
    band.firstRow = std::max(top - 1, 0);
    band.rowCount = std::min(band.bottom + 1, bitmap.height) - band.firstRow;
    band.texture.reset(
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_BGRA32, SDL_TEXTUREACCESS_STATIC, bitmap.width, band.rowCount));
    const int pitch = bitmap.width * 4;
    const std::uint8_t* rows = bitmap.rgba.data() + static_cast<std::size_t>(band.firstRow) * pitch;
    if (band.texture && SDL_UpdateTexture(band.texture.get(), nullptr, rows, pitch) != 0) band.texture = nullptr;
    return band;
}

}  // namespace

MipChain DecodeForUpload(const Texture::Decoder& decoder, bool reductions) {
    MipChain chain;
    Guarded([&] {
        auto bitmap = decoder();
        if (!bitmap || bitmap->rgba.empty()) return;
        SwapRedAndBlue(*bitmap);
        chain = MakeMipChain(std::move(*bitmap), reductions);
    });
    return chain;
}

void TextureCopy::RequireSizesFor(std::span<const Vertex> quads) {
    for (; !reductions && IsUploaded() && !quads.empty(); quads = quads.subspan(4)) {
        if (TexelsPerPixel(quads) > kMaxTexelsPerPixel) RequireReductions();
    }
}

void TextureCopy::RequireReductions() {
    reductions = true;
    received = false;
}

void TextureCopy::Receive(MipChain decoded) {
    chain = std::move(decoded);
    received = true;
    if (chain.levels.empty()) return;
    size = {chain.levels[0].width, chain.levels[0].height};
    // In a second round the full size has been dealt with already.
    if (nextLevel > 0) chain.levels[0] = {};
}

void TextureCopy::UploadBand(SDL_Renderer* renderer) {
    Bitmap& bitmap = chain.levels[nextLevel];
    bandsSoFar.push_back(MakeBand(renderer, bitmap, bandsSoFar.empty() ? 0 : bandsSoFar.back().bottom));
    // A level that is too large for the graphics card is left out, and a smaller one serves.
    if (bandsSoFar.back().texture) {
        if (const int bottom = bandsSoFar.back().bottom; bottom < bitmap.height) {
            // The next band begins with the last row of this one.
            return DiscardMemory(std::span{bitmap.rgba}.first(std::size_t{4} * bitmap.width * (bottom - 1)));
        }
        const auto reduction = static_cast<float>(1 << nextLevel);
        levels.push_back({std::move(bandsSoFar), reduction, size / (Vec2{bitmap.width, bitmap.height} * reduction)});
    } else if (!reductions) {
        RequireReductions();
    }
    bandsSoFar.clear();
    bitmap = {};
    ++nextLevel;
}

float TextureCopy::TexelsPerPixel(std::span<const Vertex> quad) const {
    const auto along = [&](const Vertex& to) {
        return glm::length((to.uv - quad[0].uv) * size) / glm::length(to.position - quad[0].position);
    };
    return std::max(along(quad[1]), along(quad[3]));
}

const TextureCopy::Level& TextureCopy::LevelFor(std::span<const Vertex> quad) const {
    const float density = TexelsPerPixel(quad);
    const Level* level = levels.data();
    while (level != &levels.back() && density > level->reduction * kMaxTexelsPerPixel) ++level;
    return *level;
}

}  // namespace gp
