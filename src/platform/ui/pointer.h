#pragma once

#include "platform/world/scene_object.h"

namespace gp {

enum class PointerAction { Enter, Exit, Down, Up, Click, BeginDrag, Drag, EndDrag, Scroll };

struct PointerEvent {
    /// In screen pixels.
    Vec2 position{0};
    /// The movement since the last frame.
    Vec2 delta{0};
    /// Wheel notches.
    float scroll = 0;
    /// The object under the pointer and all its parents, innermost first.
    Objects hovered;
};

/// A component that takes pointer events. Enter and Exit reach every hovered object. The others climb from the
/// graphic under the pointer to the first object with a running component that handles them.
class PointerHandler {
public:
    virtual bool Handles(PointerAction action) const = 0;
    virtual void OnPointer(PointerAction action, const PointerEvent& event) = 0;

protected:
    ~PointerHandler() = default;
};

/// Turns the input of each frame into pointer events. There is one pointer: the mouse, the first finger or the
/// gamepad's cursor. A second finger makes the press a gesture, which is no click.
class Pointer {
public:
    /// The state as of this frame.
    const PointerEvent& State() const { return event; }

    void Dispatch();

private:
    void Hover(const Ref<SceneObject>& hit);
    void Press(const Ref<SceneObject>& hit);
    void Hold();
    void Release(const Ref<SceneObject>& hit);
    void Send(const Ref<SceneObject>& target, PointerAction action);

    PointerEvent event;
    Objects previouslyHovered;
    Ref<SceneObject> pressed;
    Ref<SceneObject> clicked;
    Ref<SceneObject> dragged;
    Vec2 pressPosition{0};
    bool dragging = false;
};

Pointer& GetPointer();

}  // namespace gp
