#pragma once

#include <functional>
#include <vector>

#include "platform/world/component.h"

namespace gp {

class Graphic;

enum class Ease { Linear, OutQuad, InOutQuad };

/// Maps the share of the time that has passed to the share of the way.
float Eased(Ease ease, float share);

/// One running change. It takes its start value on its first step, and ends silently when its target is destroyed.
/// The setters are for the statement that makes the tween; do not keep the reference.
class Tween {
public:
    static constexpr int kEndless = -1;

    Tween& Easing(Ease value);
    /// Plays `count` times. A rotation goes on from where it is; anything else starts over.
    Tween& Loops(int count);
    /// The callback is dropped when its owner is gone, so it may capture the owner's `this`.
    Tween& OnComplete(Component& owner, std::function<void()> callback);

private:
    friend class Tweens;
    enum class Kind { Move, Rotate, Shake, Fade };

    /// Answers whether the tween goes on.
    bool Step(float deltaTime);
    Vec2 CurrentValue() const;
    void Apply(float share);
    Vec2 ShakeOffset(float share) const;

    Kind kind = Kind::Move;
    Ease ease = Ease::OutQuad;
    bool started = false;
    bool over = false;
    int loops = 1;
    float seconds = 0;
    float elapsed = 0;
    Vec2 from{0};
    Vec2 to{0};
    Ref<SceneObject> object;
    Ref<Graphic> graphic;
    std::vector<Vec2> shakePoints;
    Ref<Component> callbackOwner;
    std::function<void()> onComplete;
};

/// Starts tweens, and steps all that run once a frame.
class Tweens {
public:
    /// To a world position.
    Tween& Move(SceneObject& object, Vec2 position, float seconds);
    /// By an angle, anticlockwise.
    Tween& Rotate(SceneObject& object, float degrees, float seconds);
    /// Swings `vibrato` times a second by up to `strength` layout units, each swing up to `randomness` degrees off
    /// straight back, dying down to where it began.
    Tween& Shake(SceneObject& object, float seconds, float strength, int vibrato, float randomness);
    Tween& Fade(Graphic& graphic, float alpha, float seconds);

    void Advance(float deltaTime);

private:
    Tween& Add(Tween::Kind kind, SceneObject& object, Vec2 to, float seconds);

    std::vector<Tween> tweens;
};

Tweens& GetTweens();

}  // namespace gp
