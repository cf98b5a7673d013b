/*
 * Binds an action to the item whose event triggered it, and works out from the pair which actor is
 * meant and whether it must be a scene object.
 */
#include "rules/gp_act.h"

#include "core/vrek_utils.h"

namespace gp {

GPAct::GPAct(GPAction action, std::string_view itemId) : targetAction(std::move(action)), sourceItemId(itemId) {
    // Logs the members, because the parameter has already been moved from.
    VrekUtils::VrekDebugOut("GPAct: source: " + sourceItemId + ", action: " + targetAction.Description());
}

// An empty actor id counts as missing. The reference points into this GPAct and must not outlive
// it.
const std::string& GPAct::ActorId() const {
    return targetAction.actorId && !targetAction.actorId->empty() ? *targetAction.actorId : sourceItemId;
}

bool GPAct::IsItemRequired() const {
    using enum GPAction::ActType;
    switch (targetAction.type) {
        case AT_None:
        case AT_Hide:
        case AT_Show:
        case AT_SwitchOn:
        case AT_SwitchOff:
        case AT_Start:
        case AT_Stop:
        case AT_Activate:
        case AT_Deactivate:
        case AT_RemoveItem:
        case AT_MoveBy:
        case AT_Rotate:
        case AT_ZoomToObject:
        case AT_ScrollToItem:
        case AT_Opacity:
        case AT_ModifyEmitter:
        case AT_MessageOnMap: return true;
        // A type that is not listed above counts as needing no scene object.
        default: return false;
    }
}

}  // namespace gp
