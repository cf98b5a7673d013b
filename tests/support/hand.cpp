/*
 * Turns points of the screen into presses, moves and releases. Candidates from PointsIn() are
 * hit-tested by PointOn(), and TryTap() taps the first that lands. Tap(), Drag() and ScrollTo()
 * all go through Down(), Move() and Up(), which either call the harness's pointer or steer a
 * cursor with the stick axes.
 */
#include "support/hand.h"

#include <algorithm>
#include <cmath>

#include "platform/graphics/display.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/stage.h"

namespace gp {
namespace {

constexpr int kGrid = 12;
constexpr int kDragFrames = 8;
constexpr int kMostSteeringFrames = 300;

}  // namespace

// The grid is built once: 11 by 11 points at 1/12 to 11/12 of the box, so none lies on an edge and
// the first is the exact middle. The stable sort keeps points at equal distance in row order, so
// the order never varies.
std::vector<Vec2> PointsIn(const Box& box) {
    static const std::vector<Vec2> shares = [] {
        std::vector<Vec2> grid;
        for (int row = 1; row < kGrid; ++row) {
            for (int column = 1; column < kGrid; ++column) grid.push_back(Vec2{column, row} / float{kGrid});
        }
        std::ranges::stable_sort(grid, {}, [](Vec2 share) { return glm::distance(share, Vec2{0.5f}); });
        return grid;
    }();
    std::vector<Vec2> points = shares;
    for (Vec2& point : points) point = box.min + box.Size() * point;
    return points;
}

std::optional<Vec2> PointOn(const Ref<SceneObject>& object) {
    if (!IsActive(object)) return std::nullopt;
    const Box screen{Vec2{1}, ScreenSize() - 1.0f};
    for (const Vec2 point : PointsIn(object->Rect().WorldBox())) {
        if (!screen.Contains(point)) continue;
        const Ref<SceneObject> hit = GetStage().HitTest(point);
        if (hit && hit->IsInside(*object)) return point;
    }
    return std::nullopt;
}

void Hand::Tap(Vec2 point) {
    Down(point);
    Up(point);
}

bool Hand::TryTap(const Ref<SceneObject>& object) {
    const std::optional<Vec2> point = PointOn(object);
    if (point) Tap(*point);
    return point.has_value();
}

void Hand::Drag(Vec2 from, Vec2 to, float rest) {
    Down(from);
    for (int frame = 1; frame <= kDragFrames; ++frame) Move(Lerp(from, to, static_cast<float>(frame) / kDragFrames));
    if (rest > 0) game.Wait(rest);
    Up(to);
}

void Hand::ScrollTo(const SceneObject& object) {
    const Ref<ScrollView> scroll = object.GetInParents<ScrollView>();
    if (!scroll) return game.Wait(0.5f);
    const Box view = scroll->Viewport().WorldBox();
    // At most 0.4 of the view from its centre keeps both ends of the drag inside it. With a view
    // 1000 wide and an object 900 to the right, the drag goes 400 to the left, and further calls
    // do the rest.
    const Vec2 longest = view.Size() * 0.4f;
    const Vec2 way = glm::clamp(view.Center() - object.Rect().WorldBox().Center(), -longest, longest);
    // In view already, it is only covered by something that will pass.
    if (glm::length(way) < 60) return game.Wait(0.5f);
    // With a rest, so that the picture does not coast.
    Drag(view.Center(), view.Center() + way, 0.5f);
}

void Hand::Down(Vec2 point) {
    if (tool != Tool::Gamepad) return game.Down(point);
    Steer(point);
    game.Press(Key::GamepadA);
}

void Hand::Move(Vec2 point) {
    tool == Tool::Gamepad ? Steer(point) : game.Move(point);
}

// A gamepad lets go wherever the last Steer() left the cursor; the point is not used.
void Hand::Up(Vec2 point) {
    tool == Tool::Gamepad ? game.Release(Key::GamepadA) : game.Up(point);
}

// Full tilt from afar, and less as the cursor comes close.
void Hand::Steer(Vec2 point) {
    // After the last frame it gives up without an error, wherever the cursor is. On a screen 1000
    // high, full tilt lasts until 30 from the point, and at 7.5 the tilt is sqrt(7.5 / 30) = 0.5.
    for (int frame = 0; frame < kMostSteeringFrames; ++frame) {
        const Vec2 way = point - GetInput().PointerPosition();
        const float distance = glm::length(way);
        if (distance < 0.5f) break;
        const Vec2 tilt = way / distance * std::min(1.0f, std::sqrt(distance / (0.03f * ScreenSize().y)));
        GetInput().Push(AxisChanged{Axis::CursorX, tilt.x});
        game.SetAxis(Axis::CursorY, tilt.y);
    }
    // Without this the sticks would stay tilted after the loop.
    GetInput().Push(AxisChanged{Axis::CursorX, 0});
    game.SetAxis(Axis::CursorY, 0);
}

}  // namespace gp
