#pragma once

#include "platform/world/component.h"

namespace gp {

/// The rule actions that work on one object of the scene. `engine` owns the tasks that they start.
namespace object_actions {

/// Hide, show and opacity. A negative duration takes the default.
void Fade(Component& engine, const Ref<SceneObject>& actor, float alpha, float duration);
void Activate(const Ref<SceneObject>& actor);
void Deactivate(const Ref<SceneObject>& actor);
void Start(const SceneObject& actor);
void Stop(const SceneObject& actor);
/// In pixels of the level picture, with y pointing down. A negative duration moves nothing.
Task MoveBy(Ref<SceneObject> actor, float dx, float dy, float duration);
void Rotate(SceneObject& actor, float degreesClockwise);
void ScrollTo(const Ref<SceneObject>& actor);

}  // namespace object_actions
}  // namespace gp
