/*
 * Runs the tutorials that HudTest marks as seen, by erasing one mark from the preferences before
 * the game starts. The hint tutorial goes from the preview button to an entry and then to the hint
 * button, and the drawer tutorial opens the drawer by itself. Tests that must act before a
 * tutorial begins call Start and Enter instead of Begin, which would first wait 1.5 seconds.
 */
#include "hud/hud_test.h"
#include "rules/game_logic_find.h"
#include "scene/pick_item.h"

namespace gp {
namespace {

class Tutorials : public HudTest {
protected:
    // A failed ASSERT_TRUE here only leaves this helper, and the calling test goes on.
    void BeginHintTutorial() {
        options.prefs.erase("HintInfoPanelShown");
        Begin();
        ASSERT_TRUE(WaitForObject("PhotoHintInfoTab", 5));
    }
};

TEST_F(Tutorials, ThePreviewAndTheHintAreTaughtByUsingThem) {
    BeginHintTutorial();
    EXPECT_TRUE(Prefs().HasKey("HintInfoPanelShown"));
    // While the first bubble is up, neither the hint nor the drawer may react to its button.
    Tap("HintButton");
    Tap("MenuButton");
    EXPECT_EQ(Bar().countHint, 0);
    EXPECT_FALSE(Bar().drawerOpen);

    // The hole and the bubble must stay with the button.
    Resize(options.screen = {1024, 768});
    Wait(0.4f);
    // IsOnScreen measures against options.screen, which is why the Resize above assigns it as
    // well.
    EXPECT_TRUE(IsOnScreen("PhotoHintInfoTab"));
    EXPECT_NEAR(View("PhotoHintInfoTab").box.min.y, View("Scope").box.max.y, 0.5f);
    Tap("Scope");
    EXPECT_FALSE(IsShown("PhotoHintInfoTab"));
    EXPECT_TRUE(IsShown("SecondPhotoHintInfoTab"));

    Tap("TextPanel/" + FindPlayer::Wanted().front()->Get<PickItem>()->itemName);
    // The hint step follows about five seconds after the entry is tapped: nothing at 4.8, and the
    // bubble within another 0.5.
    Wait(4.8f);
    EXPECT_FALSE(IsShown("SecondPhotoHintInfoTab") || IsShown("HintInfoTab"));
    ASSERT_TRUE(WaitForObject("HintInfoTab", 0.5f));

    Tap("HintButton");
    EXPECT_EQ(View("HintTimer").text, "00:03");
    EXPECT_TRUE(Drain().Event("EventTutorialComplete"));
    RunFrames(2);
    EXPECT_FALSE(IsShown("HintInfoTab") || IsShown("PhotoHint"));
    EXPECT_FALSE(GameLogicFind::Instance->ignoreClickCounting);
    EXPECT_TRUE(player.FindOne());
}

TEST_F(Tutorials, EachStepCanBeSkippedAfterTwoSeconds) {
    BeginHintTutorial();
    for (const auto& [bubble, skip] :
         {std::pair{"PhotoHintInfoTab", "SkipPreviewButton"}, {"HintInfoTab", "SkipHintButton"}}) {
        ASSERT_TRUE(WaitForObject(bubble, 6));
        Tap(skip);
        Wait(2);
        Tap(Vec2{640, 400});
        RunFrames(2);
        EXPECT_TRUE(IsShown(bubble)) << "neither an early press nor a tap on the picture skips";
        Tap(skip);
        RunFrames(2);
        EXPECT_FALSE(IsShown(bubble) || IsShown(skip));
    }
    EXPECT_FALSE(Drain().Event("EventTutorialComplete"));
    EXPECT_TRUE(player.FindOne());
}

TEST_F(Tutorials, TheDrawerExplainsItselfOnce) {
    options.prefs.erase("mapInfoPanelShown_Chandlery");
    Begin("Chandlery");
    ASSERT_TRUE(WaitForObject("MapInfo", 5));
    Wait(0.6f);
    EXPECT_TRUE(IsOnScreen("MapInfo") && IsOnScreen("TimeJumpInfo") && Bar().drawerOpen);
    Tap("TaskPanel");
    EXPECT_FALSE(IsShown("MapInfo") || IsShown("TimeJumpInfo") || Bar().drawerOpen);

    // The second run shows that the mark survives a quit, so the wait is expected to run out.
    Quit();
    Begin("Chandlery");
    EXPECT_FALSE(WaitForObject("MapInfo", 5));
}

TEST_F(Tutorials, TheDrawerWaitsUntilItHasClosedBeforeItExplainsItself) {
    options.prefs.erase("mapInfoPanelShown_Chandlery");
    Start();
    player.Enter("Chandlery");
    ASSERT_FALSE(Bar().drawerOpen);
    // Set by hand to act as a drawer in motion for two seconds; the explanation must still come
    // once it is cleared.
    Bar().moveScrollBar = true;
    Wait(2);
    Bar().moveScrollBar = false;
    ASSERT_TRUE(WaitForObject("MapInfo", 3));
    EXPECT_TRUE(Bar().drawerOpen);
}

TEST_F(Tutorials, ThePreviewStepWaitsUntilTheDrawerIsClosed) {
    options.prefs.erase("HintInfoPanelShown");
    Start();
    player.Enter("Harbour");
    Tap("MenuButton");
    Wait(5);
    EXPECT_FALSE(IsShown("PhotoHintInfoTab"));
    EXPECT_FALSE(Prefs().HasKey("HintInfoPanelShown"));
    // The waiting step has not used up its mark, and closing the drawer lets it start within half
    // a second.
    Tap("MenuButton");
    EXPECT_TRUE(WaitForObject("PhotoHintInfoTab", 0.5f));
}

TEST_F(Tutorials, ThePreviewStepWorksWhenTheEntriesWereLitAlready) {
    options.prefs.erase("HintInfoPanelShown");
    Start();
    player.Enter("Harbour");
    Tap("Scope");
    ASSERT_TRUE(Bar().lightItem);
    ASSERT_TRUE(WaitForObject("PhotoHintInfoTab", 5));
    // With the entries lit, a press on this button would otherwise cancel the choice; here it must
    // still complete the step.
    Tap("Scope");
    EXPECT_TRUE(IsShown("SecondPhotoHintInfoTab"));
}

TEST_F(Tutorials, APlayerWhoHasUsedThePreviewIsTaughtOnlyTheHint) {
    options.prefs.erase("HintInfoPanelShown");
    Start();
    player.Enter("Harbour");
    Tap("Scope");
    Tap("TextPanel/" + FindPlayer::Wanted().front()->Get<PickItem>()->itemName);
    EXPECT_TRUE(WaitForObject("HintInfoTab", 3));
    EXPECT_FALSE(IsShown("PhotoHintInfoTab"));
}

}  // namespace
}  // namespace gp
