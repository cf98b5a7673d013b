/*
 * Translates SDL events into changes pushed to the Input, in pixels counted from the bottom left.
 * Handle sorts the events by device, and the handlers keep what is held in maps, so that only real
 * changes are pushed. Those maps also let a lost focus or a removed gamepad end whatever was still
 * held. Advance has to be called regularly, because SDL sends nothing while a button is merely
 * held down. SetWindowSize must follow the window, or pointer positions come out wrong.
 */
#include "platform/desktop/input_mapper.h"

#include <algorithm>

namespace gp {
namespace {

constexpr float kStickDeadZone = 0.2f;
// Apart, so that a trigger held near one of them does not chatter.
constexpr float kTriggerPressed = 0.5f;
constexpr float kTriggerReleased = 0.3f;
constexpr float kFirstNotchDelay = 0.3f;
constexpr float kNotchInterval = 0.1f;

// The place wins over the label: on an AZERTY keyboard the key labelled Z sits where W is expected
// and gives Up, not Key::Z.
std::optional<Key> KeyOf(const SDL_Keysym& key) {
    // WASD go by their place on the keyboard, the other keys by their label.
    switch (key.scancode) {
        case SDL_SCANCODE_W: return Key::Up;
        case SDL_SCANCODE_A: return Key::Left;
        case SDL_SCANCODE_S: return Key::Down;
        case SDL_SCANCODE_D: return Key::Right;
        default: break;
    }
    switch (key.sym) {
        case SDLK_UP: return Key::Up;
        case SDLK_LEFT: return Key::Left;
        case SDLK_DOWN: return Key::Down;
        case SDLK_RIGHT: return Key::Right;
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return Key::Cancel;
        case SDLK_DELETE: return Key::Delete;
        case SDLK_z: return Key::Z;
        case SDLK_x: return Key::X;
        default: return std::nullopt;
    }
}

std::optional<Key> KeyOfGamepadButton(int button) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_A: return Key::GamepadA;
        case SDL_CONTROLLER_BUTTON_B: return Key::GamepadB;
        case SDL_CONTROLLER_BUTTON_X: return Key::GamepadX;
        case SDL_CONTROLLER_BUTTON_Y: return Key::GamepadY;
        case SDL_CONTROLLER_BUTTON_START: return Key::GamepadMenu;
        case SDL_CONTROLLER_BUTTON_BACK: return Key::Cancel;
        case SDL_CONTROLLER_BUTTON_DPAD_UP: return Key::Up;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return Key::Left;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return Key::Down;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return Key::Right;
        default: return std::nullopt;
    }
}

// Stretches what lies beyond the dead zone back to the full range, so that the value grows from 0
// without a jump. A tilt of 0.6 gives (0.6 - 0.2) / 0.8 = 0.5, -0.6 gives -0.5, and 0.1 gives 0.
float PastDeadZone(float tilt) {
    return std::copysign(std::max(std::abs(tilt) - kStickDeadZone, 0.0f) / (1 - kStickDeadZone), tilt);
}

}  // namespace

InputMapper::InputMapper(Input& input) : input(input) {
    // A finger must not count twice, as itself and as a mouse.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // The click that brings the window to the front also reaches the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
}

void InputMapper::SetWindowSize(Vec2 inPixels, Vec2 inPoints) {
    pixels = inPixels;
    points = inPoints;
}

void InputMapper::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEMOTION:
            if (event.motion.which != SDL_TOUCH_MOUSEID) MoveMouse(event.motion.x, event.motion.y);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) break;
            // Moves first, so that the press is pushed after the position it belongs to.
            MoveMouse(event.button.x, event.button.y);
            SetKey({Device::Mouse, SDL_BUTTON_LEFT}, Key::Fire1, event.type == SDL_MOUSEBUTTONDOWN);
            break;
        case SDL_MOUSEWHEEL: input.Push(AxisChanged{Axis::MouseScrollWheel, event.wheel.preciseY}); break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: HandleKey(event.key); break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: HandleFinger(event.tfinger); break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: HandleGamepadButton(event.cbutton); break;
        case SDL_CONTROLLERAXISMOTION: HandleGamepadAxis(event.caxis); break;
        case SDL_CONTROLLERDEVICEADDED: AddGamepad(event.cdevice.which); break;
        case SDL_CONTROLLERDEVICEREMOVED: RemoveGamepad(event.cdevice.which); break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) ReleaseEverything();
            break;
        default: break;
    }
}

