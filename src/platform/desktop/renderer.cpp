/*
 * Draws batches of quads with SDL and brings their pictures to the graphics card. Each texture
 * carries a TextureCopy as its device: Decode() starts a background job for it, UploadPart()
 * collects the result and uploads a band at a time, and Draw() leaves out textures that have no
 * level yet. Drawing runs from DrawTextured(), which picks a level for each run of quads, to
 * Send(), which converts the vertices for SDL and cuts quads up where a level consists of several
 * bands.
 */
#include "platform/desktop/renderer.h"

#include <fmt/core.h>
#include <array>

#include "platform/base/log.h"

namespace gp {

namespace {

// Blending is turned off only if nothing can shine through: a single vertex with an alpha of 254
// keeps it on for the whole span.
SDL_BlendMode BlendMode(std::span<const Vertex> quads, Blend blend, bool opaqueTexture) {
    if (blend == Blend::Additive) return SDL_BLENDMODE_ADD;
    const bool opaque = opaqueTexture && std::all_of(quads.begin(), quads.end(),
                                                     [](const Vertex& vertex) { return vertex.color.a == 255; });
    return opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
}

// Rounds the edges rather than the size, so that clips which share an edge neither overlap nor
// leave a gap. At a height of 100, a clip from y 10.4 to 50.6 gets its top at 49 and its bottom at
// 90, so 41 rows. The clamp keeps huge bounds within the range of an int.
SDL_Rect ClipRect(const Box& clip, float height) {
    const auto pixel = [](float value) { return FloorToInt(Clamp(value, 0, 1 << 16) + 0.5f); };
    const int left = pixel(clip.min.x);
    const int top = pixel(height - clip.max.y);
    return {left, top, pixel(clip.max.x) - left, pixel(height - clip.min.y) - top};
}

TextureCopy& CopyOf(Texture& texture) {
    if (!texture.device) texture.device = std::make_unique<TextureCopy>(texture);
    return static_cast<TextureCopy&>(*texture.device);
}

/// The point of an edge at which the texture's vertical coordinate is `v`.
SDL_Vertex PointAt(SDL_Vertex from, SDL_Vertex to, float v) {
    // Always from the same end, so that rounding cannot tilt a cut that should be level.
    if (from.tex_coord.y > to.tex_coord.y) std::swap(from, to);
    // Slice() asks only for cuts strictly between the two ends, so the divisor is never 0.
    const float share = (v - from.tex_coord.y) / (to.tex_coord.y - from.tex_coord.y);
    const auto mix = [share](float a, float b) { return a + (b - a) * share; };
    const auto shade = [&](Uint8 SDL_Color::*channel) {
        return static_cast<Uint8>(mix(from.color.*channel, to.color.*channel) + 0.5f);
    };
    return {{mix(from.position.x, to.position.x), mix(from.position.y, to.position.y)},
            {shade(&SDL_Color::r), shade(&SDL_Color::g), shade(&SDL_Color::b), shade(&SDL_Color::a)},
            {Clamp(mix(from.tex_coord.x, to.tex_coord.x), 0, 1), v}};
}

/// Each of a quad's four edges gives a slice two corners at most.
using SliceCorners = std::array<SDL_Vertex, 8>;
// Triangles that all start at corner 0. A convex outline of n corners takes the first 3 * (n - 2)
// entries: 6 for four corners, 18 for eight.
constexpr int kFan[] = {0, 1, 2, 0, 2, 3, 0, 3, 4, 0, 4, 5, 0, 5, 6, 0, 6, 7};

/// The part of a quad whose vertical texture coordinate lies from `low` to `high`, in order round its edge.
std::span<SDL_Vertex> Slice(std::span<const SDL_Vertex> quad, float low, float high, SliceCorners& corners) {
    std::size_t count = 0;
    for (std::size_t index = 0; index < 4; ++index) {
        const SDL_Vertex& from = quad[index];
        const SDL_Vertex& to = quad[(index + 1) % 4];
        const float start = from.tex_coord.y;
        const float end = to.tex_coord.y;
        // Each edge adds only its starting corner, since its end is the start of the next. A quad
        // with v of 0, 0, 1, 1 cut from 0.25 to 0.5 keeps no corner of its own and gets two cuts
        // on each of its two upright edges.
        if (low <= start && start <= high) corners[count++] = from;
        // Cuts are added in the order in which the edge meets them; otherwise the outline would
        // cross itself and the fan would not fill it.
        for (const float cut : start < end ? std::array{low, high} : std::array{high, low}) {
            // A cut exactly through a corner is left out here, because the line above has added
            // that corner already.
            if (std::min(start, end) < cut && cut < std::max(start, end)) corners[count++] = PointAt(from, to, cut);
        }
    }
    return std::span{corners}.first(count);
}

}  // namespace

Renderer::Renderer(const std::string& title, int width, int height, Uint32 windowFlags) {
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    // Nothing needs a depth buffer, and software OpenGL takes its fast path for flat pictures only without one.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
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

bool Renderer::IsUploaded(const Texture& texture) {
    return texture.device && static_cast<const TextureCopy&>(*texture.device).IsUploaded();
}

bool Renderer::IsDrawable(const Texture& texture) {
    return texture.device && !static_cast<const TextureCopy&>(*texture.device).Levels().empty();
}

bool Renderer::Decode(Texture& texture) {
    TextureCopy& copy = CopyOf(texture);
    // Receiving empties the future, so without this check a picture that has arrived would be
    // decoded again.
    if (copy.HasReceived()) return true;
    if (!copy.decoding.valid()) {
        copy.decoding = decoding.Add(std::bind_front(DecodeForUpload, texture.PixelSource(), copy.WantsReductions()));
    }
    // A wait of zero only asks and never blocks.
    return copy.decoding.wait_for(std::chrono::seconds{0}) == std::future_status::ready;
}

void Renderer::UploadPart(Texture& texture) {
    TextureCopy& copy = CopyOf(texture);
    if (!copy.HasReceived()) {
        // Waits for a job that is still running. If Decode() was never called, the decoding
        // happens right here on the calling thread.
        copy.Receive(copy.decoding.valid() ? copy.decoding.get()
                                           : DecodeForUpload(texture.PixelSource(), copy.WantsReductions()));
    }
    if (copy.IsUploaded()) return;
    copy.UploadBand(Handle());
    if (copy.IsUploaded() && copy.WasRefused()) {
        LogError(fmt::format("The picture {} cannot be drawn: {}", texture.Name(), SDL_GetError()));
    }
}

void Renderer::EvictIfUnseen(Texture& texture) const {
    // Draw() stamps the textures it uses with its count. After the seventh picture, a texture
    // stamped 6 loses its copy.
    if (texture.device && CopyOf(texture).lastDrawn != picturesDrawn) texture.device = nullptr;
}

void Renderer::Upload(const DrawList& list, const std::function<bool(const DrawBatch&)>& needed) {
    const auto isMissing = [&](const DrawBatch& batch) {
        if (!batch.texture) return false;
        // Comes before the check for a finished upload, and so also applies to batches that
        // `needed` turns down.
        CopyOf(*batch.texture).RequireSizesFor(QuadsOf(list, batch));
        return !IsUploaded(*batch.texture) && needed(batch);
    };
    // Pictures decode side by side, except that a tiny one would only wait behind the others.
    constexpr int kTinyArea = 128 * 128;
    // This pass only starts jobs; the next waits for them in list order. Merged into one, the
    // loops would decode one picture after another.
    for (const DrawBatch& batch : list.Batches()) {
        if (isMissing(batch) && batch.texture->Width() * batch.texture->Height() > kTinyArea) Decode(*batch.texture);
    }
    for (const DrawBatch& batch : list.Batches()) {
        while (isMissing(batch)) UploadPart(*batch.texture);
    }
}

void Renderer::Draw(const DrawList& list, float height) {
    SDL_RenderSetClipRect(Handle(), nullptr);
    SDL_SetRenderDrawColor(Handle(), 0, 0, 0, 255);
    SDL_RenderClear(Handle());
    // Counted before the batches are stamped, so that the stamps match until the next picture
    // begins.
    ++picturesDrawn;
    for (const DrawBatch& batch : list.Batches()) {
        const SDL_Rect clip = ClipRect(batch.clip, height);
        // Skips the stamp as well, so a texture that appears only under empty clips counts as
        // unseen.
        if (SDL_RectEmpty(&clip)) continue;
        SDL_RenderSetClipRect(Handle(), &clip);
        const auto quads = QuadsOf(list, batch);
        if (batch.texture) {
            TextureCopy& copy = CopyOf(*batch.texture);
            copy.lastDrawn = picturesDrawn;
            DrawTextured(quads, copy, batch.blend, height);
        } else {
            // A level without bands makes Send() draw plain colour, where the alpha of the
            // vertices alone decides about blending.
            Send(quads, {}, BlendMode(quads, batch.blend, true), height);
        }
    }
}

void Renderer::WarmUpNextShader() {
    constexpr SDL_BlendMode kModes[] = {SDL_BLENDMODE_BLEND, SDL_BLENDMODE_NONE, SDL_BLENDMODE_ADD};
    // Software OpenGL tells sides that are powers of two from those that are not. Size 0 is plain colour.
    constexpr SDL_Point kSizes[] = {{3, 3}, {4, 3}, {4, 4}, {3, 4}, {0, 0}};
    constexpr SDL_Vertex kSpeck[] = {{{0, 0}}, {{2, 0}}, {{0, 2}}};
    if (shadersWarmed == std::size(kModes) * std::size(kSizes)) return;
    // Goes through all modes for one size before the next: with 4 combinations done, 4 / 3 picks
    // the size {4, 3} and 4 % 3 picks no blending. After 15 calls nothing is left.
    const SDL_Point size = kSizes[shadersWarmed / std::size(kModes)];
    const SDL_BlendMode mode = kModes[shadersWarmed++ % std::size(kModes)];
    const SdlPtr<SDL_Texture> texture{
        size.x ? SDL_CreateTexture(Handle(), SDL_PIXELFORMAT_BGRA32, SDL_TEXTUREACCESS_STATIC, size.x, size.y)
               : nullptr};
    SendTriangles(texture.get(), mode, kSpeck, std::span{kFan}.first(3));
}

void Renderer::DrawTextured(std::span<const Vertex> quads, const TextureCopy& copy, Blend blend, float height) {
    if (copy.Levels().empty()) return;
    const SDL_BlendMode mode = BlendMode(quads, blend, copy.IsOpaque());
    // A swarm of particles in mixed sizes would fall apart into as many calls.
    constexpr std::size_t kSwarmVertices = 4 * 128;
    // More than 128 quads all take the first level and go out in a single call.
    if (quads.size() > kSwarmVertices) return Send(quads, copy.Levels().front(), mode, height);

    while (!quads.empty()) {
        // Only neighbours share a call, which keeps the order of drawing: quads with levels A, A,
        // B, A take three calls.
        const TextureCopy::Level& level = copy.LevelFor(quads);
        std::size_t count = 4;
        while (count < quads.size() && &copy.LevelFor(quads.subspan(count)) == &level) count += 4;
        Send(quads.first(count), level, mode, height);
        quads = quads.subspan(count);
    }
}

void Renderer::Send(std::span<const Vertex> quads, const TextureCopy::Level& level, SDL_BlendMode mode, float height) {
    const std::size_t indexCount = quads.size() / 4 * 6;
    // The indices are the same for any quads, so they are kept and only ever extended. The third
    // quad starts at 12 / 6 * 4 = 8 and adds 8, 9, 10, 8, 10, 11.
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

    // The buffer may still be longer from an earlier, larger call.
    const auto corners = std::span{vertices}.first(quads.size());
    if (level.bands.size() > 1) {
        // Each band is a texture of its own, so quads go one by one and finish all their bands
        // before the next quad covers them.
        for (std::size_t first = 0; first < corners.size(); first += 4)
            SendInBands(corners.subspan(first, 4), level.bands, mode);
    } else {
        SendTriangles(level.bands.empty() ? nullptr : level.bands[0].texture.get(), mode, corners,
                      std::span{indices}.first(indexCount));
    }
}

void Renderer::SendInBands(std::span<const SDL_Vertex> quad, std::span<const TextureCopy::Band> bands,
                           SDL_BlendMode mode) {
    const auto rows = static_cast<float>(bands.back().bottom);
    SliceCorners corners;
    for (const TextureCopy::Band& band : bands) {
        const std::span<SDL_Vertex> slice = Slice(quad, band.top / rows, band.bottom / rows, corners);
        // Fewer than three corners means that the quad misses this band or merely touches its
        // border.
        if (slice.size() < 3) continue;
        for (SDL_Vertex& corner : slice) {
            // Turns a coordinate over the whole picture into one within the band. With 3000 rows,
            // 0.5 is row 1500; in a band of 1000 rows whose first is 1000, that becomes 0.5 again.
            corner.tex_coord.y = Clamp((corner.tex_coord.y * rows - band.firstRow) / band.rowCount, 0, 1);
        }
        SendTriangles(band.texture.get(), mode, slice, std::span{kFan}.first(3 * (slice.size() - 2)));
    }
}

void Renderer::SendTriangles(SDL_Texture* texture, SDL_BlendMode mode, std::span<const SDL_Vertex> corners,
                             std::span<const int> order) {
    // SDL takes the blend mode from the texture if there is one, and from the renderer's draw
    // state otherwise.
    if (texture) {
        SDL_SetTextureBlendMode(texture, mode);
    } else {
        SDL_SetRenderDrawBlendMode(Handle(), mode);
    }
    SDL_RenderGeometry(Handle(), texture, corners.data(), static_cast<int>(corners.size()), order.data(),
                       static_cast<int>(order.size()));
}

}  // namespace gp
