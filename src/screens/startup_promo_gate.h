#pragma once

#include "platform/world/scene_object.h"

namespace gp {

/// Shows the start-up promotion and answers true when enough starts have passed since the last one; otherwise counts
/// this start. The panel may be missing. Leaves saving to the caller.
bool ShowStartupPromoIfDue(const Ref<SceneObject>& crossPromoPanel);

}  // namespace gp
