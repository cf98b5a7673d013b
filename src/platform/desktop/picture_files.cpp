#include "platform/desktop/picture_files.h"

#include <SDL_image.h>

#include "platform/desktop/sdl.h"
#include "platform/resources/picture_size.h"

namespace gp {

std::optional<Bitmap> DecodeImage(std::string_view bytes) {
    // SDL_image would start its codecs on first use, which is not safe from several threads.
    [[maybe_unused]] static const int codecs = IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    // SDL keeps an error text for each thread, and frees it only for threads of its own making.
    thread_local const struct ThreadEnd {
        ~ThreadEnd() { SDL_TLSCleanup(); }
    } threadEnd;

    // Also keeps the many other formats that SDL_image knows away from downloaded files.
    if (!ReadPictureSize(bytes)) return std::nullopt;
    SDL_RWops* file = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    const SdlPtr<SDL_Surface> decoded{bytes.starts_with("\x89PNG") ? IMG_LoadPNG_RW(file) : IMG_LoadJPG_RW(file)};
    SDL_RWclose(file);
    if (!decoded) return std::nullopt;

    Bitmap bitmap{decoded->w, decoded->h};
    bitmap.rgba.resize(std::size_t{4} * bitmap.width * bitmap.height);
    SDL_SetSurfaceBlendMode(decoded.get(), SDL_BLENDMODE_NONE);
    if (SDL_BlitSurface(decoded.get(), nullptr, SurfaceOver(bitmap).get(), nullptr) != 0) return std::nullopt;
    return bitmap;
}

void WritePng(Bitmap bitmap, const std::string& file) {
    if (IMG_SavePNG(SurfaceOver(bitmap).get(), file.c_str()) != 0) throw SdlError("Cannot write " + file);
}

}  // namespace gp
