/*
 * Simulated taps, drags, pinches and gamepad input go to small canvases built from XML, and the
 * tests check which object the pointer reaches and which handlers run. Handlers in the XML write
 * to the list of notes that Probe keeps, and Probe::TakeNotes hands the list over and empties it,
 * so an expectation covers just the gestures since the previous one. Screen options such as dpi
 * and touch are set before StartCanvas. Positions are in pixels, with y growing upwards.
 */
#include "platform/probe.h"
#include "platform/ui/button.h"
#include "platform/ui/graphic.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/toggle.h"

namespace gp {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using PointerTest = ProbeTest;

// The centre of the 1280 by 720 screen. An object without a position of its own is centred here
// too.
constexpr Vec2 kMiddle{640, 360};

// A lies below and the second object above it, so an expected Canvas/A means that the upper object
// let the pointer through. The turned case needs the angle to count: unturned, the bar spans y 455
// to 465 and misses the point at 360, while turned by 90 degrees it spans 260 to 660. In the mask
// case the inner image covers the point, but the mask ends about 45 pixels to the right of it.
TEST_F(PointerTest, TheTopmostTapTargetWinsSubjectToOrderMasksAndGroups) {
    const std::pair<std::string, std::string> cases[] = {
        {"<object name='B'><Image/></object>", "Canvas/B"},
        {"<object name='B'><Image tapTarget='false'/></object>", "Canvas/A"},
        {"<object name='B'><Image enabled='false'/></object>", "Canvas/A"},
        {"<object name='B'><Canvas order='-1'/><Image/></object>", "Canvas/A"},
        {"<object name='B' size='400 10' position='0 100' angle='90'><Image/></object>", "Canvas/B"},
        {"<object name='B' size='9 9' position='50 0'><Mask/><object size='900 900'><Image/></object></object>",
         "Canvas/A"},
        {"<object name='B'><TransparencyGroup blocksPointer='false'/><object><Image/></object></object>", "Canvas/A"},
        {"<object name='B'><TransparencyGroup blocksPointer='false'/><object name='C'><Image/>"
         "<TransparencyGroup ignoreParentGroups='true'/></object></object>",
         "Canvas/B/C"},
    };
    for (const auto& [above, expected] : cases) {
        StartCanvas("<object name='A'><Image/></object>" + above);
        EXPECT_EQ(Hit(kMiddle), expected) << above;
        // Ends the run so that the next case starts with a canvas of its own.
        Quit();
    }
}

// Near covers x from 640 to 1280 and has the greater depth, so at x 900 its canvas wins although
// the other one has order 5: camera depth outranks canvas order. At x 300 the huge image still
// reaches under the pointer, but the viewport cuts it off. At y 200 the filter refuses the point
// and the hit falls through to the canvas behind.
TEST_F(PointerTest, ACameraLimitsItsCanvasToItsViewportAndAHookNarrowsAGraphic) {
    struct UpperHalf : Component, HitFilter {
        bool IsRaycastLocationValid(Vec2 point) override { return point.y > kMiddle.y; }
    };
    StartScene(R"(<scene><object name="Near"><Camera viewport="0.5 0 1 1" depth="1"/></object>
        <object name="Far"><Camera/></object>
        <object name="Right"><Canvas camera="Near"/><object name="Vast" size="9000 9000"><Image/></object></object>
        <object name="Whole"><Canvas camera="Far" order="5"/><Image/></object></scene>)");
    FindObject("Vast")->Add<UpperHalf>();
    EXPECT_EQ(Hit({900, 500}), "Right/Vast");
    EXPECT_EQ(Hit({300, 500}), "Whole");
    EXPECT_EQ(Hit({900, 200}), "Whole");
}

// Face is the graphic that gets hit, while the handlers sit on A above it and a second Button sits
// on View further up. Content is 1000 pixels wider than the screen and no taller, so it has room
// to scroll sideways only.
constexpr const char* kButtonInAView = R"xml(
    <object name="View"><Probe/><Image/><Button onClick="Probe.Note(click)"/><ScrollView content="Content"/>
      <object name="Content" size="2280 720">
        <object name="A" size="100 100"><Probe/><Button onClick="Probe.Note(click)"/>
          <PointerEvents onDown="Probe.Note(down)" onUp="Probe.Note(up)"/><object name="Face"><Image/></object></object>
      </object></object>)xml";

TEST_F(PointerTest, AClickClimbsToItsHandlerAndADragOrAnotherTargetCancelsIt) {
    StartCanvas(kButtonInAView);
    // Six pixels still count as a tap.
    Drag(kMiddle, kMiddle + Vec2{6, 0});
    EXPECT_THAT(Probe::TakeNotes(), ElementsAre("A:down", "A:up", "A:click"));
    // The pointer ends at y 390, still on A, which reaches to 410. Distance alone cancels the
    // click, even in a direction in which the view cannot scroll.
    Drag(kMiddle, kMiddle + Vec2{0, 30});
    EXPECT_THAT(Probe::TakeNotes(), ElementsAre("A:down", "A:up"));
    // Five pixels is less than the wobble accepted above, but the drag starts at y 408 and ends at
    // 413, beyond A. The changed target cancels the click, and the up still goes to the object
    // that was pressed.
    Drag(kMiddle + Vec2{0, 48}, kMiddle + Vec2{0, 53});
    EXPECT_THAT(Probe::TakeNotes(), ElementsAre("A:down", "A:up"));

    // A button that is not interactable keeps the click to itself, so View hears nothing. A
    // disabled one, further down, is passed over and the click climbs on to View.
    FindComponent<Button>("A")->interactable = false;
    Tap(kMiddle);
    EXPECT_THAT(Probe::TakeNotes(), ElementsAre("A:down", "A:up"));
    FindComponent<Button>("A")->Enabled(false);
    Tap(kMiddle);
    EXPECT_THAT(Probe::TakeNotes(), ElementsAre("A:down", "A:up", "View:click"));
}