void InputMapper::Advance(float deltaTime) {
    // The time runs only while something is held. A call gives each control at most one notch,
    // however long the frame was, so a stall does not end in a burst of scrolling.
    if (heldWheelControls.empty() || (untilNextNotch -= deltaTime) > 0) return;
    untilNextNotch = kNotchInterval;
    for (const auto& [control, notches] : heldWheelControls) input.Push(AxisChanged{Axis::MouseScrollWheel, notches});
}

/// Several controls stand for the same key, which is down while any of them is.
void InputMapper::SetKey(Control control, Key key, bool down) {
    const auto isHeld = [&] {
        return std::any_of(heldKeys.begin(), heldKeys.end(), [&](const auto& held) { return held.second == key; });
    };
    const bool wasHeld = isHeld();
    if (down) {
        heldKeys.emplace(control, key);
    } else {
        heldKeys.erase(control);
    }
    // Only the first press and the last release get through. With W and the D-pad both holding Up,
    // letting go of W pushes nothing; letting go of the D-pad as well pushes the release.
    if (isHeld() != wasHeld) input.Push(KeyChanged{key, !wasHeld});
}

// The first notch comes at once, the next after 0.3 s and the others every 0.1 s. A trigger
// reports again and again while it moves; emplace fails for a control already held, so those
// reports neither add notches nor restart the delay. All held controls share one timer.
void InputMapper::SetWheelControl(Control control, float notches, bool down) {
    if (!down) {
        heldWheelControls.erase(control);
    } else if (heldWheelControls.emplace(control, notches).second) {
        input.Push(AxisChanged{Axis::MouseScrollWheel, notches});
        untilNextNotch = kFirstNotchDelay;
    }
}

void InputMapper::MoveMouse(int x, int y) {
    // Aims at the middle of the point and scales it to pixels. In a window of 800 by 600 points
    // and 1600 by 1200 pixels, (10, 0) becomes (21, 1) from the top, and so (21, 1199) from the
    // bottom.
    const Vec2 fromTop = (Vec2{x, y} + 0.5f) * (pixels / points);
    input.Push(MouseMoved{{fromTop.x, pixels.y - fromTop.y}});
}

void InputMapper::HandleKey(const SDL_KeyboardEvent& event) {
    if (const auto key = KeyOf(event.keysym); key && !event.repeat) {
        // The scancode names the control, so W and the up arrow count as two controls holding one
        // key.
        SetKey({Device::Keyboard, event.keysym.scancode}, *key, event.type == SDL_KEYDOWN);
    }
}

void InputMapper::HandleFinger(const SDL_TouchFingerEvent& event) {
    // Finger ids are only distinct within one touch device, so the device is part of the key.
    const std::pair id{event.touchId, event.fingerId};
    // SDL gives fingers as fractions of the window, from 0 to 1, with y growing downwards.
    const Vec2 position = Vec2{event.x, 1 - event.y} * pixels;
    const auto known = fingers.find(id);
    if (known != fingers.end()) {
        const bool lifted = event.type == SDL_FINGERUP;
        known->second = {known->second.finger, lifted ? TouchPhase::Ended : TouchPhase::Moved, position};
        input.Push(known->second);
        if (lifted) fingers.erase(known);
    } else if (event.type == SDL_FINGERDOWN) {
        // Takes the lowest free number: when finger 0 of 0, 1 and 2 lifts, the next one down
        // becomes 0 and the others keep theirs. A motion or lift of an unknown finger gets no
        // number and is ignored.
        int number = 0;
        const auto hasNumber = [&](const auto& finger) { return finger.second.finger == number; };
        while (std::any_of(fingers.begin(), fingers.end(), hasNumber)) ++number;
        input.Push(fingers[id] = {number, TouchPhase::Began, position});
    }
}

