/*
 * Registers the base of drawables; `tint` is left out of its described fields.
 */
#include "platform/ui/graphic.h"

#include "platform/world/schema.h"

namespace gp {

REGISTER_COMPONENT(Graphic);

void Graphic::Describe(Schema<Graphic>& schema) {
    schema.Field("color", &Graphic::color).Field("tapTarget", &Graphic::tapTarget);
}

}  // namespace gp
