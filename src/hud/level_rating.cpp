#include "hud/level_rating.h"

#include "core/game_settings.h"
#include "core/level_parameters.h"
#include "platform/base/math.h"

namespace gp {
namespace {

constexpr float kShortestTime = 5;
constexpr float kLargestBonus = 10000;

}  // namespace

LevelRating LevelRating::ByTime(const LevelParameters& level, float seconds) {
    const auto baseScore = static_cast<float>(level.BaseScore);
    const auto baseTime = static_cast<float>(level.BaseTime);
    const float time = std::max(kShortestTime, seconds);
    const int score = time >= baseTime ? level.BaseScore : TruncateToInt(baseTime / time * baseScore);
    return {score, baseTime * 0.33 > time ? 3 : baseTime * 0.5 > time ? 2 : 1};
}

LevelRating LevelRating::ByPoints(const LevelParameters& level, float total) {
    const double baseScore = static_cast<float>(level.BaseScore);
    const double leniency = GameSettings::scoreStarsMultiplier;
    return {TruncateToInt(total), total > baseScore * 2.75 * leniency ? 3 : total > baseScore * 1.4 * leniency ? 2 : 1};
}

float LevelRating::TimeBonus(const LevelParameters& level, float seconds) {
    const auto baseTime = static_cast<float>(level.BaseTime);
    return seconds + baseTime == 0 ? 0 : baseTime * kLargestBonus / (seconds + baseTime);
}

}  // namespace gp
