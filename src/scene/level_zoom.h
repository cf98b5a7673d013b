#pragma once

#include "platform/world/component.h"

namespace gp {

// Tasks that zoom the level picture in over 2 s while they bring a point into view, in flat levels and panoramas.
// They end at once without a "LevelCanvas", and when the scene goes.

Task ZoomLevelToObject(Ref<SceneObject> item);
/// `corner` and `size` are in pixels of the picture, as a rule file gives them.
Task ZoomLevelToRectangle(Vec2 corner, Vec2 size);

/// Layout units per pixel of the picture "BackgroundArt", however often it has been fitted; 1 without one.
float LevelPictureZoom();
/// How long to wait, at the start or after a change of the screen, until the picture has been fitted.
inline constexpr float kPictureSettleSeconds = 0.05f;

}  // namespace gp
