#pragma once

#include <optional>

#include "platform/ui/graphic.h"
#include "scene/particle_2d.h"

namespace gp {

/// How an emitter's quads are painted.
struct ParticleMaterial {
    Blend blend = Blend::Alpha;
    /// The picture, when the configuration names none.
    std::shared_ptr<Texture> mainTexture;
};

/// Puts an emitter on screen: starts it, steps it after each frame's updates, and draws its quads. In scene files
/// the fields of the configuration and of the material are written as the host's own.
class ParticleHost : public Graphic {
public:
    static void Describe(Schema<ParticleHost>& schema);

    /// Emits for the configuration's duration.
    void Play();
    void Stop(bool clear);
    /// Starts over with a new core.
    void ResetParticle();
    /// Null before the start step, and without a picture.
    Particle2D* Emitter() { return m_Particle2D ? &*m_Particle2D : nullptr; }

    void Draw(Painter& painter) override;

    ParticleMaterial material;
    float speedScale = 1;
    bool playOnAwake = true;
    float delayPlay = 0;
    bool prewarm = false;
    /// Destroys the object when an emitter that does not loop has run dry.
    bool autoRemove = false;
    Particle2D::SimulationSpace simulationSpace = Particle2D::World;
    Particle2DConfig configValues;

protected:
    ParticleHost() { tapTarget = false; }
    void OnStart() override;
    void LateUpdate() override;

private:
    const std::shared_ptr<Texture>& Picture() const;
    void PrepareCore();

    std::optional<Particle2D> m_Particle2D;
};

}  // namespace gp
