/*
 * Ties SDL's C handles and subsystems to C++ lifetimes: SdlPtr releases a handle through the
 * SdlDeleter overload for its type, and SdlSubsystem pairs a start with its quit.
 */
#pragma once

#include <SDL.h>
#include <memory>
#include <stdexcept>
#include <string>

#include "platform/graphics/texture.h"

namespace gp {

struct SdlDeleter {
    void operator()(SDL_AudioStream* stream) const { SDL_FreeAudioStream(stream); }
    void operator()(SDL_GameController* gamepad) const { SDL_GameControllerClose(gamepad); }
    void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
    // A texture must go before its renderer, since SDL_DestroyRenderer frees the renderer's
    // textures too.
    void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
    void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
};

template <class T>
using SdlPtr = std::unique_ptr<T, SdlDeleter>;

/// What went wrong, followed by SDL's reason.
class SdlError : public std::runtime_error {
public:
    // Reads SDL's message on construction, so build it before another SDL call can replace that
    // message.
    explicit SdlError(const std::string& what) : std::runtime_error(what + ": " + SDL_GetError()) {}
};

/// Keeps one of SDL's subsystems running. Tests false when it did not start.
class SdlSubsystem {
public:
    // A failed start stores 0, which makes the destructor's quit do nothing.
    explicit SdlSubsystem(Uint32 flag) : flag(SDL_InitSubSystem(flag) == 0 ? flag : 0) {}
    ~SdlSubsystem() { SDL_QuitSubSystem(flag); }
    SdlSubsystem(const SdlSubsystem&) = delete;
    SdlSubsystem& operator=(const SdlSubsystem&) = delete;

    explicit operator bool() const { return flag != 0; }

private:
    Uint32 flag;
};

/// A surface over the bitmap's own pixels.
inline SdlPtr<SDL_Surface> SurfaceOver(Bitmap& bitmap) {
    // The surface borrows the pixels, so `bitmap.rgba` must outlive it and not reallocate. Null on
    // failure.
    return SdlPtr<SDL_Surface>{SDL_CreateRGBSurfaceWithFormatFrom(bitmap.rgba.data(), bitmap.width, bitmap.height, 32,
                                                                  bitmap.width * 4, SDL_PIXELFORMAT_RGBA32)};
}

}  // namespace gp
