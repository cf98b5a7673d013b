/*
 * Pushes device events in batches, one batch a frame, and checks what the input reports after each
 * frame begins. State carries over from frame to frame, so the order of the frames within a test
 * matters.
 */
#include "platform/input/input.h"

#include <gtest/gtest.h>

namespace gp {
namespace {

class InputTest : public testing::Test {
protected:
    void Frame(std::initializer_list<InputEvent> events = {}) {
        for (const InputEvent& event : events) input.Push(event);
        input.BeginFrame(0.02f, {800, 600});
    }

    Input input{false};
};

TEST_F(InputTest, ATapWithinOneFrameIsSeenWhereItHappened) {
    // The press is seen in this frame, the release in the next and the last move in the third.
    // Events after the press are held back, so the tap isn't lost and the pointer is still at (10,
    // 10) on release.
    Frame({MouseMoved{{10, 10}}, KeyChanged{Key::Fire1, true}, KeyChanged{Key::Fire1, false}, MouseMoved{{90, 90}}});
    EXPECT_TRUE(input.WentDown(Key::Fire1));
    Frame();
    EXPECT_TRUE(input.WentUp(Key::Fire1));
    EXPECT_EQ(input.PointerPosition(), Vec2(10, 10));
    Frame();
    EXPECT_EQ(input.PointerPosition(), Vec2(90, 90));
}

TEST_F(InputTest, OnlyTheFirstFingerIsThePointerAndTheLastDeviceDecidesOnTheMouse) {
    Frame({FingerChanged{7, TouchPhase::Began, {10, 10}}, FingerChanged{3, TouchPhase::Began, {50, 50}}});
    EXPECT_FALSE(input.IsMousePresent());
    EXPECT_TRUE(input.WentDown(Key::Fire1));
    Frame({FingerChanged{7, TouchPhase::Ended, {10, 10}}, FingerChanged{3, TouchPhase::Moved, {60, 50}}});
    EXPECT_TRUE(input.WentUp(Key::Fire1));
    EXPECT_EQ(input.PointerPosition(), Vec2(10, 10));
    // Finger 7 is still listed in the frame in which it ends, so finger 3 is at index 1. It moved
    // from x 50 to 60.
    EXPECT_EQ(input.Touches()[1].delta, Vec2(10, 0));
    Frame({FingerChanged{3, TouchPhase::Ended, {60, 50}}});
    Frame({MouseMoved{{1, 1}}});
    EXPECT_TRUE(input.Touches().empty());
    EXPECT_TRUE(input.IsMousePresent());
}

TEST_F(InputTest, WheelNotchesLastAFrameAndAPulledGamepadLetsGo) {
    Frame({AxisChanged{Axis::MouseScrollWheel, 1}, AxisChanged{Axis::MouseScrollWheel, 1},
           AxisChanged{Axis::Horizontal, 0.5f}, KeyChanged{Key::Down, true}, KeyChanged{Key::GamepadA, true}});
    EXPECT_EQ(input.AxisValue(Axis::MouseScrollWheel), 2);
    EXPECT_TRUE(input.IsGamepadInUse());
    Frame();
    EXPECT_EQ(input.AxisValue(Axis::MouseScrollWheel), 0);
    EXPECT_EQ(input.AxisValue(Axis::Horizontal), 0.5f);
    // Removing the gamepad clears its axis and releases its button, which acts as Fire1. The Down
    // key belongs to the keyboard and stays held, so the vertical axis remains at -1.
    Frame({GamepadsChanged{false}});
    EXPECT_EQ(input.AxisValue(Axis::Horizontal), 0);
    EXPECT_EQ(input.AxisValue(Axis::Vertical), -1);
    EXPECT_TRUE(input.WentUp(Key::Fire1));
    EXPECT_FALSE(input.IsGamepadInUse());
}

}  // namespace
}  // namespace gp
