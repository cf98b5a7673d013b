#pragma once

#include <map>
#include <optional>
#include <utility>

#include "platform/desktop/sdl.h"
#include "platform/input/input.h"

namespace gp {

/// Turns SDL's events into the game's named input.
class InputMapper {
public:
    explicit InputMapper(Input& input);

    /// Begins to look for gamepads, which can take a while.
    void WatchGamepads() { gamepadSystem.emplace(SDL_INIT_GAMECONTROLLER); }
    void SetWindowSize(Vec2 inPixels, Vec2 inPoints);
    void Handle(const SDL_Event& event);
    /// Turns the wheel while a shoulder button or trigger is held.
    void Advance(float deltaTime);

private:
    enum class Device { Keyboard, Mouse, GamepadButton, GamepadTrigger };
    /// Something that can be held down, by its device's own number.
    using Control = std::pair<Device, int>;

    void SetKey(Control control, Key key, bool down);
    void SetWheelControl(Control control, float notches, bool down);
    void MoveMouse(int x, int y);
    void HandleKey(const SDL_KeyboardEvent& event);
    void HandleFinger(const SDL_TouchFingerEvent& event);
    void HandleGamepadButton(const SDL_ControllerButtonEvent& event);
    void HandleGamepadAxis(const SDL_ControllerAxisEvent& event);
    void AddGamepad(int deviceIndex);
    void RemoveGamepad(SDL_JoystickID id);
    void Release(Device device);
    void ReleaseGamepad();
    void ReleaseEverything();

    Input& input;
    Vec2 pixels{1};
    Vec2 points{1};
    std::map<Control, Key> heldKeys;
    std::map<Control, float> heldWheelControls;
    float untilNextNotch = 0;
    std::map<Axis, float> sticks;
    std::map<std::pair<SDL_TouchID, SDL_FingerID>, FingerChanged> fingers;
    std::optional<SdlSubsystem> gamepadSystem;
    std::map<SDL_JoystickID, SdlPtr<SDL_GameController>> gamepads;
};

}  // namespace gp
