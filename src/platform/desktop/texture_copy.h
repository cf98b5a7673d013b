#pragma once

#include <future>
#include <span>
#include <vector>

#include "platform/desktop/sdl.h"
#include "platform/graphics/draw_list.h"
#include "platform/graphics/mip_chain.h"

namespace gp {

/// Runs a decoder, on any thread. The chain has no levels when the picture is broken. Its texels have blue first, like
/// the screen's, which lets software OpenGL draw them twice as fast.
MipChain DecodeForUpload(const Texture::Decoder& decoder, bool reductions);

/// A picture on the graphics card, at each size of its mip chain. Large sizes are cut into bands, because a driver
/// that is handed a whole background at once holds up the frame.
class TextureCopy final : public DeviceTexture {
public:
    struct Band {
        SdlPtr<SDL_Texture> texture;
        /// The rows that it draws, from `top` up to but not including `bottom`.
        int top = 0;
        int bottom = 0;
        /// The rows that it holds: one more at each cut, so that filtering leaves no seam.
        int firstRow = 0;
        int rowCount = 0;
    };
    struct Level {
        std::vector<Band> bands;
        /// How many texels of the full picture go to one of its own, along a side.
        float reduction = 1;
        /// The share of it that the picture covers: halving rounds odd sizes up.
        Vec2 coverage{1};
    };

    /// A backdrop is seldom drawn much reduced, so it starts without the smaller sizes and their memory.
    explicit TextureCopy(const Texture& texture) : reductions(texture.Width() * texture.Height() <= 1024 * 1024) {}

    bool WantsReductions() const { return reductions; }
    /// Asks for another round of decoding and uploading, if these quads need a size that it lacks.
    void RequireSizesFor(std::span<const Vertex> quads);
    /// Takes the decoded pixels, for UploadBand() to hand on.
    void Receive(MipChain decoded);
    bool HasReceived() const { return received; }
    /// Hands over the next band, and lets go of pixels that are no longer needed.
    void UploadBand(SDL_Renderer* renderer);
    bool IsUploaded() const { return received && nextLevel >= chain.levels.size(); }

    /// The graphics card took none of the pixels.
    bool WasRefused() const { return levels.empty() && !chain.levels.empty(); }
    bool IsOpaque() const { return chain.opaque; }
    /// Largest first; none when the picture is broken.
    std::span<const Level> Levels() const { return levels; }
    const Level& LevelFor(std::span<const Vertex> quad) const;

    std::future<MipChain> decoding;
    /// The renderer's count of pictures when this was last part of one.
    std::uint64_t lastDrawn = 0;

private:
    float TexelsPerPixel(std::span<const Vertex> quad) const;
    void RequireReductions();

    bool reductions;
    MipChain chain;
    bool received = false;
    Vec2 size{0};
    std::size_t nextLevel = 0;
    std::vector<Band> bandsSoFar;
    std::vector<Level> levels;
};

}  // namespace gp
