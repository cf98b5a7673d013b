#include "support/monkey.h"

#include "support/game_test.h"

namespace gp {
namespace {

/// The short form of tools/attack/monkey.
class MonkeyTest : public GameTest, public testing::WithParamInterface<int> {};

TEST_P(MonkeyTest, BreaksNothingAndLeavesAGameThatCanBeFinished) {
    EXPECT_NO_THROW(Monkey(*this, GetParam()).Run(20'000));
}

INSTANTIATE_TEST_SUITE_P(Seed, MonkeyTest, testing::Values(1, 2, 3));

}  // namespace
}  // namespace gp
