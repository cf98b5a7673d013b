#pragma once

namespace gp {

struct LevelParameters;

/// The result of one pass through a level.
struct LevelRating {
    /// For a level with a negative item score: the faster, the better.
    static LevelRating ByTime(const LevelParameters& level, float seconds);
    /// For any other; `total` is the points gained plus the time bonus.
    static LevelRating ByPoints(const LevelParameters& level, float total);
    /// 10000 for no time at all, and half of that at the level's base time.
    static float TimeBonus(const LevelParameters& level, float seconds);

    int score = 0;
    /// 1 to 3.
    int stars = 1;
};

}  // namespace gp
