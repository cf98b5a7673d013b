#pragma once

#include "platform/world/component.h"

namespace gp {

/// The "+N" label of a find: it drifts to the score, fades and goes.
class AddToScoreScript : public Component {
private:
    void OnCreate() override;
};

}  // namespace gp
