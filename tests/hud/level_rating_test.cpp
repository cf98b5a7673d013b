/*
 * Checks the two ways a level is rated, by time and by points, around the values where the stars
 * or the score change.
 */
#include "hud/level_rating.h"

#include <gtest/gtest.h>

#include "core/level_parameters.h"

namespace gp {
namespace {

// The input is seconds in the first test and points in the second.
struct Case {
    float input;
    int score;
    int stars;
};

LevelParameters Level() {
    LevelParameters level;
    level.BaseScore = 1000;
    level.BaseTime = 300;
    return level;
}

TEST(LevelRating, FasterIsBetterDownToFiveSeconds) {
    // The score is 1000 * 300 / seconds, so 150 gives 2000. One second counts as five, hence
    // 60000, and 900 seconds would give 333 but the score stops at the base of 1000.
    for (const auto& [seconds, score, stars] : {Case{1, 60000, 3}, Case{90, 3333, 3}, Case{99, 3030, 2},
                                                Case{149, 2013, 2}, Case{150, 2000, 1}, Case{900, 1000, 1}}) {
        const LevelRating rating = LevelRating::ByTime(Level(), seconds);
        EXPECT_EQ(rating.score, score) << seconds;
        EXPECT_EQ(rating.stars, stars) << seconds;
    }
    EXPECT_EQ(LevelRating::ByTime({}, 20).score, -1);
    EXPECT_EQ(LevelRating::ByTime({}, 20).stars, 1);
}

TEST(LevelRating, PointsMustExceedEachThreshold) {
    LevelParameters instant;
    instant.BaseTime = 0;
    EXPECT_EQ(LevelRating::TimeBonus(Level(), 300), 5000);
    EXPECT_EQ(LevelRating::TimeBonus(instant, 0), 0);
    // The stars compare the full total, so 1120.9 passes 1120 although the score is cut to 1120.
    for (const auto& [total, score, stars] :
         {Case{1120, 1120, 1}, Case{1120.9f, 1120, 2}, Case{2200, 2200, 2}, Case{2201, 2201, 3}, Case{5000, 5000, 3}}) {
        const LevelRating rating = LevelRating::ByPoints(Level(), total);
        EXPECT_EQ(rating.score, score) << total;
        EXPECT_EQ(rating.stars, stars) << total;
    }
}

}  // namespace
}  // namespace gp
