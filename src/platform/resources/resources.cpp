/*
 * Finds content by a path without its ending and caches textures and clips under that path. Reads
 * go through Layers, which asks the latest mount first and the base content last. Loading a
 * picture reads only its size; the encoded bytes go into the texture's decoder for later. Large
 * pictures also enter a queue that PrepareLargePictures works off over repeated calls, and
 * ReleaseUnused empties the caches of what only they still hold.
 */
#include "platform/resources/resources.h"

#include <fmt/core.h>
#include <algorithm>
#include <span>

#include "platform/base/job_queue.h"
#include "platform/base/log.h"
#include "platform/graphics/display.h"
#include "platform/graphics/mip_chain.h"
#include "platform/resources/picture_size.h"

namespace gp {
namespace {

using Endings = std::span<const char* const>;

// The order in these lists is the order of preference: with both "a.png" and "a.jpg" present, the
// first is loaded.
constexpr const char* kTextEndings[] = {".xml", ".json", ".txt"};
constexpr const char* kPictureEndings[] = {".png", ".jpg"};
constexpr const char* kSoundEndings[] = {".ogg", ".wav"};

/// Pixels go to the graphics card within a frame, so a picture from outside must not have too many.
constexpr int kMostUploadedPixels = 2048 * 2048;

struct File {
    // Includes the ending, so that messages name the actual file.
    std::string path;
    std::string bytes;
};

std::optional<File> ReadFirst(const Files& files, const std::string& path, Endings endings) {
    for (const char* ending : endings) {
        // Each ending is looked up through all layers before the next one, so a mounted "a.jpg"
        // does not cover an "a.png" beneath it.
        if (auto bytes = files.Read(path + ending)) return File{path + ending, std::move(*bytes)};
    }
    return std::nullopt;
}

std::string LastPart(const std::string& path) {
    // Without a slash, rfind answers npos, and adding 1 wraps to 0, which keeps the whole path.
    return path.substr(path.rfind('/') + 1);
}

void LogBroken(std::string_view kind, const std::string& path) {
    LogError(fmt::format("{}: the {} is broken", path, kind));
}

/// The texture keeps the encoded file, which is small beside its pixels and needs nothing else to stay alive.
std::shared_ptr<Texture> MakeTexture(std::string name, PictureSize size, File file, ImageDecoder decode) {
    // Copies of this lambda share one File, and it refers to nothing in Resources, so it may
    // outlive the cache.
    auto decoder = [source = std::make_shared<const File>(std::move(file)), decode] {
        auto bitmap = decode(source->bytes);
        if (!bitmap) LogBroken("picture", source->path);
        return bitmap;
    };
    return std::make_shared<Texture>(std::move(name), size.width, size.height, std::move(decoder));
}

/// The display draws a texture by shares of its size, so fewer pixels than it states only make it coarser.
std::optional<Bitmap> Reduced(std::optional<Bitmap> bitmap) {
    if (!bitmap) return bitmap;
    for (Bitmap& level : MakeMipChain(std::move(*bitmap)).levels) {
        if (level.width * level.height <= kMostUploadedPixels) return std::move(level);
    }
    return std::nullopt;
}

}  // namespace

// Only a reference to the content is kept, so it must outlive this object.
Resources::Resources(const Files& files, ImageDecoder decodeImage) : files(files), decodeImage(decodeImage) {}

// Defined here because the unique_ptr needs the complete JobQueue to delete it. Members go in
// reverse order, so the queue goes before the textures.
Resources::~Resources() = default;

const Files& Resources::Layers::LayerOf(const std::string& path) const {
    const auto top =
        std::find_if(mounted.rbegin(), mounted.rend(), [&](const auto& layer) { return layer->Exists(path); });
    // When no mount has the path, the content answers, also for a file that is nowhere.
    return top == mounted.rend() ? content : **top;
}

bool Resources::Exists(const std::string& path) const {
    const auto existsAs = [&](Endings endings) {
        return std::any_of(endings.begin(), endings.end(),
                           [&](const char* ending) { return files.Exists(path + ending); });
    };
    return existsAs(kTextEndings) || existsAs(kPictureEndings) || existsAs(kSoundEndings);
}

std::optional<std::string> Resources::LoadText(const std::string& path) const {
    auto file = ReadFirst(files, path, kTextEndings);
    if (!file) return std::nullopt;
    // Returning a member would copy it without the explicit move.
    return std::move(file->bytes);
}

Sprite Resources::LoadSprite(const std::string& path) {
    if (const auto cached = textures.find(path); cached != textures.end()) return Sprite::Whole(cached->second);
    auto file = ReadFirst(files, path, kPictureEndings);
    // Failures are not cached, so the next call tries the files again.
    if (!file) return {};
    const auto size = ReadPictureSize(file->bytes);
    if (!size) {
        LogBroken("picture", file->path);
        return {};
    }
    const auto& texture = textures[path] = MakeTexture(LastPart(path), *size, std::move(*file), decodeImage);
    // The queue holds weak pointers, which neither keep a texture alive nor add to the count that
    // ReleaseUnused checks.
    if (IsLarge(*texture)) unprepared.push_back(texture);
    return Sprite::Whole(texture);
}

Clip Resources::LoadClip(const std::string& path) {
    if (const auto cached = clips.find(path); cached != clips.end()) return cached->second;
    auto file = ReadFirst(files, path, kSoundEndings);
    if (!file) return nullptr;
    // Only the first four bytes are checked here, whatever the ending says.
    if (!file->bytes.starts_with("OggS") && !file->bytes.starts_with("RIFF")) {
        LogBroken("sound", file->path);
        return nullptr;
    }
    return clips[path] = std::make_shared<const AudioClip>(AudioClip{LastPart(path), std::move(file->bytes)});
}

Sprite Resources::DecodeSprite(const std::string& name, std::string bytes) const {
    const auto size = ReadPictureSize(bytes);
    // This trial decode shows at once whether the pixels are intact; its result is dropped, and
    // the texture decodes again from the bytes.
    if (!size || !decodeImage(bytes)) return {};
    const auto whole = MakeTexture(name, *size, {name, std::move(bytes)}, decodeImage);
    // The product fits an int, since ReadPictureSize allows 8192 * 8192 pixels at most. A picture
    // of 2048 by 2048 stays whole; one of 4096 by 2048 gets a second texture that states the full
    // size but yields reduced pixels.
    if (size->width * size->height <= kMostUploadedPixels) return Sprite::Whole(whole);
    return Sprite::Whole(std::make_shared<Texture>(name, size->width, size->height,
                                                   [source = whole->PixelSource()] { return Reduced(source()); }));
}

void Resources::ReadAlphaAhead(Texture& texture) {
    if (!jobs) jobs = std::make_unique<JobQueue>(1);
    texture.ReadAlphaAhead(*jobs);
}

void Resources::PrepareLargePictures(Display& display) {
    // A texture stays queued until Prepare answers true, or until it is gone.
    std::erase_if(unprepared,
                  [&](const auto& texture) { return texture.expired() || display.Prepare(texture.lock()); });
}

void Resources::EvictLargePictures(Display& display, const std::vector<std::shared_ptr<Texture>>& wanted) {
    // Only cached textures are visited, so those from DecodeSprite are not evicted here.
    for (const auto& [path, texture] : textures) {
        if (IsLarge(*texture) && std::ranges::find(wanted, texture) == wanted.end()) display.Evict(*texture);
    }
}

void Resources::ReleaseUnused() {
    // A count of 1 is the cache's own share; a holder elsewhere makes it 2 or more.
    const auto isUnused = [](const auto& entry) { return entry.second.use_count() == 1; };
    std::erase_if(textures, isUnused);
    std::erase_if(clips, isUnused);
}

}  // namespace gp
