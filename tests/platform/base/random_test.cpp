/*
 * Draws many numbers from fixed seeds and checks their bounds, their spread and that a seed
 * repeats its sequence.
 */
#include <gtest/gtest.h>

#include <climits>
#include <set>

#include "platform/base/random.h"

namespace gp {
namespace {

TEST(RandomTest, RangesLeaveOutTheirUpperBoundAndDecimalsOne) {
    Random random{1};
    const std::pair<int, int> ranges[] = {{0, 2}, {-3, 4}, {5, 6}, {INT_MIN, INT_MIN + 3}, {INT_MAX - 3, INT_MAX}};
    for (const auto& [low, high] : ranges) {
        std::set<int> seen;
        // The widest of these ranges holds 7 values, so 200 draws all but surely meet each one,
        // both ends included.
        for (int draw = 0; draw < 200; ++draw) seen.insert(random.Range(low, high));
        EXPECT_EQ(seen.size(), static_cast<std::size_t>(high - low)) << low << ".." << high;
        EXPECT_EQ(*seen.begin(), low);
        EXPECT_EQ(*seen.rbegin(), high - 1);
    }
    for (int draw = 0; draw < 100; ++draw) {
        // This span is 4294967295, more than an int can hold.
        const int wide = random.Range(INT_MIN, INT_MAX);
        EXPECT_LT(wide, INT_MAX);
    }
    // An empty or reversed range gives its lower bound.
    EXPECT_EQ(random.Range(3, 3), 3);
    EXPECT_EQ(random.Range(3, -3), 3);

    float lowest = 1, highest = 0;
    // Enough draws to come within a hundredth of both ends.
    for (int draw = 0; draw < 10000; ++draw) {
        const float value = random.Value();
        lowest = std::min(lowest, value);
        highest = std::max(highest, value);
    }
    EXPECT_GE(lowest, 0);
    EXPECT_LT(lowest, 0.01f);
    EXPECT_LT(highest, 1);
    EXPECT_GT(highest, 0.99f);
}

TEST(RandomTest, TheSameSeedGivesTheSameNumbers) {
    Random first{42}, again{42}, other{43};
    int differences = 0;
    for (int draw = 0; draw < 20; ++draw) {
        const int number = first.Range(0, 1000);
        EXPECT_EQ(number, again.Range(0, 1000));
        differences += number != other.Range(0, 1000);
    }
    // Unrelated draws from 1000 values agree about once in 1000, so this leaves ample room for
    // chance.
    EXPECT_GT(differences, 15);
}

}  // namespace
}  // namespace gp
