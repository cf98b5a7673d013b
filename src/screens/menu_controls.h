#pragma once

#include <optional>
#include <vector>

#include "platform/world/scene_object.h"

namespace gp {

// The controls that the menu lays over the map: each child of its panels of controls, with all that it draws.

/// Of the view's height: more than a control over the map reaches out by as it beckons.
inline constexpr float kControlReach = 0.02f;

/// The controls of the shown panels that are shown themselves.
Objects ShownControls(const Objects& panels);
/// All that the control draws, its own parts included, in world units; none when it draws nothing.
std::optional<Box> DrawnBox(const SceneObject& control);
/// The part of `view` that the controls leave to the map: one that reaches across the whole height of the view at one
/// of its sides edges the map there rather than lying over it.
Box SightBeside(Box view, const std::vector<Box>& controls);

}  // namespace gp
