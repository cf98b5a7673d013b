/*
 * Changes position, angle, alpha or a shake offset over time. Move(), Rotate(), Fade() and Shake()
 * add a tween and return it for chained settings; Advance() steps the tweens by the frame time,
 * and Step() turns elapsed time into an eased share that Apply() writes to the target. The start
 * value is read at the first step, so a tween sets out from where its target is by then.
 */
#include "platform/ui/tweens.h"

#include <glm/trigonometric.hpp>

#include "platform/base/log.h"
#include "platform/base/random.h"
#include "platform/ui/graphic.h"

namespace gp {

float Eased(Ease ease, float share) {
    switch (ease) {
        // Fast at first: half the time gives 0.75 of the way. InOutQuad is slow at both ends: 0.25
        // gives 0.125 and 0.75 gives 0.875.
        case Ease::OutQuad: return share * (2 - share);
        case Ease::InOutQuad: return share < 0.5f ? 2 * share * share : 1 - 2 * (1 - share) * (1 - share);
        default: return share;
    }
}

Tween& Tween::Easing(Ease value) {
    ease = value;
    return *this;
}

Tween& Tween::Loops(int count) {
    loops = count;
    return *this;
}

Tween& Tween::OnComplete(Component& owner, std::function<void()> callback) {
    callbackOwner = owner;
    onComplete = std::move(callback);
    return *this;
}

bool Tween::Step(float deltaTime) {
    if (!std::exchange(started, true)) from = CurrentValue();
    elapsed += deltaTime;
    // Frame times are floats and need not add up to exactly the duration.
    constexpr float kRounding = 1e-4f;
    if (elapsed + kRounding >= seconds) {
        // A count of 3 plays three times; 0 and 1 both play once.
        if (loops != kEndless && --loops <= 0) {
            Apply(1);
            return false;
        }
        // The surplus carries over, so loops keep time: a one-second tween at 1.02 goes on from
        // 0.02. The maximum catches an end accepted slightly early by the rounding.
        elapsed = std::max(0.0f, elapsed - seconds);
        // The next turn starts where this one ended, while a looping move or fade jumps back to
        // its start.
        if (kind == Kind::Rotate) from.x = std::fmod(from.x + to.x, 360.0f);
    }
    // A duration of 0 takes the second branch and is not divided by.
    Apply(Eased(ease, seconds > elapsed ? elapsed / seconds : 1));
    return true;
}

Vec2 Tween::CurrentValue() const {
    switch (kind) {
        case Kind::Move: return object->Rect().Position();
        case Kind::Rotate: return Vec2{object->Rect().Angle()};
        case Kind::Fade: return Vec2{graphic->color.a};
        default: return Vec2{0};
    }
}

void Tween::Apply(float share) {
    Rectangle& rect = object->Rect();
    switch (kind) {
        case Kind::Move: return rect.Position(Lerp(from, to, share));
        // Here `to` is the angle to turn by, not the one to reach.
        case Kind::Rotate: return rect.Angle(from.x + to.x * share);
        case Kind::Fade: graphic->color.a = Lerp(from.x, to.x, share); return;
        case Kind::Shake:
            // `from` is the offset last applied: a shake adds to wherever others put the object meanwhile.
            to = ShakeOffset(share);
            // Only the difference is added: after an offset of 3, one of 5 moves the object by 2.
            rect.AnchoredPosition(rect.AnchoredPosition() + (to - std::exchange(from, to)));
    }
}

Vec2 Tween::ShakeOffset(float share) const {
    const float along = share * static_cast<float>(shakePoints.size() - 1);
    // The cap lets a share of 1 end on the last point. With five points, 0.6 gives 2.4, which is
    // 0.4 of the way from point 2 to point 3.
    const auto index = std::min(static_cast<std::size_t>(along), shakePoints.size() - 2);
    return Lerp(shakePoints[index], shakePoints[index + 1], along - static_cast<float>(index));
}

Tween& Tweens::Move(SceneObject& object, Vec2 position, float seconds) {
    return Add(Tween::Kind::Move, object, position, seconds);
}

Tween& Tweens::Rotate(SceneObject& object, float degrees, float seconds) {
    return Add(Tween::Kind::Rotate, object, Vec2{degrees}, seconds);
}

Tween& Tweens::Shake(SceneObject& object, float seconds, float strength, int vibrato, float randomness) {
    Tween& tween = Add(Tween::Kind::Shake, object, Vec2{0}, seconds).Easing(Ease::Linear);
    // At least two swings, since the reach is divided by one less than their number.
    const int swings = std::max(2, TruncateToInt(seconds * static_cast<float>(vibrato)));
    float heading = GetRandom().Value() * 360;
    tween.shakePoints.emplace_back(0);
    for (int swing = 1; swing <= swings; ++swing) {
        heading += 180 + randomness * (GetRandom().Value() * 2 - 1);
        // Five swings reach 1, 0.75, 0.5, 0.25 and 0 times the strength, so the shake ends with no
        // offset left.
        const float reach = strength * static_cast<float>(swings - swing) / static_cast<float>(swings - 1);
        tween.shakePoints.push_back(Vec2{std::cos(glm::radians(heading)), std::sin(glm::radians(heading))} * reach);
    }
    return tween;
}

Tween& Tweens::Fade(Graphic& graphic, float alpha, float seconds) {
    Tween& tween = Add(Tween::Kind::Fade, graphic.Object(), Vec2{alpha}, seconds);
    tween.graphic = graphic;
    return tween;
}

void Tweens::Advance(float deltaTime) {
    bool anyOver = false;
    // By index, because a completion may add tweens; those start with the next frame.
    for (std::size_t index = 0, count = tweens.size(); index < count; ++index) {
        Tween& tween = tweens[index];
        const bool hasTarget = tween.object && (tween.kind != Tween::Kind::Fade || tween.graphic);
        if (hasTarget && tween.Step(deltaTime)) continue;
        // A tween whose target is gone ends without its callback. `tween` is not used after the
        // callback, which may add to the list, and erasing waits until the loop is done so that
        // the indices hold.
        anyOver = tween.over = true;
        if (hasTarget && tween.callbackOwner) Guarded(std::exchange(tween.onComplete, nullptr));
    }
    if (anyOver) std::erase_if(tweens, [](const Tween& tween) { return tween.over; });
}

Tween& Tweens::Add(Tween::Kind kind, SceneObject& object, Vec2 to, float seconds) {
    Tween& tween = tweens.emplace_back();
    tween.kind = kind;
    tween.object = object;
    tween.to = to;
    tween.seconds = seconds;
    return tween;
}

}  // namespace gp
