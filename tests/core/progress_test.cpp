/*
 * Plays through routes, stars, played pictures and resets, and checks both what the game answers
 * and what it stores under its preference keys. A route step is finished with SetCurrentStep, and
 * a Restart then shows that the place in the route was saved. The tests on odd saved values write
 * into options.prefs before a Restart, so the game has to start from them.
 */
#include <climits>

#include "core/core_test.h"

namespace gp {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ProgressTest : public CoreTest {
protected:
    // The middle point has no step name and takes no place in the route, so a is 0, b is 1 and the
    // ended route is 2.
    static inline const std::string kTwoPoints = R"(<routePoint step="a" location="A" showOnMap="m1"/>
        <routePoint step="" location="C"/> <routePoint step="b" location="B" hideOnMap="m1,m2" showOnMap="m2"/>)";

    ProgressTest() { SetRoute(kTwoPoints); }
};

TEST_F(ProgressTest, TheRouteRunsEndsAndResumesWhenItHasGrown) {
    Start();
    EXPECT_EQ(Prefs().GetString("showOnMapm1"), "true");
    EXPECT_FALSE(App().IsLocationOpened("B"));
    EXPECT_TRUE(App().IsLocationOpened("C"));
    Drain();
    EXPECT_EQ(MoveTo(0, App().GetLocationOnRoute()), "A");
    EXPECT_EQ(DrainEvent("EventLevelStart"),
              (EventParameters{{"LevelName", "A #a"}, {"LevelIndex", 2}, {"PassCount", 0}}));
    EXPECT_TRUE(App().CheckOnRoute());

    EXPECT_TRUE(App().SetCurrentStep());
    EXPECT_FALSE(App().CheckOnRoute());
    EXPECT_EQ(Prefs().GetString("showOnMapm1"), "false");
    // Point b lists m2 under both hide and show; it ends up shown, so showing has the last word.
    EXPECT_EQ(Prefs().GetString("showOnMapm2"), "true");
    Restart();
    EXPECT_EQ(App().CurrentStep(), "b");

    EXPECT_FALSE(App().SetCurrentStep());
    // Finishing an ended route again adds nothing, so the count of passed levels stays 2.
    EXPECT_FALSE(App().SetCurrentStep());
    EXPECT_EQ(Prefs().GetInt("PassedLevelsCount"), 2);
    EXPECT_EQ(App().GetLocationOnRoute(), "");
    EXPECT_EQ(MoveTo(2), "LoadScreen");
    Prefs().SetInt("finalScriptShown", 1);
    MoveTo(1, "", true);
    EXPECT_NE(App().GetLocationOnRoute(), "");

    SetRoute(kTwoPoints + R"(<routePoint step="c" location="C"/>)");
    Restart();
    // The route was stored as ended at 2, and now 2 is step c, so play goes on there and the final
    // script counts as not shown.
    EXPECT_EQ(App().CurrentStep(), "c");
    EXPECT_EQ(Prefs().GetInt("finalScriptShown"), 0);
}

TEST_F(ProgressTest, AJumpToTheEndStoresTheRoutesLength) {
    Start();
    App().CurrentStep("routeEnded");
    EXPECT_EQ(Prefs().GetInt("routeStepIndex"), 2);
    Restart();
    EXPECT_FALSE(App().IsRouteLive());
}

TEST_F(ProgressTest, TheNextLocationToEnterIsNeitherABridgeNorEntered) {
    // The lower-case yes makes a bridge and Yes does not, so A is a candidate while B is skipped.
    SetMap(R"(<location name="A" bridge="Yes"/> <location name="B" bridge="yes"/> <location name="C"/>)");
    SetRoute(kTwoPoints + R"(<routePoint step="c" location="C"/>)");
    Start();
    EXPECT_EQ(App().GetNextNotBridgeLocation(0), "A");
    EXPECT_TRUE(App().MarkRouteLocationEntered());
    EXPECT_EQ(Prefs().GetInt("PayForLocationA"), 1);
    EXPECT_EQ(App().GetNextNotBridgeLocation(0), "C");
    EXPECT_EQ(App().GetNextNotBridgeLocation(3), "");
}

