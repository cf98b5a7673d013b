/*
 * Registers an empty component, which adds no behaviour to its object.
 */
#include "hud/panel_resiser.h"

#include "platform/world/schema.h"

namespace gp {

REGISTER_COMPONENT(PanelResiser);

}  // namespace gp
