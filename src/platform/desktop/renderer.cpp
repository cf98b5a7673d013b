#include "platform/desktop/renderer.h"

#include <fmt/core.h>

#include "platform/base/log.h"

namespace gp {

struct Renderer::Level {
    SdlPtr<SDL_Texture> texture;
    /// How many texels of the full picture go to one of its own, along a side.
    float reduction = 1;
    /// The share of it that the picture covers: halving rounds odd sizes up.
    Vec2 coverage{1};
};

struct Renderer::Copy final : DeviceTexture {
    /// Filtering blends two texels a side, so beyond two texels to a pixel it would skip some and sparkle.
    const Level& LevelFor(std::span<const Vertex> quad) const {
        constexpr float kMaxTexelsPerPixel = 2.05f;
        const auto texelsPerPixel = [&](const Vertex& to) {
            return glm::length((to.uv - quad[0].uv) * size) / glm::length(to.position - quad[0].position);
        };
        const float density = std::max(texelsPerPixel(quad[1]), texelsPerPixel(quad[3]));
        const Level* level = levels.data();
        while (level != &levels.back() && density > level->reduction * kMaxTexelsPerPixel) ++level;
        return *level;
    }

    std::future<MipChain> decoding;
    bool uploaded = false;
    /// Largest first; none when the picture is broken.
    std::vector<Level> levels;
    Vec2 size{0};
    bool opaque = false;
};

namespace {

SDL_BlendMode BlendMode(std::span<const Vertex> quads, Blend blend, bool opaqueTexture) {
    if (blend == Blend::Additive) return SDL_BLENDMODE_ADD;
    const bool opaque = opaqueTexture && std::all_of(quads.begin(), quads.end(),
                                                     [](const Vertex& vertex) { return vertex.color.a == 255; });
    return opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
}

SDL_Rect ClipRect(const Box& clip, float height) {
    const auto pixel = [](float value) { return FloorToInt(Clamp(value, 0, 1 << 16) + 0.5f); };
    const int left = pixel(clip.min.x);
    const int top = pixel(height - clip.max.y);
    return {left, top, pixel(clip.max.x) - left, pixel(height - clip.min.y) - top};
}

SdlPtr<SDL_Texture> MakeTexture(SDL_Renderer* renderer, const Bitmap& bitmap) {
    SdlPtr<SDL_Texture> texture{
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, bitmap.width, bitmap.height)};
    if (!texture || SDL_UpdateTexture(texture.get(), nullptr, bitmap.rgba.data(), bitmap.width * 4) != 0) return {};
    return texture;
}

}  // namespace

Renderer::Renderer(const std::string& title, int width, int height, Uint32 windowFlags) {
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    // Asking for OpenGL at once saves SDL from making the window twice; without it SDL draws in software.
    for (const Uint32 flags : {windowFlags | SDL_WINDOW_OPENGL, windowFlags}) {
        window.reset(
            SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags));
        if (window) break;
    }
    if (!window) throw SdlError("Cannot open a window");
    renderer.reset(SDL_CreateRenderer(window.get(), -1, 0));
    if (!renderer) throw SdlError("Cannot draw in the window");
}

Renderer::Copy& Renderer::CopyOf(Texture& texture) {
    if (!texture.device) texture.device = std::make_unique<Copy>();
    return static_cast<Copy&>(*texture.device);
}

bool Renderer::IsUploaded(const Texture& texture) {
    return texture.device && static_cast<const Copy&>(*texture.device).uploaded;
}

bool Renderer::Decode(Texture& texture) {
    Copy& copy = CopyOf(texture);
    if (copy.uploaded) return true;
    if (!copy.decoding.valid()) copy.decoding = decoding.Add(texture.PixelSource());
    return copy.decoding.wait_for(std::chrono::seconds{0}) == std::future_status::ready;
}

