#pragma once

#include "platform/world/component.h"

namespace gp {

/// While enabled, nothing at or below its object draws or catches the pointer outside the object's rectangle.
class Mask : public Component {};

}  // namespace gp
