#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/audio/audio_device.h"
#include "platform/graphics/sprite.h"
#include "platform/resources/files.h"
#include "platform/resources/image_decoder.h"

namespace gp {

class Display;
class JobQueue;

/// The game's content, by path without the file ending. A resource that does not exist is answered as nothing,
/// silently, since callers probe for optional files; one that is broken is logged with its path.
class Resources {
public:
    Resources(const Files& files, ImageDecoder decodeImage);
    ~Resources();

    bool Exists(const std::string& path) const;
    /// An ".xml", ".json" or ".txt" file.
    std::optional<std::string> LoadText(const std::string& path) const;
    /// A ".png" or ".jpg" file.
    Sprite LoadSprite(const std::string& path);
    /// An ".ogg" or ".wav" file.
    Clip LoadClip(const std::string& path);
    /// A picture from the bytes of a file that is not content, such as a download. Empty when they do not decode.
    /// May take long, and may be called from any thread: see BackgroundSprite.
    Sprite DecodeSprite(const std::string& name, std::string bytes) const;

    /// Lays more files over the content; the latest cover the rest. What is cached already stays as it is.
    void Mount(std::shared_ptr<const Files> more) { files.mounted.push_back(std::move(more)); }
    void Unmount(const std::shared_ptr<const Files>& more) { std::erase(files.mounted, more); }

    /// Gets a picture ready for hit testing, in the background.
    void ReadAlphaAhead(Texture& texture);
    /// Moves the large pictures that have been loaded a step towards the display, ahead of their first drawing.
    void PrepareLargePictures(Display& display);
    /// Takes the large pictures that are neither on the screen nor `wanted` off the display. They return when drawn.
    void EvictLargePictures(Display& display, const std::vector<std::shared_ptr<Texture>>& wanted);
    /// Drops the cached pictures and sounds that nothing else holds.
    void ReleaseUnused();

private:
    struct Layers final : Files {
        explicit Layers(const Files& content) : content(content) {}
        bool Exists(const std::string& path) const override { return LayerOf(path).Exists(path); }
        std::optional<std::string> Read(const std::string& path) const override { return LayerOf(path).Read(path); }
        const Files& LayerOf(const std::string& path) const;

        const Files& content;
        std::vector<std::shared_ptr<const Files>> mounted;
    };

    Layers files;
    ImageDecoder decodeImage;
    std::map<std::string, std::shared_ptr<Texture>> textures;
    std::vector<std::weak_ptr<Texture>> unprepared;
    std::map<std::string, Clip> clips;
    std::unique_ptr<JobQueue> jobs;
};

Resources& GetResources();

}  // namespace gp
