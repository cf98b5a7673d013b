/*
 * Drives a running level through the HUD's buttons and gamepad keys and checks what the hint, the
 * preview, the drawer and the time jump do to the bar, the rules and the route. Begin drains the
 * output after entering a location, so later checks on events see only what the test caused. Waits
 * are chosen around the slides and the recharge, so their lengths are part of the checks.
 */
#include <algorithm>

#include "core/app_controller.h"
#include "hud/hud_test.h"
#include "platform/ui/image.h"
#include "rules/game_logic_difference.h"
#include "rules/game_logic_find_pair.h"
#include "scene/pick_item.h"

namespace gp {
namespace {

using Buttons = HudTest;

/// The wanted object that carries a hint's ring.
Ref<SceneObject> Ringed(const Objects& objects) {
    // Returns the first object with a ring, or null if none has one, which the callers turn into a
    // failed assertion. Each object must carry a PickItem, since its pointer is used unchecked.
    const auto found =
        std::ranges::find_if(objects, [](const auto& item) { return !!item->template Get<PickItem>()->lassoGO; });
    return found == objects.end() ? nullptr : *found;
}

TEST_F(Buttons, AHintRingsAWantedObjectScrollsToItAndRechargesInFiveSeconds) {
    Begin();
    for (int notch = 0; notch < 20; ++notch) Wheel(1);
    Tap("HintButton");
    const Ref<SceneObject> item = Ringed(FindPlayer::Wanted());
    ASSERT_TRUE(item);
    // The timer rounds down: just under five seconds left reads 00:04, and about 4.5 seconds after
    // the tap it reads 00:00 although the button is not ready yet.
    EXPECT_EQ(View("HintTimer").text, "00:04");
    EXPECT_EQ(View("HintIcon").alpha, 0);

    Wait(1.2f);
    const Vec2 centre = item->Rect().WorldBox().Center();
    EXPECT_TRUE(View("LevelPanel").box.Contains(centre));
    EXPECT_LT(glm::distance(View("HintLasso").box.Center(), centre), 1);
    Resize({1600, 1200});
    RunFrames(2);
    EXPECT_LT(glm::distance(View("HintLasso").box.Center(), item->Rect().WorldBox().Center()), 1);

    Wait(3.3f);
    EXPECT_FALSE(IsShown("HintLasso"));
    EXPECT_EQ(View("HintTimer").text, "00:00");
    // This tap falls inside the recharge and must not be counted; the gamepad press 0.6 seconds
    // later comes after five seconds have passed and raises the count to 2.
    Tap("HintButton");
    EXPECT_EQ(Bar().countHint, 1);

    Wait(0.6f);
    EXPECT_EQ(View("HintIcon").alpha, 1);
    TapKey(Key::GamepadX);
    EXPECT_EQ(Bar().countHint, 2);
}

TEST_F(Buttons, AHintRingsBothTwinsOfADifference) {
    Begin("Garden");
    Tap("HintButton");
    const Ref<SceneObject> right = Ringed(GameLogicDifference::Instance->selectedItemsRight);
    const Ref<SceneObject> left = Ringed(GameLogicDifference::Instance->selectedItemsLeft);
    ASSERT_TRUE(left && right);
    EXPECT_EQ(left->Get<PickItem>()->itemName, right->Get<PickItem>()->itemName);
}

TEST_F(Buttons, AHintRingsThePartnerOfTheObjectJustTapped) {
    Begin("Attic");
    const Ref<SceneObject> first = FindPlayer::Wanted().back();
    player.Tap(first);
    Tap("HintButton");
    const Ref<SceneObject> partner = Ringed(FindPlayer::Wanted());
    ASSERT_TRUE(partner);
    // Without this check a ring on the tapped object itself would pass, since its group trivially
    // equals its own.
    EXPECT_NE(partner, first);
    EXPECT_EQ(partner->Get<PickItem>()->group, first->Get<PickItem>()->group);
}

TEST_F(Buttons, ThePreviewShowsThePickedEntryAtAReadableSize) {
    Begin();
    const Ref<SceneObject> item = FindPlayer::Wanted().front();
    const std::string entry = "TextPanel/" + item->Get<PickItem>()->itemName;
    Tap("Scope");
    Tap("Scope");
    Tap(entry);
    EXPECT_FALSE(IsShown("PhotoHint")) << "a second press cancels the choice";

    Sprite& sprite = item->Get<Image>()->sprite;
    // Each row keeps the picture's proportions and differs in scale: 50 by 120 is doubled, 80 by
    // 300 grows by 1.5, 1200 by 500 shrinks to 0.3, 700 by 400 is halved and 300 by 300 stays as
    // it is.
    for (const auto& [native, shown] : std::initializer_list<std::pair<Vec2, Vec2>>{{{50, 120}, {100, 240}},
                                                                                    {{80, 300}, {120, 450}},
                                                                                    {{1200, 500}, {360, 150}},
                                                                                    {{700, 400}, {350, 200}},
                                                                                    {{300, 300}, {300, 300}}}) {
        sprite.region = {Vec2{0}, native};
        Tap("Scope");
        Tap(entry);
        EXPECT_EQ(View("PhotoHintImage").sprite, sprite.Name());
        EXPECT_LT(glm::distance(FindObject("PhotoHintImage")->Rect().Size(), shown), 0.01f) << native.x;
        Tap(Vec2{30, 600});
        EXPECT_FALSE(IsShown("PhotoHint"));
    }
    // The five completed previews count; the choice cancelled at the start does not.
    EXPECT_EQ(Bar().countScope, 5);
}

TEST_F(Buttons, ThePreviewOnlyClicksOutsideFindLevels) {
    Start();
    for (const char* location : {"Garden", "Chart", "Attic"}) {
        player.Enter(location);
        Wait(1.5f);
        Tap("MenuButton");
        Wait(0.6f);
        Drain();
        TapKey(Key::GamepadY);
        EXPECT_EQ(Drain().sounds.size(), 1u) << location;
        EXPECT_FALSE(Bar().drawerOpen) << location;
        EXPECT_FALSE(Bar().lightItem || IsShown("PhotoHint")) << location;
    }
}

TEST_F(Buttons, TheDrawerIgnoresAPressWhileItSlidesAndLeadsToTheMap) {
    Begin();
    Tap("MenuButton");
    Tap("MenuButton");
    Wait(1);
    EXPECT_NEAR(View("PopupMenuPanel").box.min.y, View("BottomPanel").box.max.y, 0.5f);
    TapKey(Key::GamepadB);
    EXPECT_FALSE(Bar().drawerOpen);
    // Lets the drawer finish closing, or the next press would be ignored like the second tap
    // above.
    Wait(1);
    TapKey(Key::GamepadMenu);
    Wait(1);
    Tap("PopupMenuPanel/Map");
    EXPECT_TRUE(WaitForScene("MainMenu"));
    EXPECT_TRUE(Drain().Event("LoadMenuBeforeEndLevel"));
    EXPECT_EQ(App().CurrentStepIndex(), 0);
}

TEST_F(Buttons, TwoTimeJumpsInOneLevelSkipOneStep) {
    Begin();
    for (int jump = 0; jump < 2; ++jump) {
        Tap("MenuButton");
        Wait(0.6f);
        Tap("PopupMenuPanel/TimeJump");
        Wait(0.6f);
    }
    EXPECT_EQ(SceneName(), "Harbour");
    EXPECT_TRUE(WaitForScene("MainMenu", 4));
    EXPECT_TRUE(Drain().Event("UseTimeJump"));
    EXPECT_EQ(App().CurrentStepIndex(), 1);
    // The default of -1 tells a stored zero from a missing key: the jumped level is recorded with
    // no stars, and the second jump leaves no record for level 3.
    EXPECT_EQ(Prefs().GetInt("Stars_L2", -1), 0);
    EXPECT_FALSE(Prefs().HasKey("Stars_L3"));
}

TEST_F(Buttons, ATimeJumpGoesStraightOnWhenTheLevelSkipsTheMap) {
    options.files["Levels/Harbour.xml"] = R"(<scene name="Harbour" items_to_find="3" skip_map="yes"/>)";
    Begin();
    Tap("MenuButton");
    Wait(0.6f);
    Tap("PopupMenuPanel/TimeJump");
    EXPECT_TRUE(WaitForScene("Chandlery", 5));
}

TEST_F(Buttons, AnOpenPanelSuspendsPlayUntilItBeginsToClose) {
    Begin();
    const Ref<SceneObject> panel = FindObject("GuiPanel")->FindChild("PhotoHint");
    const GameLogicFind& mode = *GameLogicFind::Instance;
    Bar().OpenPanel(panel);
    EXPECT_TRUE(panel->IsActive() && mode.pauseScoreTimer && mode.ignoreClickCounting);
    // Play resumes at the call itself, while the panel object stays active until its closing ends,
    // between 0.4 and 0.6 seconds later.
    Bar().ClosePanel(panel);
    EXPECT_FALSE(mode.pauseScoreTimer || mode.ignoreClickCounting);
    Wait(0.4f);
    EXPECT_TRUE(panel->IsActive());
    Wait(0.2f);
    EXPECT_FALSE(panel->IsActive());
}

}  // namespace
}  // namespace gp
