/*
 * Passes decoders through one queue, guarded by the mutex, to worker threads that run them outside
 * the lock; the caller collects each chain through a future. The workers are declared last, so
 * they are stopped and joined before the queue they use is destroyed. Jobs still queued by then
 * are dropped, and their futures report a broken promise.
 */
#include "platform/desktop/decode_queue.h"

#include <algorithm>

#include "platform/base/log.h"

namespace gp {

DecodeQueue::DecodeQueue() {
    // Each worker may hold a whole background twice over, so more of them would cost more memory than they save time.
    const unsigned count = std::clamp(std::thread::hardware_concurrency() / 2, 1u, 3u);
    for (unsigned i = 0; i < count; ++i) workers.emplace_back([this](const std::stop_token& stop) { Work(stop); });
}

std::future<MipChain> DecodeQueue::Add(Texture::Decoder decoder) {
    const std::lock_guard lock{mutex};
    jobs.emplace_back([decoder = std::move(decoder)] { return Decode(decoder); });
    wake.notify_one();
    // Still under the lock, as a worker could otherwise take the job first.
    return jobs.back().get_future();
}

MipChain DecodeQueue::Decode(const Texture::Decoder& decoder) {
    MipChain chain;
    Guarded([&] {
        auto bitmap = decoder();
        if (bitmap && !bitmap->rgba.empty()) chain = MakeMipChain(std::move(*bitmap));
    });
    return chain;
}

void DecodeQueue::Work(const std::stop_token& stop) {
    while (!stop.stop_requested()) {
        std::unique_lock lock{mutex};
        // False means that a stop was requested and no job is left.
        if (!wake.wait(lock, stop, [this] { return !jobs.empty(); })) return;
        auto job = std::move(jobs.front());
        jobs.pop_front();
        lock.unlock();
        job();
    }
}

}  // namespace gp
