/*
 * Registers the component, which takes all its settings from ParticleHost's schema.
 */
#include "scene/particle_2d_ugui.h"

#include "platform/world/schema.h"

namespace gp {

REGISTER_COMPONENT(Particle2DUGUI);

void Particle2DUGUI::Describe(Schema<Particle2DUGUI>& schema) {
    schema.Base<ParticleHost>();
}

}  // namespace gp
