/*
 * Rectangles are laid out from XML and then changed through one property at a time, while the
 * others are read back as derived values. The tests cover offsets and positions, changes of
 * parent, angles, and canvases that depend on a scaler, a camera and the screen size. No frame is
 * run after a change, so each reading must already reflect it.
 */
#include "platform/probe.h"
#include "platform/ui/canvas_scaler.h"

namespace gp {
namespace {

using RectangleTest = ProbeTest;

// Parent covers x 100 to 500 and y 300 to 500, and the anchors give A its right half. The margins,
// in the order left, bottom, right, top, leave x 310 to 470 and y 320 to 460. The pivot is the
// lower right corner, at (470, 320) in the world: (-30, 20) from the anchors' corner and (370,
// -180) from the parent's pivot.
TEST_F(RectangleTest, OffsetsSizeAndPositionsAreViewsOfOneState) {
    StartCanvas(R"(<object name="Parent" anchor="0 0" pivot="0 1" position="100 500" size="400 200">
                     <object name="A" anchors="0.5 0 1 1" pivot="1 0" margin="10 20 30 40"/></object>)");
    Rectangle& rect = RectOf("A");
    EXPECT_THAT(rect.Size(), IsNear({160, 140}));
    EXPECT_THAT(rect.AnchoredPosition(), IsNear({-30, 20}));
    EXPECT_THAT(rect.LocalPosition(), IsNear({370, -180}));
    EXPECT_THAT(rect.Position(), IsNear({470, 320}));

    // Moves the lower left corner alone. The size becomes 170 by 160 while the upper right corner
    // stays.
    rect.OffsetMin({0, 0});
    EXPECT_THAT(rect.OffsetMax(), IsNear({-30, -40}));
    rect.Position({0, 0});
    EXPECT_THAT(rect.WorldBox().min, IsNear({-170, 0}));
    // The anchored half of the parent widens from 200 to 400, and the width of A grows by the same
    // 200, from 170 to 370.
    RectOf("Parent").Size({800, 200});
    EXPECT_THAT(rect.Size(), IsNear({370, 160}));
}

TEST_F(RectangleTest, ChangingTheParentKeepsTheWorldOrTheLocalPlacement) {
    StartCanvas(R"(<object name="Far" position="200 0" size="50 50" scale="2" angle="90"/>
                   <object name="Near" size="100 100"><object name="A" position="10 0"/></object>)");
    const Ref<SceneObject> object = FindObject("A");
    const Box before = object->Rect().WorldBox();
    // Far is scaled by 2 and turned by 90 degrees. To look unchanged in the world, A has to take
    // the inverse: scale 0.5 and an angle of -90, which reads back as 270.
    object->SetParent(FindObject("Far"), Keep::World);
    EXPECT_THAT(object->Rect().WorldBox().min, IsNear(before.min));
    EXPECT_THAT(object->Rect().WorldBox().max, IsNear(before.max));
    EXPECT_THAT(object->Rect().Scale(), IsNear({0.5f, 0.5f}));
    EXPECT_NEAR(object->Rect().Angle(), 270, 0.01);

    const Vec2 local = object->Rect().AnchoredPosition();
    object->SetParent(FindObject("Near"), Keep::Local);
    EXPECT_EQ(object->Rect().AnchoredPosition(), local);
    // Near is the parent of A, so this would close a cycle. The request is refused and the path
    // stays as it was.
    FindObject("Near")->SetParent(object, Keep::Local);
    EXPECT_EQ(object->Path(), "Canvas/Near/A");
}

TEST_F(RectangleTest, AnglesReadBackWithinAFullTurnAndATurnNarrows) {
    StartCanvas(R"(<object name="A" size="100 40"/>)");
    Rectangle& rect = RectOf("A");
    // The tiny negative angle is the hard case: adding 360 to it in float rounds to 360 itself,
    // which lies outside the range and must read as 0.
    for (const Vec2 angles : {Vec2{-90, 270}, {725, 5}, {-1e-6f, 0}, {360, 0}}) {
        rect.Angle(angles.x);
        EXPECT_EQ(rect.Angle(), angles.y);
    }
    // The loop ends with the angle at 0, so this leaves it at -60 degrees, and the width becomes
    // 100 * cos 60 = 50.
    rect.Turn(-60);
    EXPECT_THAT(rect.WorldBox().Size(), IsNear({50, 40}));
}

TEST_F(RectangleTest, ACanvasFollowsItsScalerItsCameraAndTheScreen) {
    StartScene(R"(<scene><object name="Eye"><Camera viewport="0.5 0 1 1"/></object>
        <object name="Half"><Canvas camera="Eye"/><CanvasScaler scaleFactor="2"/></object>
        <object name="Whole"><Canvas/><CanvasScaler referenceSize="800 600"/></object></scene>)");
    // The camera shows 640 by 720 pixels, and a scale factor of 2 halves that in canvas units.
    EXPECT_THAT(RectOf("Half").Size(), IsNear({320, 360}));
    EXPECT_THAT(RectOf("Half").Position(), IsNear({960, 360}));
    // By default the width decides: 1280 / 800 = 1.6, and 720 / 1.6 = 450. With a match of 1 the
    // height decides: 720 / 600 = 1.2, and 1280 / 1.2 = 1066.67.
    EXPECT_THAT(RectOf("Whole").Size(), IsNear({800, 450}));
    FindComponent<CanvasScaler>("Whole")->Match(1);
    EXPECT_THAT(RectOf("Whole").Size(), IsNear({1066.67f, 600}));
    Resize({600, 300});
    EXPECT_THAT(RectOf("Whole").Size(), IsNear({1200, 600}));
    EXPECT_THAT(RectOf("Half").WorldBox().min, IsNear({300, 0}));
}

}  // namespace
}  // namespace gp
