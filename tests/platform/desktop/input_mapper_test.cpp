/*
 * Feeds SDL events to an input mapper and checks what the game's input then reports for mouse,
 * keys, fingers and a gamepad. Events change the mapper first; the input takes on a new frame only
 * after the mapper has advanced, so each check follows a call of Frame().
 */
#include "platform/desktop/input_mapper.h"

#include <gtest/gtest.h>

namespace gp {
namespace {

class InputMapperTest : public testing::Test {
protected:
    // The window is 400 x 300 units for 800 x 600 pixels, as on a high-density screen, so mouse
    // positions must be scaled by 2.
    InputMapperTest() { mapper.SetWindowSize(kPixels, kPixels / 2.0f); }

    // Handles the given events before those in SDL's own queue, then moves the mapper and the
    // input on by 0.2 s. The queue is polled only once SDL's events are initialised, which most of
    // these tests do without.
    void Frame(std::initializer_list<SDL_Event> events = {}) {
        for (const SDL_Event& event : events) mapper.Handle(event);
        for (SDL_Event event; SDL_WasInit(SDL_INIT_EVENTS) && SDL_PollEvent(&event);) mapper.Handle(event);
        mapper.Advance(0.2f);
        input.BeginFrame(0.2f, kPixels);
    }
    // `place` is the key's position on the keyboard and `label` what its layout prints there.
    static SDL_Event Keyboard(Uint32 type, SDL_Scancode place, SDL_Keycode label) {
        return {.key = {.type = type, .keysym = {.scancode = place, .sym = label}}};
    }
    // Finger positions are fractions of the window from its top left, unlike the mouse's window
    // units.
    static SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
        return {.tfinger = {.type = type, .fingerId = id, .x = x, .y = y}};
    }
    static SDL_Event MouseDown(Uint32 mouse, int x, int y) {
        return {.button = {.type = SDL_MOUSEBUTTONDOWN, .which = mouse, .button = SDL_BUTTON_LEFT, .x = x, .y = y}};
    }

    static constexpr Vec2 kPixels{800, 600};
    Input input{false};
    // Declared after the input that it refers to, so that the input is constructed first and
    // destroyed last.
    InputMapper mapper{input};
};

TEST_F(InputMapperTest, TheMouseCountsPixelsFromTheLowerLeft) {
    Frame({MouseDown(0, 10, 20)});
    // The centre of the unit clicked, scaled and flipped: 10.5 * 2 = 21 and 600 - 20.5 * 2 = 559.
    EXPECT_EQ(input.PointerPosition(), Vec2(21, 559));
    EXPECT_TRUE(input.WentDown(Key::Fire1));
}

TEST_F(InputMapperTest, AKeyIsDownWhileAnyOfItsControlsIsAndUntilFocusIsLost) {
    // The key in the place of A counts as left even where its label is Q, as on a French keyboard.
    Frame({Keyboard(SDL_KEYDOWN, SDL_SCANCODE_A, SDLK_q), Keyboard(SDL_KEYDOWN, SDL_SCANCODE_LEFT, SDLK_LEFT),
           MouseDown(0, 1, 1)});
    // The arrow is released, but the key at A still holds Left down.
    Frame({Keyboard(SDL_KEYUP, SDL_SCANCODE_LEFT, SDLK_LEFT)});
    EXPECT_TRUE(input.IsHeld(Key::Left));
    Frame({{.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_LOST}}});
    EXPECT_TRUE(input.WentUp(Key::Left));
    EXPECT_TRUE(input.WentUp(Key::Fire1));
}

TEST_F(InputMapperTest, FingersGetSmallNumbersAndAreNoMouse) {
    Frame({Finger(SDL_FINGERDOWN, 7001, 0.25f, 0.25f), Finger(SDL_FINGERDOWN, 7002, 0.5f, 0.5f),
           MouseDown(SDL_TOUCH_MOUSEID, 1, 1)});
    ASSERT_EQ(input.Touches().size(), 2u);
    EXPECT_EQ(input.Touches()[1].finger, 1);
    // The first finger leads the pointer: 0.25 * 800 = 200 and 600 - 0.25 * 600 = 450.
    EXPECT_EQ(input.PointerPosition(), Vec2(200, 450));
    EXPECT_FALSE(input.IsMousePresent());
    Frame({Finger(SDL_FINGERUP, 7001, 0.25f, 0.25f)});
    EXPECT_EQ(input.Touches()[0].phase, TouchPhase::Ended);
}

TEST_F(InputMapperTest, AGamepadComesPlaysAndGoes) {
    // Without this hint SDL drops gamepad input while no window of the program has the focus, and
    // this test opens none.
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    mapper.WatchGamepads();
    const int device = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                                 SDL_CONTROLLER_BUTTON_MAX, 0);
    // Lets the mapper handle the event that announces the new device.
    Frame();
    ASSERT_TRUE(input.IsGamepadConnected());
    SDL_Joystick* pad = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(device));

    // About 9% of the axis's range, little enough to be taken for a stick at rest.
    SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTX, 3000);
    // SDL's vertical axis grows downwards, so its minimum is fully up, which the game reads as 1.
    SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTY, SDL_JOYSTICK_AXIS_MIN);
    SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_Y, 1);
    SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, 1);
    // A held shoulder button scrolls in each of these frames, not just in the one where it went
    // down.
    for (int frame = 0; frame < 3; ++frame) {
        Frame();
        EXPECT_EQ(input.AxisValue(Axis::MouseScrollWheel), 1);
    }
    EXPECT_EQ(input.AxisValue(Axis::Horizontal), 0);
    EXPECT_EQ(input.AxisValue(Axis::Vertical), 1);
    EXPECT_TRUE(input.IsHeld(Key::GamepadY));

    // The pad goes while its stick and buttons are still held, so the mapper has to let go of them
    // itself.
    SDL_JoystickDetachVirtual(device);
    Frame();
    EXPECT_FALSE(input.IsHeld(Key::GamepadY));
    EXPECT_EQ(input.AxisValue(Axis::Vertical), 0);
    EXPECT_EQ(input.AxisValue(Axis::MouseScrollWheel), 0);
}

}  // namespace
}  // namespace gp
