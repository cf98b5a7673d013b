/*
 * Registers the group's fields and decides, by climbing from an object through its parents,
 * whether it may be operated.
 */
#include "platform/ui/transparency_group.h"

#include "platform/world/schema.h"

namespace gp {

REGISTER_COMPONENT(TransparencyGroup);

void TransparencyGroup::Describe(Schema<TransparencyGroup>& schema) {
    schema.Field("alpha", &TransparencyGroup::alpha)
        .Field("interactable", &TransparencyGroup::interactable)
        .Field("blocksPointer", &TransparencyGroup::blocksPointer)
        .Field("ignoreParentGroups", &TransparencyGroup::ignoreParentGroups);
}

bool TransparencyGroup::AllowsInteraction(const SceneObject& object) {
    if (const Ref<TransparencyGroup> group = object.Get<TransparencyGroup>(); group && group->Enabled()) {
        // A group that is not interactable ends the climb with false. One that ignores its parents
        // ends it with its own flag, so groups further up no longer count.
        if (!group->interactable || group->ignoreParentGroups) return group->interactable;
    }
    return !object.Parent() || AllowsInteraction(*object.Parent());
}

}  // namespace gp
