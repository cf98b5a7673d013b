/*
 * Simulates a pool of particles and writes them as quads. Init and then SetParticle2DConfigVO come
 * first, since the later steps read the configuration through a pointer. AdvanceTime ages the live
 * particles, which fill the front of the pool, then adds births behind them; WriteQuads turns that
 * same front part into vertices. Births are spaced by time rather than by frame, and each newborn
 * is moved by the time since it was due, so the stream stays even at an uneven frame rate.
 */
#include "scene/particle_2d.h"

#include <bit>
#include <limits>
#include <numbers>

#include "platform/base/random.h"
#include "platform/world/scene_object.h"

namespace gp {
namespace {

using PDParticle = Particle2D::PDParticle;

// Marks an emission without end; Emit compares with this exact value and doesn't count it down.
constexpr float kEndless = std::numeric_limits<float>::max();
constexpr float kDefaultEmissionRate = 10;
constexpr float kLeastSize = 0.1f;
/// Keeps the direction away from the birth point finite for a particle that is still on it.
constexpr float kLeastDistance = 0.01f;
/// Enough to fill the largest pool. Without a limit, particles that are all dead at birth could hold up the frame.
constexpr int kMostBirthsPerStep = 4 * Particle2D::MAX_NUM_PARTICLES;

// Must be a power of two, because Direction wraps the step with a bit mask, which also brings
// negative steps into range: -1 becomes 1023.
constexpr int kCircleSteps = 1024;
constexpr double kCircleStep = 2 * std::numbers::pi / kCircleSteps;
const std::array<Vec2, kCircleSteps> kCircle = [] {
    std::array<Vec2, kCircleSteps> points;
    for (int step = 0; step < kCircleSteps; ++step) {
        points[step] = {std::cos(step * kCircleStep), std::sin(step * kCircleStep)};
    }
    return points;
}();

/// The unit vector at an angle, right to about a millionth. Several times faster than std::cos and std::sin, and
/// every particle needs one each frame.
inline Vec2 Direction(float radians) {
    // Written as a negation so that NaN is caught too; the limit also keeps the step within an
    // int.
    if (!(std::abs(radians) < 1e6f)) return {1, 0};
    const int step = static_cast<int>(radians * static_cast<float>(1 / kCircleStep));
    // The rest is less than one step, so a short series can replace sine and cosine. For 0.01,
    // step is 1 and rest is about 0.0039.
    const float rest = radians - static_cast<float>(step) * static_cast<float>(kCircleStep);
    const Vec2 near = kCircle[step & (kCircleSteps - 1)];
    return near * (1 - rest * rest * 0.5f) + Vec2{-near.y, near.x} * rest;
}

/// As Color32::From(), but all four channels at once and without a branch.
inline Color32 Pack(Vec4 color) {
    using Floats = float __attribute__((vector_size(16)));
    using Ints = int __attribute__((vector_size(16)));
    auto channels = std::bit_cast<Floats>(color);
    // The comparison is false for NaN, so such a channel becomes 0 and the conversion to int stays
    // in range.
    channels = channels > 0 ? channels : 0;
    channels = channels < 1 ? channels : 1;
    const Ints whole = __builtin_convertvector(channels * 255 + 0.5f, Ints);
    return std::bit_cast<Color32>(whole[0] | whole[1] << 8 | whole[2] << 16 | whole[3] << 24);
}
// The shifts put the first channel in the lowest byte, which comes first in memory only on a
// little-endian machine.
static_assert(std::endian::native == std::endian::little);

/// The settings that moving needs, copied out so that the compiler can keep them in registers.
struct Motion {
    Motion(const Particle2DConfig& config, Vec2 emitter)
        : radial(config.emitterType == Particle2DConfig::RADIAL),
          gravity(config.gravityX, config.gravityY),
          center(emitter) {}

