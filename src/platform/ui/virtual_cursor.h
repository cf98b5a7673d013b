#pragma once

#include "platform/world/component.h"

namespace gp {

/// Shows its object's graphic at the pointer while a gamepad drives it.
class VirtualCursor : public Component {
private:
    void LateUpdate() override;
};

}  // namespace gp