void Renderer::Upload(Texture& texture) {
    Copy& copy = CopyOf(texture);
    if (copy.uploaded) return;
    copy.uploaded = true;
    MipChain chain = copy.decoding.valid() ? copy.decoding.get() : DecodeQueue::Decode(texture.PixelSource());
    if (chain.levels.empty()) return;

    copy.size = {chain.levels[0].width, chain.levels[0].height};
    copy.opaque = chain.opaque;
    float reduction = 1;
    for (Bitmap& bitmap : chain.levels) {
        // A level that is too large for the graphics card is left out, and a smaller one serves.
        if (auto level = MakeTexture(Handle(), bitmap)) {
            const Vec2 coverage = copy.size / (Vec2{bitmap.width, bitmap.height} * reduction);
            copy.levels.push_back({std::move(level), reduction, coverage});
        }
        bitmap = {};
        reduction *= 2;
    }
    if (copy.levels.empty())
        LogError(fmt::format("The picture {} cannot be drawn: {}", texture.Name(), SDL_GetError()));
}

void Renderer::UploadMissing(const DrawList& list) {
    // Large pictures decode side by side; a small one would only wait behind them.
    constexpr int kLargeArea = 128 * 128;
    for (const DrawBatch& batch : list.Batches()) {
        if (batch.texture && batch.texture->Width() * batch.texture->Height() > kLargeArea) Decode(*batch.texture);
    }
    for (const DrawBatch& batch : list.Batches()) {
        if (batch.texture) Upload(*batch.texture);
    }
}

void Renderer::Draw(const DrawList& list, float height) {
    UploadMissing(list);
    SDL_RenderSetClipRect(Handle(), nullptr);
    SDL_SetRenderDrawColor(Handle(), 0, 0, 0, 255);
    SDL_RenderClear(Handle());
    for (const DrawBatch& batch : list.Batches()) {
        const SDL_Rect clip = ClipRect(batch.clip, height);
        if (SDL_RectEmpty(&clip)) continue;
        SDL_RenderSetClipRect(Handle(), &clip);
        const auto quads = list.Vertices().subspan(batch.firstVertex, batch.vertexCount);
        if (batch.texture) {
            DrawTextured(quads, CopyOf(*batch.texture), batch.blend, height);
        } else {
            Send(quads, {}, BlendMode(quads, batch.blend, true), height);
        }
    }
}

void Renderer::DrawTextured(std::span<const Vertex> quads, const Copy& copy, Blend blend, float height) {
    if (copy.levels.empty()) return;
    const SDL_BlendMode mode = BlendMode(quads, blend, copy.opaque);
    // A swarm of particles in mixed sizes would fall apart into as many calls.
    constexpr std::size_t kSwarmVertices = 4 * 128;
    if (quads.size() > kSwarmVertices) return Send(quads, copy.levels.front(), mode, height);

    while (!quads.empty()) {
        const Level& level = copy.LevelFor(quads);
        std::size_t count = 4;
        while (count < quads.size() && &copy.LevelFor(quads.subspan(count)) == &level) count += 4;
        Send(quads.first(count), level, mode, height);
        quads = quads.subspan(count);
    }
}

void Renderer::Send(std::span<const Vertex> quads, const Level& level, SDL_BlendMode mode, float height) {
    const std::size_t indexCount = quads.size() / 4 * 6;
    while (indices.size() < indexCount) {
        const int first = static_cast<int>(indices.size() / 6 * 4);
        indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    }
    if (vertices.size() < quads.size()) vertices.resize(quads.size());
    // An edge exactly through pixel centres would fall to one side in a window and to the other off screen.
    const float top = height + 1.0f / 256;
    std::transform(quads.begin(), quads.end(), vertices.begin(), [&](const Vertex& vertex) {
        // SDL counts from the top, and refuses the whole call for one texture coordinate outside [0, 1].
        const Vec2 uv = glm::clamp(Vec2{vertex.uv.x, 1 - vertex.uv.y}, 0.0f, 1.0f) * level.coverage;
        return SDL_Vertex{{vertex.position.x, top - vertex.position.y},
                          {vertex.color.r, vertex.color.g, vertex.color.b, vertex.color.a},
                          {uv.x, uv.y}};
    });

    if (level.texture) {
        SDL_SetTextureBlendMode(level.texture.get(), mode);
    } else {
        SDL_SetRenderDrawBlendMode(Handle(), mode);
    }
    SDL_RenderGeometry(Handle(), level.texture.get(), vertices.data(), static_cast<int>(quads.size()), indices.data(),
                       static_cast<int>(indexCount));
}

}  // namespace gp
