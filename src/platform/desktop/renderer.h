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
    /// Uploads at once whatever the batches of the list that are `needed` still lack.
    void Upload(const DrawList& list, const std::function<bool(const DrawBatch&)>& needed);

    /// Draws the list over black on the current target, which is `height` pixels high. Pictures that are not
    /// drawable are left out.
    void Draw(const DrawList& list, float height);

private:
    void DrawTextured(std::span<const Vertex> quads, const TextureCopy& copy, Blend blend, float height);
    void Send(std::span<const Vertex> quads, const TextureCopy::Level& level, SDL_BlendMode mode, float height);
    void SendInBands(std::span<const SDL_Vertex> quad, std::span<const TextureCopy::Band> bands, SDL_BlendMode mode);
    void SendTriangles(SDL_Texture* texture, SDL_BlendMode mode, std::span<const SDL_Vertex> corners,
                       std::span<const int> order);

    SdlPtr<SDL_Window> window;
    SdlPtr<SDL_Renderer> renderer;
    /// Each worker may hold a whole background twice over, so more of them would cost more memory than they save time.
    JobQueue decoding{std::clamp(std::thread::hardware_concurrency() / 2, 1u, 3u)};
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
};

}  // namespace gp
