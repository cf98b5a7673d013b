/*
 * Plays CliffPath from a stored route position until its hint text appears, then taps the gate and
 * expects Garden as the very next scene.
 */
#include <gmock/gmock.h>

#include "core/preference_keys.h"
#include "support/find_player.h"
#include "support/game_test.h"

namespace gp {
namespace {

using CliffPath = GameTest;

TEST_F(CliffPath, TheGullsLeaveAndTheGateLeadsStraightToTheGarden) {
    FindPlayer player(*this);
    player.SkipTutorials();
    options.prefs[std::string(keys::kRouteStep)] = "4";
    options.prefs[std::string(keys::kRouteStepIndex)] = 3;
    Start();
    RunFrames();
    Goto("CliffPath");
    ASSERT_TRUE(WaitForScene("CliffPath"));
    EXPECT_TRUE(WaitUntil([this] { return View("ExtraHintText").text != ""; }, 120));
    // The box's right edge is left of the screen, so no part of the gull is still in sight.
    EXPECT_LT(View("Gulls/gull_1").box.max.x, 0);
    EXPECT_THAT(View("TextPanel").text.value(), testing::HasSubstr("garden gate"));

    Tap("gate");
    EXPECT_TRUE(WaitUntil([this] { return SceneName() != "CliffPath"; }, 4));
    EXPECT_EQ(SceneName(), "Garden");
}

}  // namespace
}  // namespace gp
