#pragma once

#include <chrono>

namespace gp {

/// Paces frames on absolute deadlines, so that the errors of sleeping do not add up.
class FrameLimiter {
public:
    using Clock = std::chrono::steady_clock;

    struct Tick {
        /// When the frame is to begin.
        Clock::time_point due;
        /// Seconds since the frame before was due: exactly one period while the game keeps up.
        float deltaTime;
    };

    explicit FrameLimiter(Clock::time_point now) : due(now) {}

    /// A frame that is a little late is made up for by the next; after a longer stall the count starts afresh.
    Tick Next(Clock::time_point now, int framesPerSecond) {
        const int rate = framesPerSecond > 0 ? framesPerSecond : kUsualRate;
        const Clock::duration period = Clock::duration{std::chrono::seconds{1}} / rate;
        const Clock::time_point previous = due;
        due += period;
        if (now > due + period) due = now;
        return {due, std::chrono::duration<float>{due - previous}.count()};
    }

private:
    static constexpr int kUsualRate = 60;

    Clock::time_point due;
};

}  // namespace gp
