#pragma once

#include <optional>
#include <vector>

#include "platform/world/scene_object.h"
#include "playtest/harness.h"

namespace gp {

/// Points all over a box, from its middle outwards.
std::vector<Vec2> PointsIn(const Box& box);
/// A point of the screen where a tap lands on the object or on a part of it.
std::optional<Vec2> PointOn(const Ref<SceneObject>& object);

/// Taps and drags, with the harness's own pointer or with a gamepad.
class Hand {
public:
    enum class Tool { MouseOrFinger, Gamepad };

    explicit Hand(Harness& harness, Tool held = Tool::MouseOrFinger) : game(harness), tool(held) {}

    void Tap(Vec2 point);
    /// False, with nothing done, when the object is missing, hidden or covered.
    bool TryTap(const Ref<SceneObject>& object);
    /// Rests for `rest` seconds before it lets go.
    void Drag(Vec2 from, Vec2 to, float rest = 0);
    /// One drag that brings the object nearer to the middle of its scroll view. When it is there already, only waits.
    void ScrollTo(const SceneObject& object);

private:
    void Down(Vec2 point);
    void Move(Vec2 point);
    void Up(Vec2 point);
    void Steer(Vec2 point);

    Harness& game;
    Tool tool;
};

}  // namespace gp
