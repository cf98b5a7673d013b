/*
 * Ends levels both by finding every object and by the EndLevel shortcut, then checks the end
 * screen, the stored progress and the scene that follows. Preferences, level files and the route
 * are set in options before the game starts, and results are read from Prefs, View and the drained
 * events. A bridge location such as CliffPath ends without an end screen, so its tests go straight
 * from EndLevel to the next scene.
 */
#include <fmt/core.h>

#include "core/app_controller.h"
#include "hud/end_game.h"
#include "hud/hud_test.h"
#include "platform/base/strings.h"

namespace gp {
namespace {

class EndScreen : public HudTest {
protected:
    // Ends the level without finding anything, by answering the EndGame dialog directly, and runs
    // two frames so that the result can be seen. An EndGame must be present, so a level has to be
    // running.
    void EndLevel() {
        EndGame::Present()->DialogTrue();
        RunFrames(2);
    }

    // Reads the counter from how far each digit strip has moved. A strip has 13 cells and digit 0
    // sits one cell in: with a strip 1300 high, an offset of 900 gives 9 - 1 = 8, and strips at 0,
    // 0 and 8 make 8. The floor counts a strip between two cells as the lower one.
    static int ShownStarCount() {
        int number = 0;
        for (const char* name : {"Hundreds", "Tens", "Units"}) {
            const Rectangle& strip = FindObject(name)->Rect();
            number = number * 10 + FloorToInt(strip.AnchoredPosition().y / (strip.Height() / 13)) - 1;
        }
        return number;
    }
};

TEST_F(EndScreen, AWonLevelIsRatedStoredAndCountedAgainOnAReplay) {
    options.prefs["starsCount"] = options.prefs["startStarsCount"] = 8;
    Begin();
    player.FindAll();
    ASSERT_TRUE(WaitForObject("EndScreen"));
    RunFrames();
    EXPECT_EQ(ShownStarCount(), 8);
    Wait(3.3f);
    EXPECT_EQ(ShownStarCount(), 11);
    EXPECT_TRUE(View("PlaceStar").sprite->ends_with("stars_3"));
    const Output won = Drain();
    ASSERT_TRUE(won.Event("EventLevelEnd"));
    // The third parameter must hold a float, or std::get throws. It has to exceed the score
    // gathered in play, and the screen shows it without its fraction.
    const float total = std::get<float>(won.Event("EventLevelEnd")->parameters.at(2).second);
    EXPECT_GT(total, App().scoreValue);
    EXPECT_EQ(View("ScoreText").text, std::to_string(static_cast<int>(total)));

    Tap("Results/Replay");
    ASSERT_TRUE(WaitUntil([&] { return !IsShown("EndScreen"); }));
    EXPECT_EQ(Drain().Event("ReplayLevel")->parameters,
              (EventParameters{{"LevelName", "Harbour"}, {"LevelIndex", 2}, {"From", "WinScreen Replay"}}));
    player.SkipStory();
    Wait(1.5f);
    Tap("HintButton");
    Wait(200);
    EndLevel();
    // The second call must change nothing, as the count of 2 for FindGameHarbour shows: one win
    // and one replay.
    EndLevel();
    Restart();
    // Read after a restart, so the values come from storage. Stars_L2 keeps the best result, 3,
    // while starsCount also grows by the replay's single star: 8 + 3 + 1 = 12. The hint used in
    // the replay leaves AchivLevelsWithoutHint at 1.
    for (const auto& [key, value] : {std::pair{"Stars_L2", 3},
                                     {"starsCount", 12},
                                     {"FindGameHarbour", 2},
                                     {"routeStepIndex", 1},
                                     {"MaxPlayedLevel", 3},
                                     {"AchivLevelsWithoutHint", 1},
                                     {"AchivLevelsWithoutBlackScreen", 2}}) {
        EXPECT_EQ(Prefs().GetInt(key), value) << key;
    }
}

TEST_F(EndScreen, TheCounterStopsAtThreeNines) {
    options.prefs["starsCount"] = options.prefs["startStarsCount"] = 998;
    Begin();
    EndLevel();
    Wait(3.3f);
    EXPECT_EQ(ShownStarCount(), 999);
    // The stored count is 998 + 3 = 1001; only the three digits on the screen are capped.
    EXPECT_EQ(Prefs().GetInt("startStarsCount"), 1001);
}

TEST_F(EndScreen, TheFirstOneExplainsItselfAndKeepsThePressesFromItsButtons) {
    options.prefs.erase("endscreenInfoPanelShown");
    Begin();
    EndLevel();
    for (const char* bubble :
         {"ScoreInfo", "ReplayInfo", "NextInfo", "InfoInfo", "FirstAchievementInfo", "SecondAchievementInfo"}) {
        Wait(0.7f);
        EXPECT_TRUE(IsOnScreen(bubble)) << bubble;
        // Checked before each bubble is dismissed, so the mark can only be written once the last
        // one is pressed away.
        EXPECT_FALSE(Prefs().HasKey("endscreenInfoPanelShown"));
        // The second press comes during the change, and does not count.
        Tap("Results/Next");
        Tap("Results/Next");
    }
    Wait(0.5f);
    EXPECT_FALSE(IsShown("InfoPanel") || IsShown("SecondAchievementInfo"));
    EXPECT_TRUE(Prefs().HasKey("endscreenInfoPanelShown"));
    Tap("HelpButton");
    EXPECT_TRUE(WaitForObject("ScoreInfo", 1));
}

TEST_F(EndScreen, TheHelpPassesOverWhatIsNotOnTheScreen) {
    options.prefs.erase("endscreenInfoPanelShown");
    Begin();
    EndLevel();
    // With this panel hidden both achievement bubbles must be left out, so four presses finish the
    // help instead of six.
    FindObject("StandInLinePanel")->SetActive(false);
    for (const char* bubble : {"ScoreInfo", "ReplayInfo", "NextInfo", "InfoInfo"}) {
        Wait(0.7f);
        EXPECT_TRUE(IsOnScreen(bubble)) << bubble;
        Tap("Results/Next");
    }
    Wait(1);
    EXPECT_FALSE(IsShown("InfoPanel"));
    EXPECT_TRUE(Prefs().HasKey("endscreenInfoPanelShown"));
}

// On an upright phone the bar is taller than the prompt that lies over its middle.
TEST_F(EndScreen, TheBarsMessageDoesNotShowAroundThePromptOnATallScreen) {
    options.screen = {1080, 2340};
    options.dpi = 420;
    options.touch = true;
    Start();
    for (const bool findTheLast : {true, false}) {
        const std::string location = findTheLast ? "Harbour" : "Chart";
        SCOPED_TRACE(location);
        player.Enter(location);
        Wait(1.5f);
        if (findTheLast) {
            player.FindAll();
        } else {
            EndLevel();
        }
        ASSERT_TRUE(WaitForObject("EndScreen"));
        for (const ObjectView& view : Tree()) {
            const bool inBar = Contains(view.path, "GuiPanel/TaskPanel");
            EXPECT_FALSE(inBar && view.text && !view.text->empty()) << view.path << ": " << *view.text;
        }
    }
}

TEST_F(EndScreen, TheStandOpensAndClosesAndNextLeadsToTheMap) {
    Begin();
    EndLevel();
    Tap("StandButton");
    Wait(0.6f);
    Tap("MainStandPanel/Panel/CloseButton");
    Wait(0.6f);
    EXPECT_FALSE(IsShown("MainStandPanel"));
    Tap("Results/Next");
    EXPECT_TRUE(WaitForScene("MainMenu"));
    EXPECT_TRUE(Drain().Event("LoadMenu"));
}

TEST_F(EndScreen, NextGoesStraightOnWhenTheLevelSkipsTheMapAndMarksOnlyALevelWithAnEndScreen) {
    struct Case {
        const char* following;
        /// The first location after it that is not a bridge.
        const char* next;
        bool announced;
    };
    options.files["Levels/Harbour.xml"] = R"(<scene name="Harbour" items_to_find="3" skip_map="yes"/>)";
    for (const auto& [following, next, announced] :
         {Case{"CliffPath", "Garden", false}, Case{"Chandlery", "Chandlery", true}}) {
        options.files["Images/Map/route.xml"] = fmt::format(R"(<route><routePoint step="1" location="Harbour"/>
            <routePoint step="2" location="{}"/><routePoint step="3" location="Garden"/></route>)",
                                                            following);
        // Put back for each round, because the preferences outlive Quit and the round before has
        // moved the route on.
        options.prefs["routeStep"] = "1";
        options.prefs["routeStepIndex"] = 0;
        Begin();
        EndLevel();
        Tap("Results/Next");
        EXPECT_TRUE(WaitForScene(following));
        // Entering a bridge neither sends LoadNextLevel nor marks Garden, the level behind it;
        // entering Chandlery does both. The mark for Garden is set when the bridge itself ends.
        EXPECT_EQ(!!Drain().Event("LoadNextLevel"), announced) << following;
        EXPECT_EQ(Prefs().HasKey(std::string("PayForLocation") + next), announced) << following;
        Quit();
    }
}

TEST_F(EndScreen, ABridgeGivesThreeStarsAndMovesOnWithoutOne) {
    Start();
    RunFrames();
    App().CurrentStep("4");
    Goto("CliffPath");
    ASSERT_TRUE(WaitForScene("CliffPath"));
    Wait(1);
    Drain();
    EndLevel();
    EXPECT_FALSE(IsShown("EndScreen"));
    EXPECT_TRUE(WaitForScene("Garden"));
    EXPECT_EQ(Prefs().GetInt("Stars_L5"), 3);
    EXPECT_TRUE(Prefs().HasKey("PayForLocationGarden"));
    EXPECT_FALSE(Prefs().HasKey("FindGameCliffPath") || Drain().Event("EventLevelEnd"));
}

TEST_F(EndScreen, ABridgeThatShowsTheMapLeadsToItOrToTheLoadScreenAtTheRoutesEnd) {
    options.files["Levels/CliffPath.xml"] = R"(<scene name="CliffPath" skip_map="no"/>)";
    for (const auto& [route, arrivesIn] :
         {std::pair{
              R"(<route><routePoint step="4" location="CliffPath"/><routePoint step="5" location="Garden"/></route>)",
              "MainMenu"},
          {R"(<route><routePoint step="4" location="CliffPath"/></route>)", "LoadScreen"}}) {
        options.files["Images/Map/route.xml"] = route;
        options.prefs["routeStep"] = "4";
        options.prefs["routeStepIndex"] = 0;
        Start();
        RunFrames();
        Goto("CliffPath");
        ASSERT_TRUE(WaitForScene("CliffPath"));
        Wait(1);
        EndLevel();
        EXPECT_TRUE(WaitForScene(arrivesIn)) << arrivesIn;
        EXPECT_EQ(Prefs().GetInt("Stars_L5"), 3);
        // One past the level's index, 5, just as Harbour with index 2 gives 3; reaching the end of
        // the route makes no difference.
        EXPECT_EQ(Prefs().GetInt("MaxPlayedLevel"), 6) << arrivesIn;
        Quit();
    }
}

}  // namespace
}  // namespace gp
