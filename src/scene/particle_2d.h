#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "platform/graphics/draw_list.h"
#include "platform/world/ref.h"
#include "scene/particle_2d_config.h"

namespace gp {

class Random;
class SceneObject;

/// The core of an emitter: a fixed pool of particles, their motion and their quads. Only taking a configuration or a
/// capacity allocates.
class Particle2D {
public:
    using EmitterType = Particle2DConfig::EmitterType;
    /// Whether particles stay behind when the emitter moves, or move with it.
    enum SimulationSpace { World, Self };

    static constexpr int MAX_NUM_PARTICLES = 16383;

    /// What it takes to draw a particle.
    struct ParticleVO {
        Vec4 color{1};
        Vec2 position{0};
        float scale = 1;
        float rotation = 0;
        float currentTime = 0;
        float totalTime = 1;
    };

    /// What it takes to move one. Each delta is per second.
    struct PDParticle : ParticleVO {
        float scaleDelta = 0;
        float rotationDelta = 0;
        Vec4 colorArgbDelta{0};
        Vec2 start{0};
        Vec2 velocity{0};
        float radialAcceleration = 0;
        float tangentialAcceleration = 0;
        float emitRadius = 0;
        float emitRadiusDelta = 0;
        float emitRotation = 0;
        float emitRotationDelta = 0;
    };

    explicit Particle2D(Random& source) : random(source) {}

    /// `host` gives the emitter its place in the world; it may be empty.
    void Init(const Ref<SceneObject>& host, bool play);
    /// Keeps a reference, so later changes reach the particles born after them. Comes before all that follows.
    void SetParticle2DConfigVO(const Particle2DConfig& configuration, bool prewarm);
    int capacity() const { return static_cast<int>(m_Particles.size()); }
    /// Empties the pool.
    void capacity(int value);

    /// Without a duration it emits for as long as the configuration says.
    void Play(std::optional<float> duration = std::nullopt);
    /// The live particles play out, unless `clear` is set.
    void Stop(bool clear);
    void Clear() { m_NumParticles = 0; }
    void AdvanceTime(float passedTime);
    /// Fills four vertices for each live particle.
    void WriteQuads(std::span<Vertex> vertices, const Affine& toScreen, Color tint) const;

    /// It has been started at some time.
    bool isPlaying() const { return m_IsPlayed; }
    /// No particle lived after the last step.
    bool isOver() const { return m_isOver; }
    bool isEmitting() const { return emissionTime > 0 && emissionRate > 0; }
    int numParticles() const { return static_cast<int>(m_NumParticles); }
    std::span<const PDParticle> LiveParticles() const { return {m_Particles.data(), m_NumParticles}; }
    float textureWidth() const { return TextureSize().x; }
    float textureHeight() const { return TextureSize().y; }

    SimulationSpace simulationSpace = World;
    /// The birth point, from the host's pivot.
    Vec2 emitter{0};

private:
    void AgeParticles(float passedTime);
    void Emit(float passedTime);
    static PDParticle CreateParticle() { return {}; }
    void InitParticle(PDParticle& particle);
    void InitLook(PDParticle& particle);
    float Vary(float base, float variance);
    Vec4 Vary(const Color& base, const Color& variance);
    float DefaultEmissionTime() const;
    bool StaysInWorld() const;
    Vec2 TextureSize() const;
    std::array<Vec2, 4> CornerUvs() const;

    Random& random;
    const Particle2DConfig* m_particleConfigVO = nullptr;
    Ref<SceneObject> m_transform;
    /// The live ones come first.
    std::vector<PDParticle> m_Particles;
    std::size_t m_NumParticles = 0;
    /// Emission time that has passed and not yet been turned into births.
    float m_FrameTime = 0;
    float emissionRate = 10;
    float emissionTime = 0;
    bool m_isOver = true;
    bool m_IsPlayed = false;
};

}  // namespace gp
