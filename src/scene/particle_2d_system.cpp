/*
 * Gives the particle host a canvas with an order of its own, and holds back drawing while no
 * particle is known to live.
 */
#include "scene/particle_2d_system.h"

#include "platform/ui/canvas.h"
#include "platform/world/schema.h"

namespace gp {

REGISTER_COMPONENT(Particle2DSystem);

void Particle2DSystem::Describe(Schema<Particle2DSystem>& schema) {
    schema.Base<ParticleHost>().Field("sortingOrder", &Particle2DSystem::m_SortingOrder);
}

void Particle2DSystem::sortingOrder(int value) {
    m_SortingOrder = value;
    const Ref<Canvas> layer = Get<Canvas>();
    (layer ? layer : Object().Add<Canvas>())->Order(value);
}

void Particle2DSystem::LateUpdate() {
    // Read before the host advances the particles, so it still describes the step before.
    shown = Emitter() && !Emitter()->isOver();
    ParticleHost::LateUpdate();
}

void Particle2DSystem::Draw(Painter& painter) {
    if (shown) ParticleHost::Draw(painter);
}

}  // namespace gp
