/*
 * Draws lists into a texture through a hidden window's renderer and reads the result back as a
 * bitmap. Draw() makes the texture the render target and keeps both until the size changes;
 * Pixels() reads the current target, so a Draw() has to come first.
 */
#include "platform/desktop/offscreen_canvas.h"

#include <optional>

#include "platform/desktop/renderer.h"

namespace gp {

// Destroyed from the bottom up: the texture goes before its renderer, and the renderer before the
// video subsystem.
struct OffscreenCanvas::Parts {
    SdlSubsystem video{SDL_INIT_VIDEO};
    std::optional<Renderer> renderer;
    SdlPtr<SDL_Texture> target;
    int width = 0;
    int height = 0;
};

OffscreenCanvas::OffscreenCanvas() {
    // SDL chooses its driver when video starts, which Parts does as it is built, so the hints come
    // first.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // Nobody reads SDL's events here, so it must not turn signals into them.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    parts = std::make_unique<Parts>();
    if (!parts->video) throw SdlError("Cannot draw off screen");
    parts->renderer.emplace("", 1, 1, SDL_WINDOW_HIDDEN);
}

OffscreenCanvas::~OffscreenCanvas() = default;

void OffscreenCanvas::Draw(const DrawList& list, Vec2 size) {
    SDL_Renderer* handle = parts->renderer->Handle();
    const int width = TruncateToInt(size.x);
    const int height = TruncateToInt(size.y);
    if (width != parts->width || height != parts->height) {
        SdlPtr<SDL_Texture> target{
            SDL_CreateTexture(handle, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_TARGET, width, height)};
        if (!target || SDL_SetRenderTarget(handle, target.get()) != 0) throw SdlError("Cannot draw at this size");
        // The old texture is freed only now that it is no longer the render target.
        parts->target = std::move(target);
        parts->width = width;
        parts->height = height;
    }
    parts->renderer->Upload(list, [](const DrawBatch&) { return true; });
    parts->renderer->Draw(list, size.y);
}

Bitmap OffscreenCanvas::Pixels() const {
    Bitmap bitmap{parts->width, parts->height};
    bitmap.rgba.resize(std::size_t{4} * bitmap.width * bitmap.height);
    if (SDL_RenderReadPixels(parts->renderer->Handle(), nullptr, SDL_PIXELFORMAT_RGBA32, bitmap.rgba.data(),
                             bitmap.width * 4) != 0) {
        throw SdlError("Cannot read the picture");
    }
    return bitmap;
}

}  // namespace gp
