#pragma once

#include "platform/world/component.h"

namespace gp {

class GamePlayManager;

/// The rule actions that work on one object of the scene. `engine` owns the tasks that they start.
namespace object_actions {

/// Hide, show and opacity. A negative duration takes the default.
void Fade(GamePlayManager& engine, const Ref<SceneObject>& actor, float alpha, float duration);
void Activate(const Ref<SceneObject>& actor);
void Deactivate(const Ref<SceneObject>& actor);
void Start(const SceneObject& actor);
void Stop(const SceneObject& actor);
void Rotate(SceneObject& actor, float degreesClockwise);
void ScrollTo(const Ref<SceneObject>& actor);

}  // namespace object_actions
}  // namespace gp
