/*
 * Checks the stand of awards on the map and the row of the same awards on an end screen. Every
 * test begins on the map with the stand open and two locations finished. From there the tests read
 * the slots, start replays from them, and follow a replay to its end screen and back. Preferences
 * and sent events show whether a visit counted as a replay.
 */
#include <gmock/gmock.h>

#include "core/app_controller.h"
#include "hud/end_game.h"
#include "menu_test.h"
#include "rules/game_logic_find.h"
#include "support/find_player.h"

namespace gp {
namespace {

class Stand : public MenuTest {
protected:
    void SetUp() override {
        StoreTwoLocationsDone();
        // The saved progress and the skipped tutorials have to be in place before the game starts.
        FindPlayer(*this).SkipTutorials();
        StartOnMap();
        TapAndWait("StandButton");
    }

    /// One sign for each of the location's four slots.
    std::string Awards(const std::string& location) const {
        std::string signs;
        for (const char* kind : {"FirstPass", "SecondPass", "ThreeStars", "Timer"}) {
            const std::string slot = "Stand" + location + kind;
            // An x is a locked slot, a star an earned award and a dash one still to be earned. The
            // lock is tested first, so a locked slot's award is not looked at.
            signs += IsLocked(slot) ? 'x' : View(slot + "/Award").sprite->ends_with("_earned") ? '*' : '-';
        }
        return signs;
    }
};

TEST_F(Stand, LightsWhatIsEarnedAndSparklesOnce) {
    // Follows from the stored progress: the harbour has two passes and three stars but no timed
    // win. The chandlery has one pass, two stars and a timed win, hence "*--*".
    EXPECT_EQ(Awards("Harbour"), "***-");
    EXPECT_EQ(Awards("Chandlery"), "*--*");
    EXPECT_EQ(Awards("Cottage"), "----");
    EXPECT_EQ(Awards("Garden"), "xxxx");
    EXPECT_TRUE(IsShown("StandHarbourFirstPass/Sparkle"));
    EXPECT_FALSE(IsShown("StandHarbourTimer/Sparkle"));

    // Neither a slot nor the picture of a locked location may start a scene change.
    Tap("StandGardenTimer");
    Tap("GardenRow/LevelImage");
    EXPECT_FALSE(App().loadSceneInProgress);

    TapAndWait("CloseButton");
    TapAndWait("StandButton");
    EXPECT_FALSE(IsShown("StandHarbourFirstPass/Sparkle"));
}

TEST_F(Stand, ATimedReplayRunsAgainstTheClockAndEarnsItsAward) {
    Tap("StandHarbourTimer");
    // The time limit is stored by the tap itself, before the level loads and reads it.
    EXPECT_EQ(Prefs().GetInt("timer"), App().GetTimeoutForLevel("Harbour"));
    ASSERT_TRUE(WaitForScene("Harbour"));
    ExpectReplayEvent(Drain(), "Harbour", 2, "Map Stand");
    RunFrames(2);
    TapThroughStory(*this);
    EXPECT_TRUE(GameLogicFind::Instance->isTimer);
    FindPlayer(*this).FindAll();
    ASSERT_TRUE(WaitForObject("EndScreen"));
    Wait(1);
    EXPECT_THAT(*View("WonHarbourTimer").sprite, testing::EndsWith("slot_earned"));

    TapAndWait("Results/StandButton");
    TapKey(Key::Cancel);
    Wait(0.7f);
    EXPECT_FALSE(IsShown("MainStandPanel"));

    Drain();
    Tap("WonHarbourSecondPass");
    ExpectReplayEvent(Drain(), "Harbour", 2, "WinScreen Stand");
    Tap("WonHarbourTimer");
    EXPECT_EQ(Prefs().GetInt("timer"), 0) << "a second tap during the scene change counts for nothing";
}

TEST_F(Stand, AnEndScreenShowsARowWithItsCaptionsOnlyWhereTheRouteHasBeen) {
    for (const auto& [location, reached] : {std::pair{"Chandlery", true}, {"Attic", false}}) {
        FindPlayer(*this).Enter(location);
        // Brings up the end screen at once, without finding the items.
        EndGame::Present()->DialogTrue();
        RunFrames(3);
        EXPECT_EQ(IsShown(std::string("Won") + location + "Timer"), reached) << location;
        EXPECT_EQ(IsShown("ClockCaption"), reached) << location;
        GoToMap();
    }
}

TEST_F(Stand, EnteringTheRoutesLocationIsNoReplay) {
    // The second round shows that a location stays free of replay events even after it has been
    // entered, as long as the route still leads there.
    for (int visit = 0; visit < 2; ++visit) {
        Tap("CottageRow/LevelImage");
        ASSERT_TRUE(WaitForScene("Cottage"));
        EXPECT_EQ(Prefs().GetInt("PayForLocationCottage"), 1);
        EXPECT_FALSE(Drain().Event("ReplayLevel"));
        RunFrames(2);
        GoToMap();
        TapAndWait("StandButton");
    }
}

}  // namespace
}  // namespace gp