TEST_F(ProgressTest, AnOddSavedStepGoesOnFromTheNearestPoint) {
    // A known step name decides alone: a with index 40 gives 0. Otherwise the index decides, held
    // within the two points, so 40 becomes 1 and -3 becomes 0.
    const struct {
        PreferenceValue step;
        PreferenceValue index;
        const char* expectedStep;
        int expectedIndex;
    } cases[] = {
        {"removed", 1, "b", 1}, {"removed", 40, "b", 1}, {"removed", -3, "a", 0},
        {7, 1, "b", 1},         {"a", 40, "a", 0},       {"routeEnded", -1, "routeEnded", 2},
        {"b", "text", "b", 1},
    };
    for (const auto& saved : cases) {
        SCOPED_TRACE(&saved - cases);
        options.prefs = {{"routeStep", saved.step}, {"routeStepIndex", saved.index}};
        Restart();
        EXPECT_EQ(App().CurrentStep(), saved.expectedStep);
        EXPECT_EQ(App().CurrentStepIndex(), saved.expectedIndex);
    }
}

TEST_F(ProgressTest, OddSavedValuesNeverStopAStart) {
    for (const PreferenceValue& odd : {PreferenceValue{INT_MAX}, {INT_MIN}, {"Sounds/../x"}, {1e30f}, {-1e30f}}) {
        for (const char* key :
             {"LastPlayedLevel", "LastPlayedGameLevel", "MaxPlayedLevel", "SoundVolume", "MusicVolume", "SessionsCount",
              "choosenLanguage", "BackgroundSourceClip", "PreInstalled"}) {
            options.prefs[key] = odd;
        }
        Restart();
        EXPECT_THAT(Drain().sounds, testing::Contains("menu"));
        // With INT_MAX as the stored count, adding one for this session would overflow.
        EXPECT_GT(App().SessionCount(), 0);
        EXPECT_THAT(App().MusicVolume(), testing::AllOf(testing::Ge(0), testing::Le(1)));
        EXPECT_THAT(App().GetNextLocation(), testing::AnyOf(2, 3, 4));
        EXPECT_EQ(MoveTo(App().LastPlayedLevel()), "A");
    }
    EXPECT_THAT(Errors(), IsEmpty());
}

TEST_F(ProgressTest, ALevelKeepsItsBestStarsAndEveryPlayedPicture) {
    Start();
    // A lower result does not replace the 3, and reaching 3 twice counts the level once.
    for (const int stars : {2, 3, 2, 3}) HelpFunctions::SetStarsForLevel(2, stars);
    EXPECT_EQ(HelpFunctions::GetStarsForLevel(2), 3);
    EXPECT_EQ(App().AchivMaxStarsLevels(), 1);

    HelpFunctions::SetPlayedItemsForLevel(2, {"cap", "b"});
    // Names are compared whole: ca is new although cap begins with it.
    HelpFunctions::SetPlayedItemsForLevel(2, {"cap", "ca"});
    EXPECT_EQ(Prefs().GetString("PlayedItems_2"), "cap,b,ca,");
    EXPECT_EQ(Prefs().GetInt("PlayedItemsCount_2"), 3);
    EXPECT_THAT(HelpFunctions::GetPlayedItemsForLevel(2), ElementsAre("cap", "b", "ca"));
}

TEST_F(ProgressTest, TwentyDeletePressesEraseTheStoreAndAResetForgetsTheRest) {
    Start();
    MoveTo(4);
    App().SetCurrentStep();
    for (int press = 1; press < 20; ++press) TapKey(Key::Delete);
    EXPECT_TRUE(Prefs().HasKey("MaxPlayedLevel"));
    TapKey(Key::Delete);
    EXPECT_THAT(Prefs().All(), IsEmpty());
    // Erasing the store does not touch the values the controller holds in memory; ResetProgress
    // puts those back.
    EXPECT_EQ(App().MaxPlayedLevel(), 4);

    App().ResetProgress();
    EXPECT_EQ(App().MaxPlayedLevel(), 2);
    EXPECT_EQ(App().LastPlayedLevel(), 2);
    EXPECT_EQ(App().CurrentStep(), "a");
}

}  // namespace
}  // namespace gp
