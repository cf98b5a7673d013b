#pragma once

#include <condition_variable>
#include <deque>
#include <future>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/graphics/mip_chain.h"

namespace gp {

/// Decodes pictures on a few worker threads, first come first served.
class DecodeQueue {
public:
    DecodeQueue();

    /// The chain has no levels when the picture is broken.
    std::future<MipChain> Add(Texture::Decoder decoder);
    /// The same on the calling thread.
    static MipChain Decode(const Texture::Decoder& decoder);

private:
    void Work(const std::stop_token& stop);

    std::mutex mutex;
    std::condition_variable_any wake;
    std::deque<std::packaged_task<MipChain()>> jobs;
    std::vector<std::jthread> workers;
};

}  // namespace gp
