#pragma once

#include <chrono>
#include <thread>

namespace gp {

/// Repeats `step` in real time, which the network and other processes need, until `done`. False when it gives up;
/// the limit only keeps a failure from hanging.
template <class Step, class Done>
[[nodiscard]] bool PumpUntil(Step step, Done done, std::chrono::seconds limit = std::chrono::seconds{60}) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        step();
        std::this_thread::sleep_for(std::chrono::milliseconds{1});
    }
    return true;
}

}  // namespace gp