    [[gnu::always_inline]] void AdvanceParticle(PDParticle& particle, float passedTime) const {
        // Time is cut to what is left of the life, so the values stop at their end instead of
        // running past it.
        const float dt = std::min(passedTime, particle.totalTime - particle.currentTime);
        particle.currentTime += dt;
        if (radial) {
            particle.emitRotation += particle.emitRotationDelta * dt;
            particle.emitRadius += particle.emitRadiusDelta * dt;
            // Found anew from angle and radius, so it follows a moved emitter; velocity plays no
            // part.
            particle.position = center - Direction(particle.emitRotation) * particle.emitRadius;
        } else {
            const Vec2 distance = particle.position - particle.start;
            const Vec2 away = distance * (1 / std::max(glm::length(distance), kLeastDistance));
            const Vec2 across{-away.y, away.x};
            particle.velocity +=
                dt * (gravity + away * particle.radialAcceleration + across * particle.tangentialAcceleration);
            particle.position += particle.velocity * dt;
        }
        particle.color += particle.colorArgbDelta * dt;
        particle.scale += particle.scaleDelta * dt;
        particle.rotation += particle.rotationDelta * dt;
    }

    bool radial;
    Vec2 gravity;
    Vec2 center;
};

Vec4 Channels(const Color& color) {
    return {color.r, color.g, color.b, color.a};
}

}  // namespace

void Particle2D::Init(const Ref<SceneObject>& host, bool play) {
    m_transform = host;
    m_FrameTime = 0;
    emitter = Vec2{0};
    emissionRate = kDefaultEmissionRate;
    if (play) {
        m_IsPlayed = true;
        emissionTime = kEndless;
    }
}

void Particle2D::SetParticle2DConfigVO(const Particle2DConfig& configuration, bool prewarm) {
    m_particleConfigVO = &configuration;
    emissionTime = DefaultEmissionTime();
    // Has to come before the rate, which uses the clamped pool size: 500 particles living 2 s give
    // 250 births a second.
    capacity(configuration.maxParticles);
    if (configuration.lifespan > 0) emissionRate = static_cast<float>(capacity()) / configuration.lifespan;
    if (prewarm && configuration.isLooop) {
        AdvanceTime(std::max(0.0f, Vary(configuration.lifespan, configuration.lifespanVariance)));
    }
}

void Particle2D::capacity(int value) {
    m_Particles.assign(std::clamp(value, 0, MAX_NUM_PARTICLES), CreateParticle());
    Clear();
}

float Particle2D::DefaultEmissionTime() const {
    return m_particleConfigVO->isLooop ? kEndless : m_particleConfigVO->defaultDuration;
}

void Particle2D::Play(std::optional<float> duration) {
    m_IsPlayed = true;
    if (emissionRate != 0) emissionTime = duration.value_or(DefaultEmissionTime());
}

void Particle2D::Stop(bool clear) {
    emissionTime = 0;
    if (clear) Clear();
}

void Particle2D::AdvanceTime(float passedTime) {
    // Ageing goes first, because Emit already moves newborns by their own share of this step.
    AgeParticles(passedTime);
    if (emissionTime > 0) Emit(passedTime);
    m_isOver = m_NumParticles == 0;
}

void Particle2D::AgeParticles(float passedTime) {
    const Motion motion(*m_particleConfigVO, emitter);
    PDParticle* const pool = m_Particles.data();
    for (std::size_t index = 0; index < m_NumParticles;) {
        // A particle that reaches its end in one step is removed in the next, so its final state
        // can still be drawn.
        if (pool[index].currentTime < pool[index].totalTime) {
            motion.AdvanceParticle(pool[index++], passedTime);
        } else {
            // The last live particle fills the gap. The index stays, since that one has not been
            // aged yet; the drawing order can change.
            pool[index] = pool[--m_NumParticles];
        }
    }
}

void Particle2D::Emit(float passedTime) {
    const Motion motion(*m_particleConfigVO, emitter);
    const float interval = 1 / emissionRate;
    // A birth is due while m_FrameTime is above 0. At 10 a second, 0.25 s from 0 gives births aged
    // 0.25, 0.15 and 0.05, and leaves -0.05, the wait until the next.
    m_FrameTime += passedTime;
    for (int births = 0; m_FrameTime > 0 && m_NumParticles < m_Particles.size() && births < kMostBirthsPerStep;
         ++births) {
        PDParticle& particle = m_Particles[m_NumParticles];
        InitParticle(particle);
        // One that is dead at birth uses up its turn but no slot, so the next birth overwrites it.
        if (particle.totalTime > 0) {
            motion.AdvanceParticle(particle, m_FrameTime);
            ++m_NumParticles;
        }
        m_FrameTime -= interval;
    }
    // Births that found no room are dropped, but the rhythm is kept.
    if (m_FrameTime > 0) {
        const float rest = std::fmod(m_FrameTime, interval);
        // With the pool full, 0.25 at an interval of 0.1 leaves a rest of 0.05 and so -0.05, just
        // as if the births had taken place.
        m_FrameTime = rest > 0 ? rest - interval : 0;
    }
    if (emissionTime != kEndless) emissionTime = std::max(0.0f, emissionTime - passedTime);
}

// The slot may still hold a dead particle, so every field is set for one that will live.
void Particle2D::InitParticle(PDParticle& particle) {
    const Particle2DConfig& c = *m_particleConfigVO;
    const float life = Vary(c.lifespan, c.lifespanVariance);
    particle.currentTime = 0;
    particle.totalTime = std::max(life, 0.0f);
    // Leaves before the divisions by life below.
    if (life <= 0) return;

    // In world space the start is the host's own place. With emitter at 0 and an unturned,
    // unscaled host at x 300, start is 300; once the host is at 350, WriteQuads draws that point
    // 50 to its left.
    particle.start = StaysInWorld() ? emitter - m_transform->Rect().ToLocal(emitter) : emitter;
    particle.position.x = Vary(particle.start.x, c.emitterXVariance);
    particle.position.y = Vary(particle.start.y, c.emitterYVariance);
    const Vec2 heading = Direction(Vary(c.emitAngle, c.emitAngleVariance));
    particle.velocity = heading * Vary(c.speed, c.speedVariance);
    particle.emitRadius = Vary(c.maxRadius, c.maxRadiusVariance);
    particle.emitRadiusDelta = (Vary(c.minRadius, c.minRadiusVariance) - particle.emitRadius) / life;
    particle.emitRotation = Vary(c.emitAngle, c.emitAngleVariance);
    particle.emitRotationDelta = Vary(c.rotatePerSecond, c.rotatePerSecondVariance);
    particle.radialAcceleration = Vary(c.radialAcceleration, c.radialAccelerationVariance);
    particle.tangentialAcceleration = Vary(c.tangentialAcceleration, c.tangentialAccelerationVariance);
    InitLook(particle);
}

void Particle2D::InitLook(PDParticle& particle) {
    const Particle2DConfig& c = *m_particleConfigVO;
    const float life = particle.totalTime;
    const float startSize = std::max(Vary(c.startSize, c.startSizeVariance), kLeastSize);
    const float endSize = std::max(Vary(c.endSize, c.endSizeVariance), kLeastSize);
    // Scale is relative to the texture's width: sizes from 64 to 32 on a width of 128 over 2 s
    // give 0.5 at birth and -0.125 a second.
    particle.scale = c.texture ? startSize / textureWidth() : 1;
    particle.scaleDelta = c.texture ? (endSize - startSize) / life / textureWidth() : 0;

    particle.color = Vary(c.startColor, c.startColorVariance);
    particle.colorArgbDelta = (Vary(c.endColor, c.endColorVariance) - particle.color) / life;

    particle.rotation = Vary(c.startRotation, c.startRotationVariance);
    const float endRotation = Vary(c.endRotation, c.endRotationVariance);
    particle.rotationDelta = c.enableEndRotation ? (endRotation - particle.rotation) / life : 0;
}

float Particle2D::Vary(float base, float variance) {
    return base + variance * (2 * random.Value() - 1);
}

Vec4 Particle2D::Vary(const Color& base, const Color& variance) {
    Vec4 color = Channels(base);
    const Vec4 spread = Channels(variance);
    for (int channel = 0; channel < 4; ++channel) {
        // A channel without variance draws no random number. The sum may leave the range 0 to 1;
        // Pack clamps it at drawing.
        if (spread[channel] != 0) color[channel] = Vary(color[channel], spread[channel]);
    }
    return color;
}

bool Particle2D::StaysInWorld() const {
    // Radial particles are left out, since each step places them around the emitter again.
    return simulationSpace == World && m_transform && m_particleConfigVO->emitterType == Particle2DConfig::GRAVITY;
}

Vec2 Particle2D::TextureSize() const {
    const Particle2DConfig& c = *m_particleConfigVO;
    if (c.sprite) return c.sprite.Size();
    return c.texture ? Vec2{c.texture->Width(), c.texture->Height()} : Vec2{0};
}

/// From the top-left corner, anticlockwise. A sprite comes out mirrored.
std::array<Vec2, 4> Particle2D::CornerUvs() const {
    const Particle2DConfig& c = *m_particleConfigVO;
    if (!c.sprite) return {{{0, 1}, {0, 0}, {1, 0}, {1, 1}}};
    const Texture& texture = c.texture ? *c.texture : *c.sprite.texture;
    const Vec2 size{texture.Width(), texture.Height()};
    const Vec2 low = c.sprite.region.min / size;
    const Vec2 high = c.sprite.region.max / size;
    return {{high, {high.x, low.y}, low, {low.x, high.y}}};
}

// The span must hold four vertices for each live particle, because the loop goes by the particles
// and not by the span.
void Particle2D::WriteQuads(std::span<Vertex> vertices, const Affine& toScreen, Color tint) const {
    Affine place = toScreen;
    // The world's origin, seen from the host, becomes the zero of the positions, which cancels the
    // host's own movement.
    if (StaysInWorld()) place.origin = toScreen.Apply(m_transform->Rect().ToLocal(Vec2{0}));
    // The two left corners, seen from the middle, of a quad at rest and of one turned by a quarter. Any other turn is
    // a mix of the two, and the right corners lie opposite.
    const Vec2 half = TextureSize() * 0.5f;
    const Vec4 atRest{place.ApplyToOffset({-half.x, half.y}), place.ApplyToOffset(-half)};
    const Vec4 quarterTurned{place.ApplyToOffset({-half.y, -half.x}), place.ApplyToOffset({half.y, -half.x})};
    const std::array<Vec2, 4> uvs = CornerUvs();
    const Vec4 tintChannels = Channels(tint);
    const ColorGradient* const lifeColors =
        m_particleConfigVO->enableLifeColor ? &m_particleConfigVO->lifeColors : nullptr;

    Vertex* quad = vertices.data();
    for (const ParticleVO& particle : LiveParticles()) {
        Vec4 channels = particle.color * tintChannels;
        if (lifeColors) channels *= Channels(lifeColors->Evaluate(particle.currentTime / particle.totalTime));
        const Color32 color = Pack(channels);

        const Vec2 turn = Direction(particle.rotation) * particle.scale;
        // The turn holds cosine and sine times the scale, so this rotates and scales both corners
        // at once.
        const Vec4 corners = atRest * turn.x + quarterTurned * turn.y;
        const Vec2 topLeft{corners.x, corners.y};
        const Vec2 bottomLeft{corners.z, corners.w};
        const Vec2 center = place.Apply(particle.position);
        quad[0] = {center + topLeft, color, uvs[0]};
        quad[1] = {center + bottomLeft, color, uvs[1]};
        quad[2] = {center - topLeft, color, uvs[2]};
        quad[3] = {center - bottomLeft, color, uvs[3]};
        quad += 4;
    }
}

}  // namespace gp
