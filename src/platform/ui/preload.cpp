/*
 * Describes two lists of pictures and notes the textures of the later one while they are read.
 */
#include "platform/ui/preload.h"

#include "platform/world/object_builder.h"
#include "platform/world/schema.h"

namespace gp {

static void ReadField(const FieldText& source, LateSprite& field) {
    // Reads the entry as an ordinary sprite.
    ReadField(source, field.sprite);
    source.builder.lateTextures.push_back(field.sprite.texture);
}

REGISTER_COMPONENT(Preload);

void Preload::Describe(Schema<Preload>& schema) {
    schema.Field("pictures", &Preload::pictures).Field("later", &Preload::later);
}

}  // namespace gp
