/*
 * Supplies a promoted game's two pictures, from the local cache when the stored version matches
 * and otherwise by download. FetchPromoPicture decodes either source in the background and puts
 * the sprite into the game; a successful download also refreshes the cache and its version.
 */
#include "core/promo_pictures.h"

#include <fmt/core.h>

#include "core/help_functions.h"
#include "core/progress.h"
#include "platform/base/strings.h"
#include "platform/graphics/display.h"
#include "platform/resources/background_sprite.h"
#include "platform/resources/resources.h"
#include "platform/services/services.h"

namespace gp {
namespace {

// In seconds.
constexpr float kRetryDelay = 60;
// 8 MiB, or 8'388'608 bytes.
constexpr std::size_t kSizeLimit = 8 << 20;
constexpr std::string_view kCacheFolder = "data/Images";

/// The address comes from a server. Nothing when it ends in no plain file name: such a picture is not cached.
std::optional<std::string> CacheFileOf(const std::string& address) {
    constexpr std::size_t kLongestName = 200;
    const std::string name = FileStem(address);
    // Rejects names that are empty, too long, start with a dot or contain a null character.
    if (name.empty() || name.size() > kLongestName || name[0] == '.' || name.find('\0') != name.npos) return {};
    return fmt::format("{}/{}", kCacheFolder, name);
}

/// Drops a file of another version. Both pictures share one version, so once the other picture has arrived, nothing
/// would show that this one is old.
std::optional<std::string> FromCache(const CrossPromoGame& game, const std::string& file) {
    if (Prefs().GetString(keys::PictureVersion(game.PackageName)) != game.Version) {
        GetServices().data->Discard(file);
        return {};
    }
    return HelpFunctions::LoadImageFromPath(file);
}

void StoreInCache(const CrossPromoGame& game, const std::string& file, std::string_view bytes) {
    // The picture goes first: if the version were stored and the picture not, an older file would
    // pass for current.
    HelpFunctions::SaveImageToLocalStorage(file, bytes);
    Prefs().SetString(keys::PictureVersion(game.PackageName), game.Version);
    Prefs().Save();
}

}  // namespace

void RemoveAbandonedPromoPictureDrafts() {
    GetServices().data->RemoveAbandonedDrafts(kCacheFolder);
}

// Holding the game by shared_ptr keeps it alive across the waits, which the references into it
// below rely on.
Task FetchPromoPicture(std::shared_ptr<CrossPromoGame> game, PromoPicture picture) {
    const bool isGallery = picture == PromoPicture::Gallery;
    const std::string& address = isGallery ? game->GalleryCrosspromoImage : game->StartCrosspromoImage;
    Sprite& sprite = isGallery ? game->GalleryCrosspromoSprite : game->StartCrosspromoSprite;
    const std::optional<std::string> cacheFile = CacheFileOf(address);

    if (auto cached = cacheFile ? FromCache(*game, *cacheFile) : std::nullopt) {
        BackgroundSprite decoded{GetResources(), GetDisplay(), FileStem(*cacheFile), std::move(*cached)};
        while (!decoded.IsReady()) co_await NextFrame();
        // Stays empty if the cached file cannot be decoded, and the loop below then downloads the
        // picture.
        sprite = decoded.Result();
    }
    // Repeats until a picture decodes, pausing after each failure; an empty address is never
    // requested.
    while (!sprite && !address.empty()) {
        const auto download = GetServices().http->Get({.url = address, .sizeLimit = kSizeLimit});
        while (!download->done) co_await NextFrame();
        BackgroundSprite decoded{GetResources(), GetDisplay(), FileStem(address), download->body};
        while (!decoded.IsReady()) co_await NextFrame();
        sprite = decoded.Result();
        if (!sprite) {
            LogInfo(download->error.empty() ? "Not a picture: " + address : download->error);
            co_await Seconds(kRetryDelay);
        } else if (cacheFile) {
            // Only bytes that decoded reach the cache.
            StoreInCache(*game, *cacheFile, download->body);
        }
    }
}

}  // namespace gp
