/*
 * Decodes a picture without holding up the caller's frame. Small ones are decoded at once in
 * IsReady(); others go to a worker thread that every BackgroundSprite shares through `workerBusy`.
 * Repeated calls to IsReady() move things along: claim the worker, collect the sprite, then have
 * the display prepare its texture.
 */
#include "platform/resources/background_sprite.h"

#include <atomic>
#include <utility>

#include "platform/base/log.h"
#include "platform/graphics/display.h"
#include "platform/resources/picture_size.h"
#include "platform/resources/resources.h"

namespace gp {
namespace {

/// One at a time: a server may send hundreds, and each may take a great deal of memory while it decodes.
std::atomic<bool> workerBusy = false;

bool IsSmall(std::string_view bytes) {
    constexpr int kMostPixels = 128 * 128;
    constexpr std::size_t kMostBytes = 64 << 10;
    const auto size = ReadPictureSize(bytes);
    // Both limits must hold: 100 by 100 pixels in 70000 bytes goes to the worker. Bytes without a
    // readable size count as small.
    return !size || (size->width * size->height <= kMostPixels && bytes.size() <= kMostBytes);
}

}  // namespace

BackgroundSprite::BackgroundSprite(const Resources& resources, Display& display, std::string name, std::string bytes)
    : resources(resources), display(display), name(std::move(name)), bytes(std::move(bytes)) {}

bool BackgroundSprite::IsReady() {
    if (!begun && IsSmall(bytes)) {
        begun = true;
        sprite = resources.DecodeSprite(name, std::move(bytes));
        return true;
    }
    return IsDecoded() && (!sprite || display.Prepare(sprite.texture));
}

bool BackgroundSprite::IsDecoded() {
    if (!begun) {
        // exchange() gives the old value: true means that another picture is decoding, so the next
        // call tries again.
        if (workerBusy.exchange(true)) return false;
        begun = true;
        // The thread refers to `resources`, which must outlive it. Destroying the future waits for
        // the thread to finish.
        decoding =
            std::async(std::launch::async, [&resources = resources, name = name, bytes = std::move(bytes)]() mutable {
                Sprite decoded;
                Guarded([&] { decoded = resources.DecodeSprite(name, std::move(bytes)); });
                workerBusy = false;
                return decoded;
            });
    }
    if (decoding.valid() && decoding.wait_for(std::chrono::seconds{0}) == std::future_status::ready) {
        // get() empties the future, so valid() turning false marks the end.
        sprite = decoding.get();
    }
    return !decoding.valid();
}

}  // namespace gp
