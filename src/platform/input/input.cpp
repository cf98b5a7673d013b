/*
 * Collects device events and turns them into one steady picture of keys, axes, touches and a
 * single pointer per frame. Push() just queues; BeginFrame() clears what lasted one frame, hands
 * the queue to the Apply() overloads in order, and moves the gamepad's cursor last. The first
 * event that answers false stops the run and stays queued with everything behind it, so order is
 * kept across frames. `source` remembers which device last took the pointer, and the queries read
 * the state that BeginFrame() left.
 */
#include "platform/input/input.h"

#include <utility>

#include "platform/base/strings.h"

namespace gp {
namespace {

// Several names may share a key: "A" and "Left" both give Key::Left. Lookup() ignores case and
// takes the first match, so two names that differ only in case would hide one another.
constexpr std::pair<std::string_view, Key> kKeyNames[] = {
    {"Fire1", Key::Fire1},
    {"Cancel", Key::Cancel},
    {"Escape", Key::Cancel},
    {"Gamepad_A", Key::GamepadA},
    {"Gamepad_B", Key::GamepadB},
    {"Gamepad_X", Key::GamepadX},
    {"Gamepad_Y", Key::GamepadY},
    {"Gamepad_Menu", Key::GamepadMenu},
    {"Delete", Key::Delete},
    {"Z", Key::Z},
    {"X", Key::X},
    {"Left", Key::Left},
    {"Right", Key::Right},
    {"Up", Key::Up},
    {"Down", Key::Down},
    {"A", Key::Left},
    {"D", Key::Right},
    {"W", Key::Up},
    {"S", Key::Down},
};

constexpr std::pair<std::string_view, Axis> kAxisNames[] = {
    {"Horizontal", Axis::Horizontal}, {"Vertical", Axis::Vertical}, {"Mouse ScrollWheel", Axis::MouseScrollWheel},
    {"CursorX", Axis::CursorX},       {"CursorY", Axis::CursorY},
};

/// Screen heights a second at full tilt.
constexpr float kCursorSpeed = 1.1f;

template <class Value, std::size_t Count>
std::optional<Value> Lookup(const std::pair<std::string_view, Value> (&table)[Count], std::string_view name) {
    for (const auto& [known, value] : table) {
        if (ToLower(known) == ToLower(name)) return value;
    }
    return std::nullopt;
}

template <class Enum>
std::size_t At(Enum value) {
    return static_cast<std::size_t>(value);
}

}  // namespace

std::optional<Key> KeyByName(std::string_view name) {
    return Lookup(kKeyNames, name);
}

std::optional<Axis> AxisByName(std::string_view name) {
    return Lookup(kAxisNames, name);
}

Input::Input(bool touchFirst) : source(touchFirst ? Source::Finger : Source::Mouse) {}

bool Input::IsHeld(Key key) const {
    return keys[At(key)].held;
}

bool Input::WentDown(Key key) const {
    // `changed` lasts until the next BeginFrame(), and SetKey() lets a key flip once a frame, so
    // changed and held together mean a press in this frame.
    return keys[At(key)].changed && IsHeld(key);
}

bool Input::WentUp(Key key) const {
    return keys[At(key)].changed && !IsHeld(key);
}

float Input::AxisValue(Axis axis) const {
    const auto withKeys = [&](Key less, Key more) {
        // The difference of the two bools is -1, 0 or 1, so opposite keys cancel out. A stick at
        // 0.5 with the right key held gives 1.5, which is clamped to 1.
        return Clamp(axes[At(axis)] + static_cast<float>(IsHeld(more) - IsHeld(less)), -1, 1);
    };
    if (axis == Axis::Horizontal) return withKeys(Key::Left, Key::Right);
    if (axis == Axis::Vertical) return withKeys(Key::Down, Key::Up);
    return axes[At(axis)];
}

void Input::Push(const InputEvent& event) {
    pending.push_back(event);
}

void Input::BeginFrame(float deltaTime, Vec2 screenSize) {
    // Set before the events are applied, because UseGamepad() centres the pointer by this size.
    screen = screenSize;
    for (KeyState& key : keys) key.changed = false;
    axes[At(Axis::MouseScrollWheel)] = 0;
    AgeTouches();

    auto next = pending.begin();
    while (next != pending.end() && std::visit([this](const auto& event) { return Apply(event); }, *next)) ++next;
    pending.erase(pending.begin(), next);
    MoveCursor(deltaTime);
}

// Each Apply() answers false for an event that has to wait for the next frame.
bool Input::Apply(const MouseMoved& event) {
    // A press or release belongs where it happened, not where the mouse went afterwards.
    if (keys[At(Key::Fire1)].changed) return false;
    // While a finger is on the list, mouse movement is used up without effect, so the pointer
    // stays with the finger.
    if (!touches.empty()) return true;
    pointer = event.position;
    source = Source::Mouse;
    return true;
}

bool Input::Apply(const KeyChanged& event) {
    switch (event.key) {
        case Key::Fire1:
            // The first finger holds Fire1 here. Letting the mouse button through could release it
            // under the finger, so the event is dropped, not kept waiting.
            if (pointerFinger) return true;
            if (event.down) source = Source::Mouse;
            break;
        case Key::GamepadA:
            // A also acts as Fire1. Fire1 is tried first: if it already changed in this frame, the
            // whole event waits and GamepadA stays as it was.
            if (!SetKey(Key::Fire1, event.down)) return false;
            [[fallthrough]];
        case Key::GamepadB:
        case Key::GamepadX:
        case Key::GamepadY:
        case Key::GamepadMenu:
            if (event.down) UseGamepad();
            break;
        default: break;
    }
    return SetKey(event.key, event.down);
}

bool Input::Apply(const FingerChanged& event) {
    auto touch = std::ranges::find(touches, event.finger, &Touch::finger);
    if (touch == touches.end()) {
        // A finger that is not on the list can only join by landing; its other events are dropped.
        if (event.phase != TouchPhase::Began) return true;
        // Only a finger that lands on an empty list drives the pointer and Fire1. When it lifts
        // while others remain, none of them takes over.
        if (touches.empty()) {
            if (!SetKey(Key::Fire1, true)) return false;
            pointerFinger = event.finger;
        }
        source = Source::Finger;
        touches.push_back({event.finger, TouchPhase::Began, event.position});
    } else {
        // Began and Ended must each be seen for a frame, so a further event of that finger waits
        // until AgeTouches() has moved it on or removed it.
        if (touch->phase == TouchPhase::Began || touch->phase == TouchPhase::Ended) return false;
        // Several moves in a frame add up: from x 10 to 14 and then 19 gives a delta of 9.
        touch->delta += event.position - touch->position;
        touch->position = event.position;
        touch->phase = event.phase == TouchPhase::Ended ? TouchPhase::Ended : TouchPhase::Moved;
    }
    if (pointerFinger != event.finger) return true;
    pointer = event.position;
    if (event.phase == TouchPhase::Ended) {
        SetKey(Key::Fire1, false);
        pointerFinger.reset();
    }
    return true;
}

bool Input::Apply(const AxisChanged& event) {
    if (event.axis == Axis::MouseScrollWheel) {
        axes[At(event.axis)] += event.value;
        // Turning the wheel shows that there is a mouse, but it does not take the pointer from a
        // finger still on the list.
        if (source == Source::Finger && touches.empty()) source = Source::Mouse;
        return true;
    }
    axes[At(event.axis)] = Clamp(event.value, -1, 1);
    // A stick that reports zero is at rest and must not take the pointer from the mouse or a
    // finger.
    if ((event.axis == Axis::CursorX || event.axis == Axis::CursorY) && event.value != 0) UseGamepad();
    return true;
}

bool Input::Apply(const GamepadsChanged& event) {
    gamepadConnected = event.anyConnected;
    if (gamepadConnected) return true;
    // A gamepad that is pulled out never reports that its sticks and buttons were let go.
    if (IsHeld(Key::GamepadA)) keys[At(Key::Fire1)] = {false, true};
    // Cleared outright, `changed` included, so these keys do not report WentUp(); Fire1 above
    // does.
    for (Key key : {Key::GamepadA, Key::GamepadB, Key::GamepadX, Key::GamepadY, Key::GamepadMenu}) keys[At(key)] = {};
    axes = {};
    if (source == Source::Gamepad) source = Source::Mouse;
    return true;
}

void Input::UseGamepad() {
    gamepadConnected = true;
    // The pointer starts at -1, outside the screen, and a cursor there could not be seen. On an
    // 800 by 600 screen it would start at (400, 300).
    if (source != Source::Gamepad && !Box{Vec2{0}, screen}.Contains(pointer)) pointer = screen * 0.5f;
    source = Source::Gamepad;
}

bool Input::SetKey(Key key, bool down) {
    KeyState& state = keys[At(key)];
    // A repeated report of the same state is accepted but does not count as a new press or
    // release.
    if (state.held == down) return true;
    if (state.changed) return false;
    state = {down, true};
    return true;
}

void Input::AgeTouches() {
    std::erase_if(touches, [](const Touch& touch) { return touch.phase == TouchPhase::Ended; });
    for (Touch& touch : touches) {
        // `delta` still holds the last frame's movement here, so this test has to come before the
        // reset. A finger that landed in the last frame has none and becomes Stationary.
        if (touch.delta == Vec2{0}) touch.phase = TouchPhase::Stationary;
        touch.delta = Vec2{0};
    }
}

void Input::MoveCursor(float deltaTime) {
    if (source != Source::Gamepad) return;
    // At half tilt along one axis the factor is 0.5 * 0.5, a quarter of full speed. The length is
    // capped at 1 because both axes at full give about 1.41.
    const Vec2 tilt{axes[At(Axis::CursorX)], axes[At(Axis::CursorY)]};
    // Squared, so that a small tilt is fine enough to aim at small things.
    const Vec2 step = tilt * std::min(glm::length(tilt), 1.0f) * (kCursorSpeed * screen.y * deltaTime);
    pointer = glm::clamp(pointer + step, Vec2{0}, screen - 1.0f);
}

}  // namespace gp
