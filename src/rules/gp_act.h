#pragma once

#include <string>
#include <string_view>

#include "rules/gp_action.h"

namespace gp {

/// An action bound to the event that set it off.
struct GPAct {
    GPAct(GPAction action, std::string_view itemId);

    /// The action's own actor, or else the event's.
    const std::string& ActorId() const;
    /// Whether the actor is an object of the scene, rather than a flag, a text key or the like.
    bool IsItemRequired() const;

    /// A copy, since a delayed action can outlive its scene's rules.
    GPAction targetAction;
    std::string sourceItemId;
};

}  // namespace gp
