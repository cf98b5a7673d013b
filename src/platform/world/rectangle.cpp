/*
 * Converts between a rectangle's stored state and its size and place in the world. Setters turn
 * the wanted size or position into anchored values, using the parent's present size, and mark the
 * rectangle and everything below it as stale. The next read resolves the parents first and caches
 * the result until another change.
 */
#include "platform/world/rectangle.h"

#include <glm/trigonometric.hpp>

#include "platform/world/component.h"

namespace gp {
namespace {

float WithinFullTurn(float degrees) {
    // fmod keeps the sign, so -90 becomes 270. A tiny negative rest can round up to 360 itself,
    // which the last line turns into 0.
    const float rest = std::fmod(degrees, 360.0f);
    const float positive = rest < 0 ? rest + 360 : rest;
    return positive < 360 ? positive : 0;
}

}  // namespace

void Rectangle::Anchors(Vec2 min, Vec2 max) {
    AnchorMin(min);
    AnchorMax(max);
}

void Rectangle::Offsets(Vec2 min, Vec2 max) {
    ExtraSize(max - min);
    // Needs the `extraSize` set just above: offsets 10 and -30 with pivot 0.5 give a size of -40
    // and a position of 10 - 20 = -10.
    AnchoredPosition(min + extraSize * pivot);
}

void Rectangle::Size(Vec2 value) {
    const Rectangle* parent = Parent();
    ExtraSize(parent ? value - parent->Size() * (anchorMax - anchorMin) : value);
}

void Rectangle::LocalPosition(Vec2 value) {
    const Rectangle* parent = Parent();
    if (!parent) return AnchoredPosition(value);
    // Takes away what Resolve adds for the anchors and both pivots, so the two formulas must
    // change together.
    AnchoredPosition(value - parent->Size() * (anchorMin + (anchorMax - anchorMin) * pivot - parent->pivot));
}

void Rectangle::Position(Vec2 value) {
    const Rectangle* parent = Parent();
    LocalPosition(parent ? parent->ToLocal(value) : value);
}

void Rectangle::Angle(float degrees) {
    angle = WithinFullTurn(degrees);
    Invalidate();
}

void Rectangle::Turn(float degrees) {
    turn = WithinFullTurn(degrees);
    Invalidate();
}

Box Rectangle::LocalBox() const {
    const Vec2 size = Size();
    return {-pivot * size, (1.0f - pivot) * size};
}

Box Rectangle::WorldBox() const {
    const Affine& toWorld = ToWorld();
    const Vec2 center = toWorld.Apply(LocalBox().Center());
    // Half of each edge vector, made positive and summed, reaches the furthest corner even when
    // turned or mirrored: a 2 by 2 square at 45 degrees reaches 1.41.
    const Vec2 reach = (glm::abs(toWorld.xAxis * Width()) + glm::abs(toWorld.yAxis * Height())) * 0.5f;
    return {center - reach, center + reach};
}

void Rectangle::Resolve() const {
    Affine local{{scale.x, 0}, {0, scale.y}};
    // Must come before the rotation, which reads the narrowed x axis. At 60 degrees the width
    // halves; between 90 and 270 the picture is mirrored.
    if (turn != 0) local.xAxis *= std::cos(glm::radians(turn));
    if (angle != 0) {
        const Vec2 direction{std::cos(glm::radians(angle)), std::sin(glm::radians(angle))};
        local = {direction * local.xAxis.x, Vec2{-direction.y, direction.x} * scale.y};
    }
    placement = {extraSize, anchoredPosition, {local.xAxis, local.yAxis, anchoredPosition}};
    if (const Rectangle* parent = Parent()) {
        const Placement& outer = parent->Resolved();
        const Vec2 span = anchorMax - anchorMin;
        placement.size += outer.size * span;
        // A child anchored at 0 in a parent 200 wide with pivot 0.5 starts from -100.
        placement.localPosition += outer.size * (anchorMin + span * pivot - parent->pivot);
        placement.toWorld = {outer.toWorld.ApplyToOffset(local.xAxis), outer.toWorld.ApplyToOffset(local.yAxis),
                             outer.toWorld.Apply(placement.localPosition)};
    }
    stale = false;
}

// Resolving a rectangle resolves its parents first, so everything below a stale one is stale already.
void Rectangle::Invalidate() {
    if (stale) return;
    stale = true;
    for (const Ref<SceneObject>& child : owner.Children()) child->Rect().Invalidate();
}

const Rectangle* Rectangle::Parent() const {
    SceneObject* parent = owner.parent.Get();
    return parent ? &parent->Rect() : nullptr;
}

void Rectangle::Restore(const Placement& before) {
    Size(before.size);
    Position(before.toWorld.origin);
    const Affine now = ToWorld();
    // A flattened frame gives no usable ratio or heading, so only size and position are restored
    // then.
    if (now.Determinant() == 0 || before.toWorld.Determinant() == 0) return;
    const auto lengths = [](const Affine& frame) { return Vec2{glm::length(frame.xAxis), glm::length(frame.yAxis)}; };
    const auto heading = [](const Affine& frame) { return glm::degrees(std::atan2(frame.xAxis.y, frame.xAxis.x)); };
    Scale(scale * (lengths(before.toWorld) / lengths(now)));
    Angle(angle + (heading(before.toWorld) - heading(now)));
}

}  // namespace gp
