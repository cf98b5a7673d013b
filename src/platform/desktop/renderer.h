#pragma once

#include <future>
#include <span>
#include <vector>

#include "platform/desktop/decode_queue.h"
#include "platform/desktop/sdl.h"
#include "platform/graphics/draw_list.h"

namespace gp {

/// A window and the means to draw lists into it. It must outlive every texture that it has drawn or prepared.
class Renderer {
public:
    /// Needs the video subsystem. Throws SdlError.
    Renderer(const std::string& title, int width, int height, Uint32 windowFlags);

    SDL_Window* Window() const { return window.get(); }
    SDL_Renderer* Handle() const { return renderer.get(); }

    /// Starts decoding in the background, unless that has been done. True once Upload() will not have to wait.
    bool Decode(Texture& texture);
    /// Hands the pixels to the graphics card and lets go of them, unless that has been done.
    void Upload(Texture& texture);
    static bool IsUploaded(const Texture& texture);

    /// Draws the list over black on the current target, which is `height` pixels high.
    void Draw(const DrawList& list, float height);

private:
    struct Level;
    struct Copy;

    static Copy& CopyOf(Texture& texture);
    void UploadMissing(const DrawList& list);
    void DrawTextured(std::span<const Vertex> quads, const Copy& copy, Blend blend, float height);
    void Send(std::span<const Vertex> quads, const Level& level, SDL_BlendMode mode, float height);

    SdlPtr<SDL_Window> window;
    SdlPtr<SDL_Renderer> renderer;
    DecodeQueue decoding;
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
};

}  // namespace gp
