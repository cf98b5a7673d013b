/*
 * Checks how a level is zoomed and scrolled by wheel, keys, axes, pinch and drag, and how the zoom
 * tutorial opens and closes. Input goes in through the test player's gestures, and the result is
 * read from the scale factor of LevelCanvas and the normalized position of LevelPanel. Most tests
 * start from PlayFixture, while the tutorial tests go through OpenTutorial.
 */
#include "platform/ui/canvas_scaler.h"
#include "platform/ui/scroll_view.h"
#include "scene/zoom_canvas.h"
#include "support/find_level_test.h"

namespace gp {
namespace {

class ZoomControls : public FindLevelTest {
protected:
    static float Zoom() { return FindComponent<CanvasScaler>("LevelCanvas")->ScaleFactor(); }
    static ScrollView& Scroll() { return *FindComponent<ScrollView>("LevelPanel"); }

    void OpenTutorial() {
        Start();
        player.Enter("Harbour");
        // The key in the preferences marks the moment the panel is shown, so the tests can time
        // their steps from here.
        ASSERT_TRUE(WaitUntil([] { return Prefs().HasKey("zoomInfoPanelWasShown"); }));
    }
};

TEST_F(ZoomControls, WheelKeysAndAxesStayWithinTheLimits) {
    PlayFixture({});
    const float smallest = Zoom();
    Wheel(2);
    // Two notches add 0.1, so one is worth 0.05.
    EXPECT_FLOAT_EQ(Zoom(), smallest + 0.1f);
    Wheel(-50);
    EXPECT_EQ(Zoom(), smallest);
    // The next check needs a smallest zoom below 1: there Z must leave the zoom alone rather than
    // lift it to 1.
    ASSERT_LT(smallest, 1);
    TapKey(Key::Z);
    EXPECT_EQ(Zoom(), smallest);
    Wheel(50);
    TapKey(Key::X);
    EXPECT_EQ(Zoom(), 2);

    SetAxis(Axis::Horizontal, 1);
    SetAxis(Axis::Vertical, -1);
    Wait(1);
    // Normalized positions run from 0 to 1 with y 0 at the bottom, so this is the lower right
    // corner.
    EXPECT_LT(glm::distance(Scroll().NormalizedPosition(), Vec2{1, 0}), 0.001f);
}

TEST_F(ZoomControls, TheKeysStopAtOneAndZoomingOutNeverEnlarges) {
    struct Case {
        float start;
        Key key;
        float expected;
    };
    // A key moves the zoom by 0.1 but does not cross 1. X from 0.89 would give 0.99 and goes to 1
    // instead; Z from 1.05 would give 0.95 and stops at 1. Below 1, Z changes nothing.
    const Case cases[] = {
        {0.89f, Key::Z, 0.89f}, {0.89f, Key::X, 1},   {1, Key::Z, 1},       {1, Key::X, 1.1f},
        {1.05f, Key::Z, 1},     {1.5f, Key::Z, 1.4f}, {1.5f, Key::X, 1.6f}, {2, Key::X, 2},
    };
    PlayFixture({});
    for (const Case& each : cases) {
        FindComponent<ZoomCanvas>("LevelCanvas")->SetScaleFactor(each.start);
        TapKey(each.key);
        EXPECT_FLOAT_EQ(Zoom(), each.expected) << each.start << (each.key == Key::Z ? " Z" : " X");
    }
}

TEST_F(ZoomControls, APinchZoomsWithoutScrollingOrMissing) {
    options.touch = true;
    options.dpi = 320;
    PlayFixture({});
    const float smallest = Zoom();
    Pinch({640, 400}, 100, 145);
    // At 320 dpi, spreading the fingers by 45 pixels adds 0.5.
    EXPECT_NEAR(Zoom(), smallest + 0.5f, 0.01f);
    Pinch({640, 400}, 100, 600);
    // The pinch has a higher limit than the 2 that ends wheel and keys.
    EXPECT_EQ(Zoom(), 3);
    EXPECT_LT(glm::distance(Scroll().NormalizedPosition(), Vec2{0.5f}), 0.01f);
    EXPECT_EQ(Mode().countPress, 0);

    RunFrames();
    Drag({640, 400}, {400, 400});
    EXPECT_GT(Scroll().NormalizedPosition().x, 0.55f);
}

TEST_F(ZoomControls, AfterAResizeThePictureLiesAsIfTheLevelHadStartedThere) {
    for (const Vec2 size : {Vec2{2340, 1080}, Vec2{1024, 768}}) {
        options.screen = size;
        PlayFixture({});
        const Box fresh = View("BackgroundArt").box;
        const Box view = View("LevelPanel").box;
        // The art must cover the whole view, or the comparison below would accept a picture with
        // empty borders.
        EXPECT_LT(glm::distance(fresh.Intersection(view).Size(), view.Size()), 0.5f);

        options.screen = {1280, 720};
        PlayFixture({});
        // Zoom and scroll are moved off their start values first, so the match shows that a resize
        // resets both.
        Wheel(20);
        Drag({640, 400}, {400, 300});
        Resize(size);
        Wait(0.6f);
        EXPECT_LT(glm::distance(View("BackgroundArt").box.min, fresh.min), 1) << size.x;
        EXPECT_LT(glm::distance(View("BackgroundArt").box.max, fresh.max), 1) << size.x;
    }
}

TEST_F(ZoomControls, TheEndScreenHoldsThePictureStill) {
    PlayFixture({});
    player.FindAll();
    ASSERT_TRUE(WaitForObject("EndScreen"));
    const float before = Zoom();
    Wheel(5);
    EXPECT_EQ(Zoom(), before);
}

TEST_F(ZoomControls, TheTutorialClosesItselfAndForgivesMissesMeanwhile) {
    OpenTutorial();
    EXPECT_EQ(View("ZoomImage").sprite, "zoom_wheel");
    Wheel(1);
    // The panel goes away between 5.7 s and 6.2 s after the wheel turn.
    Wait(5.7f);
    EXPECT_TRUE(IsShown("ZoomInfoPanel"));
    EXPECT_TRUE(Mode().ignoreClickCounting);
    Wait(0.5f);
    EXPECT_FALSE(IsShown("ZoomInfoPanel"));
}

TEST_F(ZoomControls, TheTutorialCanHaveAPageOnPanoramas) {
    options.settings = {"showPanoramaScrollTutorial=true"};
    OpenTutorial();
    Wait(1.1f);
    // With the setting on, the first zoom turns to the scroll page instead of leaving the zoom
    // page up.
    Wheel(1);
    EXPECT_EQ(View("ScrollImage").sprite, "scroll_mouse");
    Wait(0.6f);
    Tap("ZoomInfoPanel/Card/CloseButton");
    Wait(1.1f);
    EXPECT_FALSE(IsShown("ZoomInfoPanel"));
}

TEST_F(ZoomControls, TheMouseCanDragStraightAfterAPinch) {
    options.touch = true;
    PlayFixture({});
    Pinch({640, 400}, 100, 300);
    // No frame is run between pinch and drag, so leftovers of the two fingers would hold up the
    // mouse.
    options.touch = false;
    Drag({640, 400}, {400, 400});
    EXPECT_GT(Scroll().NormalizedPosition().x, 0.55f);
}

}  // namespace
}  // namespace gp
