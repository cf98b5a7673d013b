/*
 * Checks that the Shore panorama scrolls round without end, that its layers keep their ratio to
 * the main panel and that everything rescales with the screen. The fixture enters the level in its
 * constructor; the tests then fling the picture or set the main panel's position directly and run
 * frames for the managers to react. Positions set by hand take effect on the layers only after
 * such a frame, or after MoveMainScrollPanel for the opposite direction.
 */
#include "platform/graphics/display.h"
#include "platform/ui/canvas_scaler.h"
#include "scene/animated_item_controller.h"
#include "scene/panorama_scrolling_manager.h"
#include "scene/parallax_scrollview_manager.h"
#include "support/find_player.h"
#include "support/game_test.h"

namespace gp {
namespace {

class PanoramaTest : public GameTest {
protected:
    // The player member is ready here although it is declared last, because members are
    // initialised before the constructor's body runs.
    PanoramaTest() {
        player.SkipTutorials();
        Start();
        player.Enter("Shore");
        Wait(0.2f);
    }

    static Rectangle& MainPanel() { return PanoramaScrollingManager::Instance->scrollPanel->Rect(); }
    // The panel's position is not wrapped back, so dividing by its width counts full turns, with a
    // sign for the direction.
    static float Rounds() { return MainPanel().AnchoredPosition().x / MainPanel().Width(); }

    /// Whether the tiles cover all of the view.
    static bool IsSeamless() {
        const Box view = FindObject("LevelPanel")->Rect().WorldBox();
        std::vector<Box> tiles;
        for (const Ref<SceneObject>& tile : FindObject("Tiles")->Children()) tiles.push_back(tile->Rect().WorldBox());
        // The sweep below needs the tiles from left to right; a tile met too early would be passed
        // over for good.
        std::ranges::sort(tiles, {}, [](const Box& tile) { return tile.min.x; });
        float covered = view.min.x;
        for (const Box& tile : tiles) {
            const bool tallEnough = tile.min.y <= view.min.y + 0.1f && tile.max.y >= view.max.y - 0.1f;
            // A tile extends the covered stretch only if it starts inside it. With tiles 0 to 1000
            // and 1000 to 2000, a view 1280 wide is covered; if the second began at 1001, the
            // sweep would stay at 1000. Without tiles the result is false.
            if (tallEnough && tile.min.x <= covered) covered = std::max(covered, tile.max.x);
        }
        return covered >= view.max.x;
    }

    /// A slanted fling across most of the screen; false when any of its frames shows a gap.
    bool Fling(float direction) {
        const Vec2 step = ScreenSize() * Vec2{direction * 0.08f, 0.02f};
        // Going right, the pointer starts at 10% of the width and ten steps of 8% bring it to 90%,
        // while it climbs from 50% to 70% of the height.
        Vec2 point = ScreenSize() * Vec2{0.5f - direction * 0.4f, 0.5f};
        bool seamless = true;
        Down(point);
        for (int frame = 0; frame < 20; ++frame) {
            if (frame < 10) Move(point += step);
            // Frames 0 to 9 drag, frame 10 lets go and 11 to 19 coast, with a check in each.
            if (frame == 10) Up(point);
            if (frame > 10) RunFrames();
            seamless = seamless && IsSeamless();
        }
        return seamless;
    }

