#pragma once

#include <string_view>

#include "platform/world/scene_object.h"

namespace gp {

/// Shows `text` in the first text at or below `holder`, if there is one.
void SetLabel(const Ref<SceneObject>& holder, std::string_view text);
/// The same with the text of a key.
void SetCaption(const Ref<SceneObject>& holder, std::string_view key);

}  // namespace gp
