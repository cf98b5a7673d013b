#pragma once

#include <functional>
#include <span>
#include <vector>

#include "platform/base/job_queue.h"
#include "platform/desktop/sdl.h"
#include "platform/desktop/texture_copy.h"

namespace gp {

inline std::span<const Vertex> QuadsOf(const DrawList& list, const DrawBatch& batch) {
    return list.Vertices().subspan(batch.firstVertex, batch.vertexCount);
}

/// A window and the means to draw lists into it. It must outlive every texture that it has drawn or prepared.
class Renderer {
public:
    /// Needs the video subsystem. Throws SdlError.
    Renderer(const std::string& title, int width, int height, Uint32 windowFlags);

    SDL_Window* Window() const { return window.get(); }
    SDL_Renderer* Handle() const { return renderer.get(); }

    /// Starts decoding in the background, unless that has been done. True once uploading will not have to wait.
    bool Decode(Texture& texture);
    /// Hands the next part of the pixels to the graphics card, if any is left.
    void UploadPart(Texture& texture);
    static bool IsUploaded(const Texture& texture);
    /// At least in one size.
    static bool IsDrawable(const Texture& texture);
    /// Frees the graphics card's copy, unless the last picture was drawn with it.
    void EvictIfUnseen(Texture& texture) const;
    /// Uploads at once whatever the batches of the list that are `needed` still lack.
    void Upload(const DrawList& list, const std::function<bool(const DrawBatch&)>& needed);

    /// Draws the list over black on the current target, which is `height` pixels high. Pictures that are not
    /// drawable are left out.
    void Draw(const DrawList& list, float height);

    /// A driver compiles a shader the first time that it meets each way of drawing, which may take several frames'
    /// time. Each call makes it meet one more, until all are known. Leaves a speck for the next Draw() to clear.
    void WarmUpNextShader();

private:
    void DrawTextured(std::span<const Vertex> quads, const TextureCopy& copy, Blend blend, float height);
    void Send(std::span<const Vertex> quads, const TextureCopy::Level& level, SDL_BlendMode mode, float height);
    void SendInBands(std::span<const SDL_Vertex> quad, std::span<const TextureCopy::Band> bands, SDL_BlendMode mode);
    void SendTriangles(SDL_Texture* texture, SDL_BlendMode mode, std::span<const SDL_Vertex> corners,
                       std::span<const int> order);

    SdlPtr<SDL_Window> window;
    SdlPtr<SDL_Renderer> renderer;
    /// More workers would only decode faster than the pixels can be uploaded.
    JobQueue decoding{std::clamp(std::thread::hardware_concurrency() / 2, 1u, 3u)};
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
    std::uint64_t picturesDrawn = 0;
    std::size_t shadersWarmed = 0;
};

}  // namespace gp
