#pragma once

#include "scene/particle_host.h"

namespace gp {

/// An emitter that draws in its place among the graphics of its canvas. Rules fade it and panoramas scale it.
class Particle2DUGUI : public ParticleHost {
public:
    static void Describe(Schema<Particle2DUGUI>& schema);
};

}  // namespace gp
