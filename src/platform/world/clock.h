#pragma once

#include <cstdint>

namespace gp {

/// Game time. It stands still within a frame.
struct Clock {
    std::uint64_t frame = 0;
    double now = 0;
    /// How long the last frame took, in seconds.
    float deltaTime = 0;
    /// The same, averaged over the last few frames.
    float smoothDeltaTime = 0;

    void Advance(float seconds);
};

const Clock& GetClock();
inline float DeltaTime() {
    return GetClock().deltaTime;
}

}  // namespace gp
