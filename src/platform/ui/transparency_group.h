#pragma once

#include "platform/world/component.h"

namespace gp {

/// Fades, disables or lets the pointer through everything at and below its object.
class TransparencyGroup : public Component {
public:
    static void Describe(Schema<TransparencyGroup>& schema);
    /// Whether every group that governs the object is interactable.
    static bool AllowsInteraction(const SceneObject& object);

    float alpha = 1;
    bool interactable = true;
    bool blocksPointer = true;
    bool ignoreParentGroups = false;
};

}  // namespace gp
