#include "platform/world/clock.h"

#include "platform/base/math.h"

namespace gp {

void Clock::Advance(float seconds) {
    // After a stall the game goes on from where it was instead of jumping ahead.
    constexpr float kLongestFrame = 1.0f / 3;
    constexpr float kSmoothing = 0.2f;
    deltaTime = std::clamp(seconds, 0.0f, kLongestFrame);
    smoothDeltaTime = frame == 0 ? deltaTime : Lerp(smoothDeltaTime, deltaTime, kSmoothing);
    now += deltaTime;
    ++frame;
}

}  // namespace gp
