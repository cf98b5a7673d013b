/*
 * Registers the mask, which has no fields or methods of its own.
 */
#include "platform/ui/mask.h"

#include "platform/world/schema.h"

namespace gp {

REGISTER_COMPONENT(Mask);

}  // namespace gp
