/*
 * Checks SliderController on a strip that slides by its own size, counting frames at 60 to a
 * second. Slide starts a fresh scene and stops after the first step, so the tests count one frame
 * less than a full stretch.
 */
#include "platform/world/scene_object.h"
#include "support/game_test.h"

namespace gp {
namespace {

class SlidingDecoration : public GameTest {
protected:
    /// The strip is a fifth of the screen's width: 200 wide. Runs up to its first step, if it makes one.
    void Slide(const std::string& fields) {
        Quit();
        options.screen = {1000, 500};
        StartScene("<scene><object><Canvas/><object name='strip' anchors='0 0 0.2 0.2'><SliderController " + fields +
                   "/></object></object></scene>");
        // The result is ignored because a strip without steps never moves and lets the time run
        // out.
        std::ignore = WaitUntil([] { return Place() != Vec2{0}; }, 0.1f);
    }
    static Vec2 Place() { return FindObject("strip")->Rect().AnchoredPosition(); }
};

TEST_F(SlidingDecoration, ALengthOfOneLoopsFromOneSizeBehind) {
    Slide("direction='left' duration='1' lenght='1'");
    RunFrames(59);
    EXPECT_NEAR(Place().x, -200, 0.01f);
    RunFrames(30);
    // From -200 the strip jumps to 200 and covers 100 in 30 frames.
    EXPECT_NEAR(Place().x, 100, 0.01f);
    RunFrames(120);
    EXPECT_NEAR(Place().x, 100, 0.01f);

    Resize({2000, 500});
    RunFrames(89);
    // The resize itself takes a frame, and the target follows the new width of 400.
    EXPECT_NEAR(Place().x, -400, 0.01f);
}

TEST_F(SlidingDecoration, AnyOtherLengthJumpsBackToTheStart) {
    Slide("direction='up' duration='0.5' lenght='3'");
    RunFrames(89);
    // Duration is the time for one size: 3 * 0.5 s for 3 * 100 units.
    EXPECT_NEAR(Place().y, 300, 0.01f);
    RunFrames(30);
    EXPECT_NEAR(Place().y, 100, 0.01f);
}

TEST_F(SlidingDecoration, ACycleWithoutStepsStops) {
    Slide("");
    RunFrames(10);
    EXPECT_EQ(Place(), Vec2{0});
}

}  // namespace
}  // namespace gp
