/*
 * Plays the main menu from a new game to finished levels, mostly by taps alone, and checks where
 * the buttons lead, what the panels show and what is stored. Tests that need progress store it
 * before StartOnMap; the longest one earns it by playing and then restarts the game to see what
 * was kept. Opening and closing panels takes time, so the steps use TapAndWait or Wait wherever
 * the next one depends on a panel having settled.
 */
#include <gmock/gmock.h>

#include "core/app_controller.h"
#include "menu_test.h"
#include "support/game_player.h"

namespace gp {
namespace {

using MainMenu = MenuTest;
using testing::ElementsAre;
using testing::EndsWith;

TEST_F(MainMenu, TapsAloneLeadThroughTwoLevelsAndResumeAfterAQuit) {
    GamePlayer player(*this);
    const auto arriveOnMap = [&](bool withMessage) {
        // Plays on until the menu scene is reached, whether from the start of the game or from the
        // end of a level.
        player.PlayUntil([&] { return SceneName() == "MainMenu"; });
        Wait(1);
        // The messages are checked before they are tapped away, as they would otherwise be gone in
        // both cases.
        EXPECT_EQ(IsStoryShown(), withMessage);
        TapThroughStory(*this);
    };
    Start();
    for (const std::string location : {"Harbour", "Chandlery"}) {
        arriveOnMap(true);
        Tap("PlayButton");
        ASSERT_TRUE(WaitForScene(location));
        EXPECT_EQ(Prefs().GetInt("PayForLocation" + location), 1);
        player.PlayUntil([&] { return IsShown("EndScreen"); });
        Wait(1);
        EXPECT_THAT(*View("Won" + location + "FirstPass").sprite, EndsWith("slot_earned"));
        EXPECT_FALSE(IsShown("ContentPanel/CottageRow"));
    }
    arriveOnMap(true);
    EXPECT_TRUE(Drain().Event("EventTutorialComplete"));

    Restart();
    // No message this time: those read before the restart must not come again.
    arriveOnMap(false);
    EXPECT_TRUE(IsShown("Level1Button/Stars") && IsShown("Level2Button/Stars") && IsShown("CottageBunch/Marker"));
    Tap("PlayButton");
    EXPECT_TRUE(WaitForScene("Cottage"));
}

TEST_F(MainMenu, PlayReturnsToALocationThatWasLeftUnfinished) {
    StoreTwoLocationsDone();
    StartOnMap();
    // The second round is the point: Cottage was entered and left without being finished, and Play
    // must lead there again instead of moving on.
    for (int visit = 0; visit < 2; ++visit) {
        Tap("PlayButton");
        ASSERT_TRUE(WaitForScene("Cottage"));
        RunFrames(2);
        GoToMap();
    }
}

TEST_F(MainMenu, TheBackKeyClosesOnePanelAtATime) {
    StartOnMap();
    // Each pair is a button and the panel it opens. Within a stack the later panel opens over the
    // earlier one, so the back key has to close them from the end.
    const std::vector<std::vector<std::pair<const char*, const char*>>> stacks{
        {{"OptionsButton", "Options"}, {"EraseButton", "OptionsBox"}},
        {{"MenuButton", "StoryDialog"}, {"ChandleryCard", "Dialog"}},
        {{"StandButton", "MainStandPanel"}}};
    // Taken by value, because the loop below empties it.
    for (auto stack : stacks) {
        for (const auto& [button, panel] : stack) TapAndWait(button);
        for (; !stack.empty(); stack.pop_back()) {
            const char* panel = stack.back().second;
            EXPECT_TRUE(IsShown(panel)) << panel;
            TapKey(Key::Cancel);
            Wait(0.7f);
            EXPECT_FALSE(IsShown(panel)) << panel;
        }
    }
}

TEST_F(MainMenu, TenPanelPressesInOneVisitOpenAllLevels) {
    StartOnMap();
    const auto openPanel = [&](int times) {
        while (times-- > 0) {
            Tap("MenuButton");
            TapKey(Key::Cancel);
        }
    };
    openPanel(9);
    Goto("MainMenu");
    Wait(1);
    // Eighteen presses by now, but only nine since the menu was loaded anew, so the count must
    // have started over. The next one is the tenth of this visit.
    openPanel(9);
    EXPECT_TRUE(IsLocked("Level5Button"));
    openPanel(1);
    EXPECT_FALSE(IsLocked("Level5Button"));
    TapAndWait("CottageBunch");
    EXPECT_TRUE(IsShown("AtticButton") && !IsLocked("AtticButton"));
}

TEST_F(MainMenu, ErasingShowsANewGameEverywhereWithoutReloading) {
    StoreTwoLocationsDone();
    StartOnMap();
    // Every panel is opened once with the old progress, so that erasing has to refresh what has
    // already been built. The cluster stays open on purpose for the BunchPanel check below, and
    // the row ends with a No, which must leave the stars stored.
    for (const char* button : {"StandButton", "CloseButton", "MenuButton", "CloseMenuButton", "CottageBunch",
                               "OptionsButton", "EraseButton", "NoButton"}) {
        TapAndWait(button);
    }
    EXPECT_TRUE(Prefs().HasKey("Stars_L2"));
    // The options are still open after the No, so the erase button can be tapped again directly.
    for (const char* button : {"EraseButton", "YesButton", "BackButton"}) TapAndWait(button);

    EXPECT_FALSE(Prefs().HasKey("Stars_L2"));
    EXPECT_TRUE(IsLocked("Level2Button") && IsShown("Level1Button/Marker"));
    EXPECT_FALSE(IsShown("Level1Button/Stars") || IsShown("CottageBunch/Marker") || IsShown("BunchPanel"));
    EXPECT_EQ(View("Level1Button/Count").text, "");

    TapAndWait("StandButton");
    EXPECT_THAT(*View("StandHarbourFirstPass").sprite, EndsWith("slot_empty"));
    EXPECT_TRUE(IsLocked("StandChandleryTimer"));
    EXPECT_EQ(View("ChandleryRow/LevelImage").interactable, false);
    TapAndWait("CloseButton");

    TapAndWait("MenuButton");
    EXPECT_TRUE(IsShown("ChandleryCard/Picture/Lock"));
    TapAndWait("CloseMenuButton");
    EXPECT_TRUE(IsStoryShown()) << "the first message of the new game";
}

TEST_F(MainMenu, OffersOnlyTheLinksThatHaveAnAddress) {
    // Only one address is given, so the Facebook button has nothing to open and must hide. The
    // link of LikeButton does not come from here.
    options.settings = {R"(moreGamesUrlGooglePlay="https://example.org/games")"};
    StartOnMap();
    TapAndWait("MenuButton");
    EXPECT_FALSE(IsShown("FacebookButton"));
    Tap("Links/MoreGamesButton");
    Tap("LikeButton");
    // The order counts as well: one link for each tap, in the order of the taps.
    EXPECT_THAT(Drain().links, ElementsAre("https://example.org/games", "market://details?id=org.example.gullpoint"));
    EXPECT_EQ(Prefs().GetInt("PlayerRatedGame"), 1);
}

TEST_F(MainMenu, VolumeTogglesLeaveAMiddleVolumeAlone) {
    options.files["Scenes/MainMenu.xml"] = R"(<scene><object name="DialogCanvas"><Canvas/>
        <object name="SoundButton" size="50 50" position="-100 0">
          <Image/><MenuButtons/><VolumeSetter OffGO="Off"/><Button onClick="MenuButtons.SoundButton"/>
          <object name="Off" active="false"/></object>
        <object name="MusicButton" size="50 50"><Image/><MenuButtons/><Button onClick="MenuButtons.MusicButton"/></object>
        <object name="Both" size="50 50" position="100 0">
          <Image/><MenuButtons/><Button onClick="MenuButtons.MusicAndSoundButton"/></object>
        <object name="ExitButton"><MenuButtons/></object>
        </object></scene>)";
    StartOnMap();
    EXPECT_FALSE(IsShown("ExitButton"));
    struct Case {
        const char* button;
        /// Sound, music.
        Vec2 before, after;
    };
    // A toggle turns 0 into 1 and 1 into 0 but leaves 0.5 alone. The button for both goes by the
    // sound: at sound 0 it raises the music from 0.5 to 1 too, and at sound 0.5 it changes
    // neither.
    for (const Case& each :
         {Case{"SoundButton", {0.5f, 1}, {0.5f, 1}}, Case{"MusicButton", {0, 0}, {0, 1}},
          Case{"Both", {0, 0.5f}, {1, 1}}, Case{"Both", {0.5f, 1}, {0.5f, 1}}, Case{"SoundButton", {1, 1}, {0, 1}}}) {
        App().SoundVolume(each.before.x);
        App().MusicVolume(each.before.y);
        Tap(each.button);
        EXPECT_EQ(Vec2(App().SoundVolume(), App().MusicVolume()), each.after) << each.button;
    }
    // Holds because the last case above left the sound at 0; a case added after it could change
    // this.
    EXPECT_TRUE(IsShown("SoundButton/Off"));
}

TEST_F(MainMenu, TheOptionsSetTheVolumes) {
    StartOnMap();
    TapAndWait("OptionsButton");
    // Just inside the lower left corner, which is the slider's zero end; the sound slider is
    // tapped at the opposite corner for full volume.
    Tap(View("MusicSlider").box.min + 2.0f);
    Tap(View("SoundSlider").box.max - 2.0f);
    // The fallback of -1 is no possible volume, so a value that was never stored fails the check.
    EXPECT_EQ(Prefs().GetFloat("MusicVolume", -1), 0);
    EXPECT_EQ(Prefs().GetFloat("SoundVolume", -1), 1);
}

}  // namespace
}  // namespace gp
