/*
 * Runs find levels through simulated time to check the score multiplier with its shrinking bar,
 * the blackout after repeated misses, and the timed challenge. Limits and the "timer" preference
 * go into options before PlayFixture starts the level. The tests then alternate finds, misses and
 * waits, and read the labels and the mode's fields just before and just after a time limit.
 */
#include "core/app_controller.h"
#include "core/help_functions.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "support/find_level_test.h"

namespace gp {
namespace {

class FindClock : public FindLevelTest {
protected:
    // Sets the limit for the location but does not begin a countdown; the "timer" preference does
    // that. Call it before PlayFixture so that the level finds the file.
    void AllowSeconds(int seconds) {
        options.files["Images/Map/stand.xml"] =
            R"(<stand><reward location="Harbour" timeout=")" + std::to_string(seconds) + R"("/></stand>)";
    }
};

TEST_F(FindClock, QuickFindsMultiplyUntilTheShrinkingBarRunsOut) {
    PlayFixture({});
    Find("anchor");
    // The first find scores 10 and raises the multiplier to 2. The second comes while the bar
    // still runs, so it scores 10 x 2 = 20, making 30, and raises the multiplier to 3.
    Wait(4.5f);
    Find("bell");
    EXPECT_EQ(TextOf("Score"), "30");
    EXPECT_EQ(TextOf("Multiplier"), "x3");
    EXPECT_EQ(TextOf("PopUpScoreText"), "+20");

    // The bar for x3 lasts between 4 and 4.3 s, less than the 4.5 s that the bar for x2 has just
    // outlived. Once it is empty, crab scores a plain 10.
    Wait(4);
    EXPECT_EQ(App().scoreMultiplierValue, 3);
    Wait(0.3f);
    EXPECT_EQ(TextOf("Multiplier"), "");
    Wait(1);
    EXPECT_FALSE(IsShown("ScoreHolder"));
    Find("crab");
    EXPECT_EQ(TextOf("Score"), "40");
}

TEST_F(FindClock, PausingStopsTheTimeAndTheBar) {
    PlayFixture({});
    Find("anchor");
    HelpFunctions::PauseGame(true);
    const float spent = Mode().timeSpend;
    Wait(10);
    EXPECT_EQ(Mode().timeSpend, spent);
    EXPECT_EQ(App().scoreMultiplierValue, 2);
}

TEST_F(FindClock, TheSixthMissBlacksTheScreenOutAndEndsTheCombo) {
    PlayFixture({});
    Find("anchor");
    Miss(5);
    EXPECT_FALSE(IsShown("Black"));
    // Drops the sounds of the first five misses, so that the penalty must be the one sound of the
    // sixth.
    Drain();
    Miss(1);
    EXPECT_TRUE(IsShown("Black"));
    EXPECT_THAT(Drain().sounds, testing::ElementsAre("penalty"));
    EXPECT_EQ(App().scoreMultiplierValue, 1);
    RunFrames(2);
    EXPECT_EQ(Mode().timerBar->fillAmount, 0);

    // The blackout lasts about 3 s; the two waits check either side of its end.
    Wait(2.8f);
    EXPECT_TRUE(IsShown("Black"));
    Wait(0.3f);
    EXPECT_FALSE(IsShown("Black"));
    EXPECT_EQ(Mode().countBlackScreen, 1);
}

TEST_F(FindClock, AFindOrAQuietSpellForgivesMisses) {
    PlayFixture({});
    // Each run of misses stops at five, one short of the penalty. The wait, the find and the
    // ignored clicks must keep the runs from adding up.
    Miss(5);
    Wait(15);
    Miss(5);
    Find("anchor");
    Miss(5);
    HelpFunctions::IgnoreClicking(true);
    Miss(5);
    EXPECT_EQ(Mode().countBlackScreen, 0);
}

TEST_F(FindClock, ATimedChallengeCountsDownAndGoesOnAfterItRunsOut) {
    AllowSeconds(65);
    options.prefs["timer"] = 65;
    PlayFixture({});
    // Starting the level uses the request up, so a later level does not inherit the challenge.
    EXPECT_EQ(Prefs().GetInt("timer"), 0);
    Find("anchor");
    // Finding the anchor has already taken some time, so the wait goes up to a fixed 5.2 s of
    // play. 65 - 5.2 = 59.8, which the label rounds down to 00:59.
    Wait(5.2f - Mode().timeSpend);
    EXPECT_EQ(TextOf("Score"), "00:59");

    Wait(60);
    EXPECT_EQ(TextOf("Score"), "00:00");
    EXPECT_EQ(Mode().score->color, kRed);
    player.FindAll();
    ASSERT_TRUE(WaitForObject("EndScreen"));
    EXPECT_FALSE(Prefs().HasKey("FindInTime2"));
}

TEST_F(FindClock, FinishingWithinTheLimitCountsEvenWithoutAChallenge) {
    AllowSeconds(20);
    PlayFixture({});
    player.FindAll();
    ASSERT_TRUE(WaitForObject("EndScreen"));
    EXPECT_EQ(Prefs().GetInt("FindInTime2"), 1);
}

TEST_F(FindClock, QuietFramesDoNotAllocate) {
    options.prefs["timer"] = 90;
    PlayFixture({});
    Wait(1);
    // Discards the counts from loading and the first second; the next call then covers the three
    // quiet seconds alone.
    Stats();
    Wait(3);
    EXPECT_EQ(Stats().allocations, 0u);
}

TEST_F(FindClock, APenaltyLeavesTheCountdownOnItsLabel) {
    AllowSeconds(1);
    options.prefs["timer"] = 1;
    PlayFixture({});
    Wait(2);
    Miss(6);
    ASSERT_TRUE(IsShown("Black"));
    EXPECT_EQ(TextOf("Score"), "00:00");
}

}  // namespace
}  // namespace gp