TEST_F(PointerTest, ADenseScreenForgivesMoreWobbleButASecondFingerIsNoTap) {
    options.dpi = 420;
    options.touch = true;
    StartCanvas(kButtonInAView);
    Drag(kMiddle, kMiddle + Vec2{20, 0});
    EXPECT_THAT(Probe::TakeNotes(), ElementsAre("A:down", "A:up", "A:click"));
    // The distances differ by just 4 pixels, far less than the 20 accepted above, so it is the
    // second finger that denies the click.
    Pinch(kMiddle, 40, 44);
    EXPECT_THAT(Probe::TakeNotes(), ElementsAre("A:down", "A:up"));
}

TEST_F(PointerTest, EnterAndExitFireDuringAPressAndWhenTheFingerLifts) {
    options.touch = true;
    StartCanvas(R"xml(<object name="A" size="100 100"><Probe/><Image/>
                     <PointerEvents onEnter="Probe.Note(enter)" onExit="Probe.Note(exit)"/></object>)xml");
    // Forty steps of 27.5 pixels put several of them on A, which is 100 pixels wide. Fewer steps
    // could jump across it without an enter.
    Drag({100, 360}, {1200, 360}, 40);
    EXPECT_THAT(Probe::TakeNotes(), ElementsAre("A:enter", "A:exit"));
    // The finger never leaves A here; lifting it is what brings the exit.
    Tap(kMiddle);
    RunFrames();
    EXPECT_THAT(Probe::TakeNotes(), ElementsAre("A:enter", "A:exit"));
}

TEST_F(PointerTest, AScrollViewFollowsTheDragCoastsAndStopsAtItsEdge) {
    StartCanvas(kButtonInAView);
    const Ref<ScrollView> view = FindComponent<ScrollView>("View");
    Drag(kMiddle, kMiddle + Vec2{-100, 80});
    const Vec2 released = RectOf("Content").AnchoredPosition();
    // Content follows sideways and ignores the 80 pixels upwards. The tolerance leaves room for a
    // little coasting before the position is read.
    EXPECT_THAT(released, IsNear({-110, 0}, 10));
    Wait(2);
    EXPECT_LT(RectOf("Content").AnchoredPosition().x, released.x - 30);

    // The drag is longer than the way left, so the view must stop at its edge, where the
    // normalized position is 1.
    Drag({1200, 360}, {0, 360});
    EXPECT_NEAR(view->NormalizedPosition().x, 1, 0.001);
    view->NormalizedPosition({0.25f, 0});
    Wait(1);
    // Content can move from 500 to -500. A quarter of the way is 500 - 0.25 * 1000 = 250, and it
    // must still be there after a second, with no speed left over from the drag.
    EXPECT_THAT(RectOf("Content").AnchoredPosition(), IsNear({250, 0}));
}

TEST_F(PointerTest, SlidersAndTogglesReportOnlyThePlayersChanges) {
    StartCanvas(R"xml(<Probe/>
        <object name="Slider" size="200 20"><Image/><Slider value="0.5" knob="Knob" onValueChanged="Probe.NoteValue"/>
          <object name="Knob" size="10 10"/></object>
        <object name="Toggle" size="20 20" position="0 100"><Image/><Toggle mark="Mark" onValueChanged="Probe.Note(flip)"/>
          <object name="Mark"/></object>)xml");
    // The slider spans x 540 to 740. Pressing at 590 gives 50 / 200 = 0.25, and the single step to
    // 900 is clamped to 1, so exactly two values are reported and the knob stops at 740.
    Drag({590, 360}, {900, 300}, 1);
    EXPECT_THAT(RectOf("Knob").Position(), IsNear({740, 360}));
    EXPECT_FALSE(IsShown("Mark"));
    Tap("Toggle");
    EXPECT_TRUE(IsShown("Mark"));
    // A change made from code: it must not add a second flip to the notes.
    FindComponent<Toggle>("Toggle")->IsOn(false);
    EXPECT_THAT(Probe::TakeNotes(), ElementsAre("Canvas:0.25", "Canvas:1.00", "Canvas:flip"));
}

TEST_F(PointerTest, AGamepadMovesTheCursorAndTaps) {
    StartCanvas(
        R"xml(<object name="A" anchors="0.9 0 1 1"><Probe/><Image/><Button onClick="Probe.Note(click)"/></object>
                   <object name="Cursor" size="8 8"><Image/><VirtualCursor/></object>)xml");
    // A covers the right tenth of the screen, from x 1152, and the cursor has not reached it yet,
    // so this tap finds no button.
    TapKey(Key::GamepadA);
    EXPECT_THAT(Probe::TakeNotes(), IsEmpty());
    SetAxis(Axis::CursorX, 1);
    Wait(2);
    TapKey(Key::GamepadA);
    // The cursor's own image is drawn above A, yet the tap goes through it to the button. The
    // cursor stops at 1279, the last column of the screen.
    EXPECT_THAT(Probe::TakeNotes(), ElementsAre("A:click"));
    EXPECT_THAT(RectOf("Cursor").Position(), IsNear({1279, 360}));
}

}  // namespace
}  // namespace gp
