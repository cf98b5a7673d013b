/*
 * Rates a finished level against its own base values, as a score with one to three stars. ByTime
 * rewards speed, while ByPoints truncates a ready total to get its score. TimeBonus supplies a
 * part of that total and gives no stars itself.
 */
#include "hud/level_rating.h"

#include "core/game_settings.h"
#include "core/level_parameters.h"
#include "platform/base/math.h"

namespace gp {
namespace {

constexpr float kShortestTime = 5;
constexpr float kLargestBonus = 10000;
/// Shares of the base time to stay under.
constexpr double kTwoStarTime = 0.5;
constexpr double kThreeStarTime = 0.33;
/// Multiples of the base score to exceed.
constexpr double kTwoStarScore = 1.4;
constexpr double kThreeStarScore = 2.75;

int Stars(bool earnsTwo, bool earnsThree) {
    if (earnsThree) return 3;
    return earnsTwo ? 2 : 1;
}

}  // namespace

LevelRating LevelRating::ByTime(const LevelParameters& level, float seconds) {
    const auto baseScore = static_cast<float>(level.BaseScore);
    const auto baseTime = static_cast<float>(level.BaseTime);
    // The floor of five seconds caps the score: with base time 100 and base score 1000, one second
    // counts as five and gives 20000.
    const float time = std::max(kShortestTime, seconds);
    const int score = time >= baseTime ? level.BaseScore : TruncateToInt(baseTime / time * baseScore);
    return {score, Stars(time < baseTime * kTwoStarTime, time < baseTime * kThreeStarTime)};
}

LevelRating LevelRating::ByPoints(const LevelParameters& level, float total) {
    const double baseScore = static_cast<float>(level.BaseScore);
    const double leniency = GameSettings::scoreStarsMultiplier;
    // With base score 1000 and a multiplier of 1, a total must exceed 1400 for two stars and 2750
    // for three.
    return {TruncateToInt(total),
            Stars(total > baseScore * kTwoStarScore * leniency, total > baseScore * kThreeStarScore * leniency)};
}

float LevelRating::TimeBonus(const LevelParameters& level, float seconds) {
    const auto baseTime = static_cast<float>(level.BaseTime);
    // The test avoids a division by zero. With base time 60, 180 seconds give 600000 / 240 = 2500.
    return seconds + baseTime == 0 ? 0 : baseTime * kLargestBonus / (seconds + baseTime);
}

}  // namespace gp
