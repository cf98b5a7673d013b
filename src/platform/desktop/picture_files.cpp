#include "platform/desktop/picture_files.h"

#include <SDL_image.h>

#include "platform/base/memory.h"
#include "platform/desktop/sdl.h"
#include "platform/resources/picture_size.h"

namespace gp {
namespace {

/// Goes strip by strip and uses the surface up, so that a backdrop is never in memory twice.
std::optional<Bitmap> TakePixels(SDL_Surface& surface) {
    constexpr int kStripBytes = 1 << 20;
    const std::size_t rowBytes = std::size_t{4} * surface.w;
    Bitmap bitmap{surface.w, 0};
    bitmap.rgba.reserve(rowBytes * surface.h);
    SDL_SetSurfaceBlendMode(&surface, SDL_BLENDMODE_NONE);
    while (bitmap.height < surface.h) {
        DiscardMemory({static_cast<std::uint8_t*>(surface.pixels), std::size_t(surface.pitch) * bitmap.height});
        const int rows = std::min(kStripBytes / surface.pitch + 1, surface.h - bitmap.height);
        const SDL_Rect strip{0, bitmap.height, surface.w, rows};
        bitmap.height += rows;
        bitmap.rgba.resize(rowBytes * bitmap.height);
        SDL_Rect place = strip;
        if (SDL_BlitSurface(&surface, &strip, SurfaceOver(bitmap).get(), &place) != 0) return std::nullopt;
    }
    return bitmap;
}

}  // namespace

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
    return decoded ? TakePixels(*decoded) : std::nullopt;
}

void WritePng(Bitmap bitmap, const std::string& file) {
    if (IMG_SavePNG(SurfaceOver(bitmap).get(), file.c_str()) != 0) throw SdlError("Cannot write " + file);
}

}  // namespace gp
