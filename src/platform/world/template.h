#pragma once

#include <memory>
#include <string>

#include "platform/world/scene_object.h"

namespace gp {

struct ObjectPlan;

/// An object tree to make copies of. An empty one tests false.
using Template = std::shared_ptr<const ObjectPlan>;

/// Reads a template file; logs and answers an empty one when it is missing.
Template LoadTemplate(const std::string& path);

/// Makes a copy as the last child of `parent`, placed as the template says, and runs its creation steps.
/// An empty template gives nothing.
Ref<SceneObject> Instantiate(const Template& original, const Ref<SceneObject>& parent = nullptr);

}  // namespace gp
