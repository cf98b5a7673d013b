#pragma once

#include "platform/world/component.h"

namespace gp {

/// A marker that scenes may carry; it does nothing.
class PanelResiser : public Component {};

}  // namespace gp
