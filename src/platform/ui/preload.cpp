#include "platform/ui/preload.h"

#include "platform/world/schema.h"

namespace gp {

REGISTER_COMPONENT(Preload);

void Preload::Describe(Schema<Preload>& schema) {
    schema.Field("pictures", &Preload::pictures);
}

}  // namespace gp
