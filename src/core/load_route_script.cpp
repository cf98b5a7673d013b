/*
 * Makes the object's name the current route step, then moves to the route's location; the step is
 * set before that lookup.
 */
#include "core/load_route_script.h"

#include "core/app_controller.h"
#include "platform/world/schema.h"

namespace gp {

REGISTER_COMPONENT(LoadRouteScript);

void LoadRouteScript::Describe(Schema<LoadRouteScript>& schema) {
    schema.Handler("OpenRouteLocation", &LoadRouteScript::OpenRouteLocation);
}

void LoadRouteScript::OpenRouteLocation() {
    App().CurrentStep(Object().Name());
    App().MoveToLevel(0, App().GetLocationOnRoute(), false);
}

}  // namespace gp
