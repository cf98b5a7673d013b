/*
 * Keeps a level's time as minutes and seconds that run up or down, and hands out a timed challenge
 * once.
 */
#include "rules/level_clock.h"

#include "core/clock_text.h"
#include "core/preference_keys.h"
#include "platform/base/math.h"
#include "platform/preferences/preferences.h"

namespace gp {

void LevelClock::CountUp(float elapsed) {
    sec += elapsed;
    if (sec < 60) return;
    // Starts each minute from exactly 0.
    sec = 0;
    ++min;
}

void LevelClock::CountDown(float elapsed) {
    sec -= elapsed;
    // In the last minute nothing is borrowed, so sec may fall below 0, which HasRunOut allows for.
    if (sec > 0 || min <= 0) return;
    sec = 59;
    --min;
}

int LevelClock::WholeSeconds() const {
    // The fraction is dropped: 2 minutes and 5.9 seconds give 125.
    return TruncateToInt(sec) + 60 * min;
}

std::string LevelClock::Text() const {
    return ClockText(min, sec);
}

bool TakeTimedChallenge() {
    if (Prefs().GetInt(keys::kTimer) == 0) return false;
    Prefs().SetInt(keys::kTimer, 0);
    return true;
}

}  // namespace gp