    FindPlayer player{*this};
};

TEST_F(PanoramaTest, ThreeRoundsEachWayShowNoGap) {
    for (const float direction : {1.0f, -1.0f}) {
        const float start = Rounds();
        for (int flings = 0; (Rounds() - start) * direction < 3; ++flings) {
            // Ends the loop if the panel stops moving.
            ASSERT_LT(flings, 40);
            ASSERT_TRUE(Fling(direction)) << "after " << Rounds() << " rounds";
        }
    }
}

TEST_F(PanoramaTest, AfterWholeRoundsEveryLayerLooksAsBefore) {
    const std::vector<std::string> inView{"Items/lifebuoy", "Strip/near_3", "Strip/front_4"};
    std::vector<float> before;
    for (const std::string& path : inView) before.push_back(View(path).box.min.x);
    for (int step = 1; step <= 40; ++step) {
        // Forty steps of a twentieth make two rounds, in pieces small enough for the layers to
        // wrap on the way.
        MainPanel().AnchoredPosition({MainPanel().Width() * static_cast<float>(step) / 20, 0});
        RunFrames();
    }
    for (std::size_t index = 0; index < inView.size(); ++index) {
        EXPECT_NEAR(View(inView[index]).box.min.x, before[index], 0.1f) << inView[index];
    }
    // Two rounds to the right leave an offset of -8000 a round.
    EXPECT_EQ(FindComponent<AnimatedItemController>("Campfire")->PositionOffset(), -16000);
}

TEST_F(PanoramaTest, ALayerFollowsFasterOrLeadsWhilePaused) {
    const auto grass = FindComponent<ParallaxScrollviewManager>("DuneGrass");
    MainPanel().AnchoredPosition({100, 0});
    RunFrames();
    EXPECT_NEAR(FindComponent<ParallaxScrollviewManager>("Rocks")->scrollPanel->Rect().AnchoredPosition().x, 110,
                0.01f);
    // The layers multiply the main panel's 100 by their own factors, 1.1 for the rocks and 1.43
    // for the grass.
    EXPECT_NEAR(grass->scrollPanel->Rect().AnchoredPosition().x, 143, 0.01f);

    grass->pauseScrolling = true;
    grass->scrollPanel->Rect().AnchoredPosition({286, 0});
    // If the pause did not hold, this frame would pull the grass back to 143.
    RunFrames();
    grass->MoveMainScrollPanel();
    // The way back divides by the same factor: 286 / 1.43 = 200.
    EXPECT_NEAR(MainPanel().AnchoredPosition().x, 200, 0.01f);
}

TEST_F(PanoramaTest, ZoomedInItScrollsUpAndDownExactlyToThePicturesEdges) {
    FindComponent<CanvasScaler>("LevelCanvas")->ScaleFactor(1.8f);
    for (const float y : {5000.0f, -5000.0f}) {
        MainPanel().AnchoredPosition({0, y});
        RunFrames();
        const Box tile = View("Tiles/tile3").box, view = View("LevelPanel").box;
        // A panel pushed far up is held where the lower edges of tile and view meet, and one
        // pushed down where the upper edges meet.
        EXPECT_NEAR(y > 0 ? tile.min.y - view.min.y : tile.max.y - view.max.y, 0, 0.1f);
    }
}

TEST_F(PanoramaTest, EveryResizeRescalesWhatIsLeftFromItsOwnRecord) {
    // One object is found and given time to vanish, so that the resizes also meet a level with a
    // gap in its items.
    ASSERT_TRUE(player.FindOne());
    Wait(4);
    // The last two steps have the same factor.
    for (const float height : {480.0f, 720.0f, 1080.0f}) {
        SCOPED_TRACE(height);
        Resize({1280, height});
        Wait(1);
        EXPECT_TRUE(IsSeamless());
        // The expected width comes from the original 105 and not from the previous step: at height
        // 480 it is 39.375. Rounding or a skipped step would show up here.
        EXPECT_NEAR(FindObject("Items/bottle")->Rect().Width(), 105 * height / 1280, 0.01f);
        EXPECT_NEAR(FindObject("Strip/near_3")->Rect().AnchoredPosition().x, -610 * 1.1f * height / 1280, 0.01f);
        EXPECT_NEAR(FindObject("CampfireEmbers")->Rect().Scale().x, height / 1280, 0.001f);
    }
}

TEST_F(PanoramaTest, ASecondManagerRemovesItself) {
    const Ref<PanoramaScrollingManager> first = PanoramaScrollingManager::Instance;
    const Ref<PanoramaScrollingManager> second = FindObject("Tiles")->Add<PanoramaScrollingManager>();
    RunFrames();
    // The reference turns false once the component is gone.
    EXPECT_FALSE(second);
    EXPECT_EQ(PanoramaScrollingManager::Instance, first);
}

}  // namespace
}  // namespace gp
