/*
 * Checks the level map in a running game: which pins are open, marked and rated, where the map
 * comes to rest, how it zooms and pans, and how clusters and the carousel behave. The map tests
 * fill options first, then call StartOnMap, and after that act through taps, drags, wheel and
 * gamepad. They compare what the view tree and the rectangles report with numbers worked out from
 * the scene. The last two tests need no menu and build tiny scenes of their own for one scrolling
 * component each.
 */
#include <gmock/gmock.h>

#include "menu_test.h"
#include "screens/cover_flow_scroll.h"
#include "screens/menu_buttons.h"
#include "screens/menu_controls.h"

namespace gp {
namespace {

using LevelMap = MenuTest;
using testing::EndsWith;

TEST_F(LevelMap, ShowsProgressAndCentresOnTheRoute) {
    StoreTwoLocationsDone();
    options.prefs["routeStep"] = "5";
    options.prefs["routeStepIndex"] = 4;
    options.prefs["location_Shore_unlocked"] = 1;
    options.prefs["showOnMapLens"] = "true";
    options.prefs["showOnMapLantern"] = "false";
    StartOnMap();

    for (const char* open : {"Level1Button", "Level2Button", "Level5Button", "Level8Button", "Level9Button"}) {
        EXPECT_TRUE(IsShown(open) && !IsLocked(open)) << open;
    }
    EXPECT_TRUE(IsLocked("Level6Button"));
    // Hidden is not the same as locked: Level6Button above is locked, while these are not to be
    // seen at all.
    for (const char* hidden : {"Level4Button", "Level10Button", "CottageButton", "Level5Button/Stars",
                               "Level2Button/Marker", "CottageBunch/Marker"}) {
        EXPECT_FALSE(IsShown(hidden)) << hidden;
    }
    EXPECT_THAT(*View("Level1Button/Stars").sprite, EndsWith("stars_3"));
    EXPECT_THAT(*View("Level2Button/Stars").sprite, EndsWith("stars_2"));
    EXPECT_EQ(View("Level1Button/Count").text, "12/24");
    EXPECT_EQ(View("Level5Button/Count").text, "");
    EXPECT_TRUE(IsShown("Level5Button/Marker"));
    // Centred on the marker, then moved down the least that keeps the shore's name clear of the Play button. The map
    // settled before the button began to beckon, so the button is measured at its own size.
    RectOf("MobileUIPanel/PlayButton").Scale(1);
    const std::string play = View("MobileUIPanel/PlayButton").path;
    // Starts at the top of the screen and sinks to the lowest edge of the button and its parts,
    // since y grows upwards.
    float playBottom = options.screen.y;
    for (const ObjectView& part : Tree()) {
        if (part.path.starts_with(play)) playBottom = std::min(playBottom, part.box.min.y);
    }
    const float clearance = kControlReach * View("MapPanel").box.Size().y;
    const Vec2 middle = options.screen / 2.0f;
    const Vec2 rest = View("Level5Button").box.Center();
    // Where the top of the shore's plate would be with the marked pin exactly in the middle. A pin
    // resting 30 below the middle makes the bracket -30, so the plate is taken 30 higher than it
    // now is.
    const float nameTopWhenCentred = View("Level8Button/Plate").box.max.y - (rest.y - middle.y);
    // Only y gives way, by as much as the centred plate would reach above the allowed line. A
    // plate top at 500 against a line at 460 puts the pin 40 under the middle.
    EXPECT_THAT(rest, IsNear(middle - Vec2{0, nameTopWhenCentred - (playBottom - clearance)}, 1));
}

TEST_F(LevelMap, WithoutARouteOpensWhatWasReachedAndPlayGoesToTheFurthest) {
    // A cut-off tag that cannot be parsed, so the game has no route and must go by the two stored
    // levels.
    options.files["Images/Map/route.xml"] = "<route";
    // Chandlery counts as 3, as the replay test below shows. The furthest level therefore opens
    // Level2Button and is where Play leads, while the marker stays with the last played one on
    // Level1Button.
    options.prefs = {{"MaxPlayedLevel", 3}, {"LastPlayedGameLevel", 2}};
    StartOnMap();
    EXPECT_FALSE(IsLocked("Level2Button"));
    EXPECT_TRUE(IsLocked("Level5Button"));
    EXPECT_TRUE(IsShown("Level1Button/Marker"));
    Tap("PlayButton");
    EXPECT_TRUE(WaitForScene("Chandlery"));
}

TEST_F(LevelMap, AButtonCanSwapItsPictureGoUnratedOrNameNoLocation) {
    StoreTwoLocationsDone();
    // The negative itemScore leaves the location without a rating, so its stars stay hidden
    // although it has been finished.
    options.files["Levels/Chandlery.xml"] = R"(<scene name="Chandlery" itemScore="-1" baseTime="20"/>)";
    options.files["Scenes/MainMenu.xml"] = R"(<scene><object name="SelectLevels"><Canvas/><MenuButtons/>
        <object name="Level2Button" template="Templates/Menu/Pin" arg.location="Chandlery">
          <SelectLevel lockImage="" backImage="Ring" unlockedSprite="Images/Ui/star"/></object>
        <object name="Level99Button"><SelectLevel/></object>
        </object></scene>)";
    StartOnMap();
    EXPECT_FALSE(IsShown("Level2Button/Stars") || IsShown("Level99Button"));
    EXPECT_THAT(TakeErrors(), testing::Contains(EndsWith("no location for SelectLevels/Level99Button")));
    EXPECT_EQ(View("Level2Button/Ring").sprite, "star");
    // Clearing the progress locks the pin again at once, and the picture must go back from the
    // star to the template's own.
    FindComponent<MenuButtons>("SelectLevels")->ClearPlayerPrefs(nullptr);
    EXPECT_EQ(View("Level2Button/Ring").sprite, "pin");
}

TEST_F(LevelMap, ALockedPinExplainsItselfAndAnOpenOneEnters) {
    StartOnMap();
    TapAndWait("Level2Button");
    EXPECT_EQ(View("Dialog/Panel/Title/Text").text, "Not yet");
    TapAndWait("OkButton");
    // Explaining the lock must not store the entry that going in would store.
    EXPECT_FALSE(Prefs().HasKey("PayForLocationChandlery"));

    Tap("Level1Button");
    ASSERT_TRUE(WaitForScene("Harbour"));
    EXPECT_EQ(Prefs().GetInt("PayForLocationHarbour"), 1);
    // A first visit is no replay; the next test covers the finished location.
    EXPECT_FALSE(Drain().Event("ReplayLevel"));
}

TEST_F(LevelMap, AFinishedLocationIsReportedAsAReplay) {
    StoreTwoLocationsDone();
    StartOnMap();
    Tap("Level2Button");
    ASSERT_TRUE(WaitForScene("Chandlery"));
    ExpectReplayEvent(Drain(), "Chandlery", 3, "Map LevelClick");
}

TEST_F(LevelMap, AClusterOpensRoundItsButtonsAndFadesThemIn) {
    StoreTwoLocationsDone();
    // Only the total is stored, with no count of things found, which is why the label below reads
    // 0/20.
    options.prefs["MaxPlayedItemsCount_4"] = 20;
    StartOnMap();
    EXPECT_TRUE(IsShown("CottageBunch/Marker"));
    Tap("CottageBunch");
    // Read straight after the tap, while the fade has hardly begun.
    EXPECT_LT(*View("CottageButton").alpha, 0.1f);
    Wait(1.5f);
    EXPECT_EQ(View("CottageButton").alpha, 1);
    EXPECT_EQ(View("CottageButton/Count").text, "0/20");
    EXPECT_TRUE(IsLocked("AtticButton"));

    const float span = RectOf("AtticButton").AnchoredPosition().x - RectOf("CottageButton").AnchoredPosition().x;
    const Vec2 panel = RectOf("BunchBack").Size();
    // The panel spans the distance between the two buttons and one and a half button widths more:
    // 200 apart and 80 wide would give 320. Its height then follows from the shape of the
    // cluster's own button.
    EXPECT_FLOAT_EQ(panel.x, span + 1.5f * RectOf("CottageButton").Width());
    EXPECT_FLOAT_EQ(panel.x / panel.y, RectOf("CottageBunch").Width() / RectOf("CottageBunch").Height());

    Tap("BunchClose");
    EXPECT_FALSE(IsShown("CottageButton") || IsShown("BunchPanel"));
    Tap("CottageBunch");
    // Tapped without waiting for the fade, so a button that is still faint must already take the
    // tap.
    Tap("CottageButton");
    ASSERT_TRUE(WaitForScene("Cottage"));
    EXPECT_EQ(Prefs().GetInt("PayForLocationCottage"), 1);
}

TEST_F(LevelMap, CoversEveryScreenAtEveryZoom) {
    StartOnMap();
    // The shapes run from very wide to upright, because the side of the map that runs short first
    // depends on the shape of the screen.
    for (const Vec2 screen : {Vec2{2340, 1080}, Vec2{2048, 1536}, Vec2{3840, 1080}, Vec2{720, 1280}}) {
        const auto expectCovered = [&](const char* when) {
            const Box map = View("Map").box;
            EXPECT_TRUE(map.min.x < 0.1f && map.min.y < 0.1f && map.max.x > screen.x - 0.1f &&
                        map.max.y > screen.y - 0.1f)
                << screen.x << "x" << screen.y << " " << when;
        };
        Resize(screen);
        expectCovered("after the resize");
        // One number fills both x and y, so the pulls go to two opposite corners, far past the
        // edge of the map.
        for (const Vec2 pull : {Vec2{9000}, Vec2{-9000}}) {
            Wheel(100);
            Drag(screen / 2.0f, screen / 2.0f + pull);
            expectCovered("in a corner");
            // Zooming out in a corner shrinks the map away from the screen's edge, so its position
            // has to be corrected along with its scale.
            Wheel(-100);
            expectCovered("zoomed out of a corner");
        }
    }
}

TEST_F(LevelMap, ZoomsByWheelOrPinchWithinItsLimits) {
    StartOnMap();
    const Rectangle& map = RectOf("Map");
    EXPECT_FLOAT_EQ(map.Scale().x, 2.025f);
    // One notch adds 0.05. Fifty would reach 4.575 and stop at 2.7, and fifty back stop at 1.35,
    // which is where the pinch below starts, so this case has to stay last.
    for (const auto& [notches, scale] : {std::pair{1.0f, 2.075f}, {50.0f, 2.7f}, {-50.0f, 1.35f}}) {
        Wheel(notches);
        EXPECT_FLOAT_EQ(map.Scale().x, scale);
    }
    options.touch = true;
    Pinch({640, 400}, 100, 190);
    // The fingers part by 90, from 100 to 190, and the zoom grows by half of that times the frame
    // time.
    EXPECT_NEAR(map.Scale().x, 1.35f + 90 * 0.5f * kFrameTime, 0.01f);
}

TEST_F(LevelMap, AGamepadPansItUnlessTheStandIsOpen) {
    StartOnMap();
    const auto pan = [&] {
        const float before = RectOf("Map").AnchoredPosition().x;
        SetAxis(Axis::Horizontal, 1);
        // Lets go of the stick, so that the next call starts from rest.
        SetAxis(Axis::Horizontal, 0);
        return RectOf("Map").AnchoredPosition().x - before;
    };
    // The axis is ignored until a gamepad has been reported.
    EXPECT_EQ(pan(), 0);
    Send(GamepadsChanged{true});
    EXPECT_NEAR(pan(), -1000 * kFrameTime, 0.01f);
    TapAndWait("StandButton");
    EXPECT_EQ(pan(), 0);
}

TEST_F(LevelMap, TheCarouselOpensOnTheLastLocationAndSettlesAfterADrag) {
    StoreTwoLocationsDone();
    StartOnMap();
    TapAndWait("MenuButton");
    const Vec2 middle = View("ChandleryCard").box.Center();
    EXPECT_NEAR(middle.x, 640, 1);

    Drag(middle, middle - Vec2{250, 0});
    Wait(2);
    EXPECT_NEAR(View("CottageCard").box.Center().x, 640, 1);
    TapKey(Key::Cancel);
    TapAndWait("MenuButton");
    // Far more than the row is long, so it must come back to its first card rather than rest
    // beyond it.
    Drag(middle, middle + Vec2{5000, 0});
    Wait(2);
    EXPECT_NEAR(View("HarbourCard").box.Center().x, 640, 1);
    Tap("HarbourCard");
    EXPECT_TRUE(WaitForScene("Harbour"));
}

TEST_F(LevelMap, ACarouselClosedUnderTheFingerSettlesWhenItOpensAgain) {
    StartOnMap();
    TapAndWait("MenuButton");
    const Vec2 middle = View("HarbourCard").box.Center();
    Down(middle);
    for (const float way : {40.0f, 90.0f}) Move(middle - Vec2{way, 0});
    // Makes sure the drag really moved the row; otherwise the final check would pass without
    // anything to settle.
    ASSERT_LT(View("HarbourCard").box.Center().x, 620);
    TapKey(Key::Cancel);
    // The finger lifts when the carousel is already closed, so the settling cannot rely on seeing
    // the drag end there.
    Up(middle);
    TapAndWait("MenuButton");
    Wait(1);
    EXPECT_NEAR(View("HarbourCard").box.Center().x, 640, 1);
}

using Carousel = GameTest;

TEST_F(Carousel, WaitsForItsButtonsAndPosesThemByDistance) {
    StartScene(R"(<scene><object name="View"><Canvas/>
        <CoverFlowScroll scrollPanel="Row" center="." spacingBetweenButtons="-90"/>
        <object name="Row" size="0 0">
          <object name="A" size="100 50"/><object name="B" size="100 50" position="7 7"/>
          <object name="C" size="190 50"/>
        </object></object></scene>)");
    // The buttons are not set yet, and the script has to get through these frames without them.
    RunFrames(3);
    FindComponent<CoverFlowScroll>("View")->buttonsArray = FindObject("Row")->Children();
    RunFrames(2);

    const Rectangle& near = RectOf("B");
    // Half of A and half of B make 100, and the spacing of -90 leaves 10. The 7 7 from the scene
    // is overwritten.
    EXPECT_EQ(near.AnchoredPosition(), Vec2(10, 0));
    EXPECT_FLOAT_EQ(near.Turn(), 15);
    EXPECT_FLOAT_EQ(near.Scale().x, 0.9f);
    // C lies further out and shows the far end of the pose, nearly edge on and at 0.4 of its size.
    EXPECT_FLOAT_EQ(RectOf("C").Turn(), 89);
    EXPECT_FLOAT_EQ(RectOf("C").Scale().x, 0.4f);
    // A, the one at the centre, is moved to the end of the row's children, so their order no
    // longer matches the scene.
    EXPECT_EQ(FindObject("Row")->Children().back()->Name(), "A");
}

using GamepadScroll = GameTest;

TEST_F(GamepadScroll, MovesOnlyAlongItsAxes) {
    StartScene(R"(<scene><object name="List" size="10 10">
        <ScrollWithGamepadHelpScript scrollVertical="true" verticalSpeed="450"/></object></scene>)");
    // Both axes are pushed, but only scrollVertical is set, so x must stay at 0.
    SetAxis(Axis::Horizontal, 1);
    SetAxis(Axis::Vertical, 1);
    EXPECT_THAT(RectOf("List").AnchoredPosition(), IsNear({0, -10}));
}

}  // namespace
}  // namespace gp
