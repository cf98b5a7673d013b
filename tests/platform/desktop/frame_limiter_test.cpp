/*
 * Feeds one limiter made-up times, in order, and checks when each frame is due and how long it
 * counts for.
 */
#include "platform/desktop/frame_limiter.h"

#include <gtest/gtest.h>

namespace gp {
namespace {

using namespace std::chrono_literals;

TEST(FrameLimiter, MakesUpForALateFrameButNotForAStall) {
    const FrameLimiter::Clock::time_point start{1h};
    FrameLimiter limiter{start};
    const struct {
        std::chrono::milliseconds now, due;
        float deltaTime;
    } frames[] = {{3ms, 20ms, 0.02f},  {39ms, 40ms, 0.02f},  {70ms, 60ms, 0.02f},
                  {72ms, 80ms, 0.02f}, {580ms, 580ms, 0.5f}, {581ms, 600ms, 0.02f}};
    for (const auto& frame : frames) {
        // At 50 frames a second a step is 20 ms. The frame at 70 ms was due at 60, and the next is
        // still due at 80; at 580 ms the schedule restarts from now, with 580 - 80 = 500 ms as its
        // delta.
        const auto tick = limiter.Next(start + frame.now, 50);
        EXPECT_EQ(tick.due, start + frame.due) << frame.now.count();
        EXPECT_FLOAT_EQ(tick.deltaTime, frame.deltaTime);
    }
}

}  // namespace
}  // namespace gp
