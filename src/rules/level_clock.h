#pragma once

#include <string>

namespace gp {

/// The minutes and seconds that a level shows, running up or down.
class LevelClock {
public:
    LevelClock() = default;
    explicit LevelClock(int seconds) : min(seconds / 60), sec(static_cast<float>(seconds % 60)) {}

    void CountUp(float elapsed);
    void CountDown(float elapsed);
    bool HasRunOut() const { return min <= 0 && sec <= 0; }
    float TotalSeconds() const { return sec + 60 * static_cast<float>(min); }
    int WholeSeconds() const;
    std::string Text() const;

private:
    int min = 0;
    float sec = 0;
};

/// Whether the stand has started this level as a timed challenge. Clears the request, so that a replay is untimed.
bool TakeTimedChallenge();

}  // namespace gp
