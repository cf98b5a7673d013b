/*
 * Measures the HUD's layout on screens of different sizes: the height of the bar, the smallest
 * zoom that follows from it, the strip that rises above the bar and the bubbles that point at a
 * target. The y axis points up, so a box's min.y is its lower edge and the bar's max.y is where
 * the picture begins. After a Resize the tests run two frames before they read a box.
 */
#include "core/app_controller.h"
#include "core/gui_parameters.h"
#include "hud/extra_hint_panel_manager.h"
#include "hud/hud_test.h"
#include "hud/popup_info_bubble_manager.h"
#include "platform/world/world.h"
#include "support/places.h"

namespace gp {
namespace {

using Layout = HudTest;

TEST_F(Layout, TheBarsShareFollowsTheScreensHeightInInches) {
    options.dpi = 200;
    Begin();
    // The bar takes a smaller share on a taller screen. At 6.5 inches and 200 dpi the screen is
    // 1300 high, the bar 0.13 of that, 169, and the smallest zoom 0.87. Only the first row names
    // std::pair; the other rows take their type from it.
    for (const auto& [inches, share] : {std::pair{2.5f, 0.15f}, {6.5f, 0.13f}, {12.0f, 0.11f}}) {
        const float height = inches * options.dpi;
        Resize({height * 2, height});
        RunFrames(2);
        EXPECT_NEAR(View("BottomPanel").box.max.y, height * share, 0.1f) << inches;
        EXPECT_NEAR(View("LevelPanel").box.min.y, height * share, 0.1f) << inches;
        EXPECT_NEAR(GUIParameters::Instance->minZoom, 1 - share, 1e-5f) << inches;
        EXPECT_GE(View("TaskPanel").box.min.x, View("Scope").box.max.x);
        EXPECT_LE(View("TaskPanel").box.max.x, View("ItemCountPanel").box.min.x);
        EXPECT_NEAR(View("PopupMenuPanel").box.max.y, height * share, 0.5f) << "the closed drawer must not peep out";
    }
}

TEST_F(Layout, AFixedPictureShareIsAlsoTheSmallestZoom) {
    options.files["Templates/Level.xml"] = R"(<object name="Level">
        <object name="GameController"><EndGame dialog="EndScreen"/></object>
        <object name="Hud" template="Templates/Hud">
          <edit path="GuiPanel"><GUIPanelResizer levelPanelSize="0.75"/></edit>
        </object>
        <object name="LevelCanvas" template="Templates/LevelCanvas"/></object>)";
    Begin();
    // A picture share of 0.75 leaves a quarter of the 720 high screen, 180, to the bar.
    EXPECT_NEAR(View("LevelPanel").box.min.y, 180, 0.1f);
    EXPECT_EQ(GUIParameters::Instance->minZoom, 0.75f);
}

TEST_F(Layout, TheScriptedHintRisesAboveTheBarUntilItIsCleared) {
    Begin();
    const auto strip = FindComponent<ExtraHintPanelManager>("ExtraHintPanel");
    strip->SetExtraHint("alert_ok");
    Wait(2.5f);
    EXPECT_NEAR(View("ExtraHintPanel").box.min.y, View("BottomPanel").box.max.y, 1);

    // A new layout puts the strip back behind the bar and leaves its text.
    Resize({1600, 900});
    RunFrames(2);
    const float barTop = View("BottomPanel").box.max.y;
    EXPECT_NEAR(View("ExtraHintPanel").box.max.y, barTop, 0.1f);
    EXPECT_EQ(View("ExtraHintText").text, "OK");

    // The text is the same as before, but setting it must still raise the strip, which the new
    // layout has lowered.
    strip->SetExtraHint("alert_ok");
    Wait(1);
    EXPECT_NEAR(View("ExtraHintPanel").box.min.y, barTop, 1);

    // The slide in is still running, and must not bring the strip back.
    strip->ClearExtraHint(true);
    RunFrames(5);
    EXPECT_EQ(View("ExtraHintText").text, "");
    EXPECT_NEAR(View("ExtraHintPanel").box.max.y, barTop, 0.1f);
}

TEST_F(Layout, ABubblesArrowTouchesItsTarget) {
    using enum BubbleArrowPosition;
    struct Case {
        Vec2 anchor;
        BubbleArrowPosition arrow;
        const char* picture;
        /// As fractions of the target.
        Vec2 tip;
    };
    Begin();
    const Ref<SceneObject> target = GetWorld().Create("Target", FindObject("GuiPanel"));
    // An arrow that is given fixes the picture and the edge touched: for left the tip is at the
    // middle of the target's right edge, 60 and 20 from its lower left corner. With auto_ the
    // target's place on the screen decides, and the undeclared value 99 gets a picture chosen the
    // same way.
    for (const Case& each : std::initializer_list<Case>{
             {{0.5f, 0.5f}, centerTop, "bubble_center_top", {0.5f, 0}},
             {{0.5f, 0.5f}, left, "bubble_left", {1, 0.5f}},
             {{0.5f, 0.5f}, right, "bubble_right", {0, 0.5f}},
             {{0.5f, 0.2f}, auto_, "bubble_center_bottom", {0.5f, 1}},
             {{0.5f, 0.6f}, auto_, "bubble_center_top", {0.5f, 0}},
             {{0.05f, 0.1f}, auto_, "bubble_left_bottom", {0.5f, 1}},
             {{0.05f, 0.9f}, auto_, "bubble_left_top", {0.5f, 0}},
             {{0.95f, 0.1f}, auto_, "bubble_right_bottom", {0.5f, 1}},
             {{0.95f, 0.9f}, static_cast<BubbleArrowPosition>(99), "bubble_right_top", {0.5f, 0}}}) {
        target->Rect().Anchors(each.anchor, each.anchor);
        target->Rect().Size({60, 40});
        const auto bubble = App().CreatePopupBubble(target, "alert_ok", "Bubble", 1, each.arrow, 0.4f, true);
        Wait(0.5f);
        const Box box = target->Rect().WorldBox();
        EXPECT_TRUE(View("Bubble").sprite->ends_with(each.picture)) << each.picture;
        EXPECT_THAT(bubble->Rect().Position(), IsNear(box.min + box.Size() * each.tip, 0.5f)) << each.picture;
        EXPECT_THAT(View("Bubble").box.Size(), IsNear({288, 144}, 0.5f));
        EXPECT_TRUE(IsOnScreen("Bubble")) << each.picture;
        Wait(0.7f);
        // About 1.2 seconds after its creation the bubble is gone, so the next row finds only its
        // own.
        EXPECT_FALSE(bubble);
    }
}

}  // namespace
}  // namespace gp