void InputMapper::HandleGamepadButton(const SDL_ControllerButtonEvent& event) {
    const Control control{Device::GamepadButton, event.button};
    const bool down = event.type == SDL_CONTROLLERBUTTONDOWN;
    if (event.button == SDL_CONTROLLER_BUTTON_LEFTSHOULDER) SetWheelControl(control, -1, down);
    if (event.button == SDL_CONTROLLER_BUTTON_RIGHTSHOULDER) SetWheelControl(control, 1, down);
    if (const auto key = KeyOfGamepadButton(event.button)) SetKey(control, *key, down);
}

void InputMapper::HandleGamepadAxis(const SDL_ControllerAxisEvent& event) {
    // The axis reaches from -32768 to 32767, so the far negative end would fall just below -1.
    const float tilt = Clamp(static_cast<float>(event.value) / SDL_JOYSTICK_AXIS_MAX, -1, 1);
    const auto setStick = [&](Axis axis, float sign) {
        // A resting stick jitters, and must not take the pointer from the mouse.
        const float value = PastDeadZone(tilt) * sign;
        // Everything within the dead zone compares equal to 0, so a resting stick pushes nothing.
        if (std::exchange(sticks[axis], value) != value) input.Push(AxisChanged{axis, value});
    };
    const auto setTrigger = [&](float notches) {
        // Between the two limits the last state stays: a pull to 0.6 presses, easing to 0.4 still
        // holds, and 0.3 releases.
        if (tilt > kTriggerReleased && tilt < kTriggerPressed) return;
        SetWheelControl({Device::GamepadTrigger, event.axis}, notches, tilt >= kTriggerPressed);
    };
    switch (event.axis) {
        case SDL_CONTROLLER_AXIS_LEFTX: return setStick(Axis::Horizontal, 1);
        // SDL counts a stick pushed down as positive, so the sign is turned to make up positive.
        case SDL_CONTROLLER_AXIS_LEFTY: return setStick(Axis::Vertical, -1);
        case SDL_CONTROLLER_AXIS_RIGHTX: return setStick(Axis::CursorX, 1);
        case SDL_CONTROLLER_AXIS_RIGHTY: return setStick(Axis::CursorY, -1);
        case SDL_CONTROLLER_AXIS_TRIGGERLEFT: return setTrigger(-1);
        case SDL_CONTROLLER_AXIS_TRIGGERRIGHT: return setTrigger(1);
        default: return;
    }
}

void InputMapper::AddGamepad(int deviceIndex) {
    SdlPtr<SDL_GameController> gamepad{SDL_GameControllerOpen(deviceIndex)};
    if (!gamepad) return;
    // Kept by instance id, as the event for a removal carries that and not the device index.
    gamepads[SDL_JoystickGetDeviceInstanceID(deviceIndex)] = std::move(gamepad);
    input.Push(GamepadsChanged{true});
}

void InputMapper::RemoveGamepad(SDL_JoystickID id) {
    gamepads.erase(id);
    // A control does not tell which gamepad it is on, so whatever is held on the remaining ones is
    // let go too.
    ReleaseGamepad();
    input.Push(GamepadsChanged{!gamepads.empty()});
}

void InputMapper::Release(Device device) {
    // Goes through a copy, since SetKey erases from heldKeys.
    for (const auto& [control, key] : std::map{heldKeys}) {
        if (control.first == device) SetKey(control, key, false);
    }
}

void InputMapper::ReleaseGamepad() {
    Release(Device::GamepadButton);
    heldWheelControls.clear();
    // The map is emptied as well, so that a stick still tilted counts as a change at its next
    // event.
    for (const auto& [axis, value] : std::exchange(sticks, {})) {
        if (value != 0) input.Push(AxisChanged{axis, 0});
    }
}

/// The releases will go to another window.
void InputMapper::ReleaseEverything() {
    Release(Device::Keyboard);
    Release(Device::Mouse);
    ReleaseGamepad();
    // Each touch ends where it was last seen. With its record gone, later events of that finger
    // are ignored until it touches down again.
    for (const auto& [id, last] : std::exchange(fingers, {})) {
        input.Push(FingerChanged{last.finger, TouchPhase::Ended, last.position});
    }
}

}  // namespace gp
