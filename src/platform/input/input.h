#pragma once

#include <array>
#include <optional>
#include <span>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/base/math.h"

namespace gp {

/// The named buttons and keys. Fire1 is the primary mouse button, the first finger, or the gamepad's A.
enum class Key {
    Fire1,
    Cancel,
    GamepadA,
    GamepadB,
    GamepadX,
    GamepadY,
    GamepadMenu,
    Delete,
    Z,
    X,
    Left,
    Right,
    Up,
    Down
};
/// Horizontal and Vertical follow the arrow keys and the left stick; the cursor axes are the right stick.
enum class Axis { Horizontal, Vertical, MouseScrollWheel, CursorX, CursorY };

/// "Fire1", "Cancel", "Gamepad_B", "Delete", "Z" and so on.
std::optional<Key> KeyByName(std::string_view name);
/// "Horizontal", "Vertical", "Mouse ScrollWheel", "CursorX", "CursorY".
std::optional<Axis> AxisByName(std::string_view name);

/// Touch screens report their fingers one by one, so a finger still counts as Moved in the frame after a movement:
/// else the two fingers of a pinch might never move in the same frame.
enum class TouchPhase { Began, Moved, Stationary, Ended };

struct Touch {
    int finger = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position{0};
    /// The movement during this frame.
    Vec2 delta{0};
};

/// What the devices report. Positions are screen pixels from the lower left.
struct MouseMoved {
    Vec2 position;
};
/// Key::Fire1 here is the mouse button.
struct KeyChanged {
    Key key;
    bool down;
};
struct FingerChanged {
    int finger;
    /// Began, Moved or Ended.
    TouchPhase phase;
    Vec2 position;
};
/// A stick holds its value; wheel notches add up and last one frame.
struct AxisChanged {
    Axis axis;
    float value;
};
struct GamepadsChanged {
    bool anyConnected;
};
using InputEvent = std::variant<MouseMoved, KeyChanged, FingerChanged, AxisChanged, GamepadsChanged>;

/// The state of all input devices during one frame.
class Input {
public:
    /// `touchFirst`: the device has no mouse until one is used.
    explicit Input(bool touchFirst);

    bool IsHeld(Key key) const;
    bool WentDown(Key key) const;
    bool WentUp(Key key) const;
    float AxisValue(Axis axis) const;

    /// The mouse, the first finger or the gamepad's cursor, whichever was used last.
    Vec2 PointerPosition() const { return pointer; }
    /// Fingers in the order they touched; one that was lifted stays for a frame as Ended.
    std::span<const Touch> Touches() const { return touches; }
    /// False while the pointer last used is a finger. The gamepad's cursor counts as a mouse.
    bool IsMousePresent() const { return source != Source::Finger; }
    bool IsGamepadConnected() const { return gamepadConnected; }
    /// The gamepad drives the pointer.
    bool IsGamepadInUse() const { return source == Source::Gamepad; }

    void Push(const InputEvent& event);
    /// Takes in the pushed events. One that would undo a press or release of the same frame waits for the next,
    /// so the quickest tap is still seen.
    void BeginFrame(float deltaTime, Vec2 screenSize);

private:
    enum class Source { Mouse, Finger, Gamepad };
    struct KeyState {
        bool held = false;
        bool changed = false;
    };

    bool Apply(const MouseMoved& event);
    bool Apply(const KeyChanged& event);
    bool Apply(const FingerChanged& event);
    bool Apply(const AxisChanged& event);
    bool Apply(const GamepadsChanged& event);
    void UseGamepad();
    bool SetKey(Key key, bool down);
    void AgeTouches();
    void MoveCursor(float deltaTime);

    std::vector<InputEvent> pending;
    std::array<KeyState, static_cast<int>(Key::Down) + 1> keys{};
    std::array<float, static_cast<int>(Axis::CursorY) + 1> axes{};
    std::vector<Touch> touches;
    std::optional<int> pointerFinger;
    Vec2 pointer{-1};
    Vec2 screen{0};
    Source source;
    bool gamepadConnected = false;
};

Input& GetInput();

}  // namespace gp
