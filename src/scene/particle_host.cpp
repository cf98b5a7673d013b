/*
 * Exposes the emitter's settings to the schema and runs one Particle2D core per host. OnStart or
 * ResetParticle builds the core, LateUpdate advances it once it has been played, and Draw writes
 * its live particles into the painter's list. The core keeps a pointer to configValues, so most
 * changes reach it without a rebuild, but maxParticles is read only when it is built. Without a
 * picture there is no core, and playing, stopping and drawing do nothing.
 */
#include "scene/particle_host.h"

#include "platform/base/random.h"
#include "platform/ui/painter.h"
#include "platform/world/schema.h"

namespace gp {
namespace {

template <class Value>
auto Setting(Value Particle2DConfig::*member) {
    // The settings lie one level down, in configValues, so the schema gets a function that returns
    // a reference to the member.
    return [member](ParticleHost& host) -> Value& { return host.configValues.*member; };
}

void DescribeSettings(Schema<ParticleHost>& schema) {
#define SETTING(name) schema.Field(#name, Setting(&Particle2DConfig::name))
// VARIED_SETTING(speed) describes both speed and speedVariance, so a name used with it needs a
// matching Variance member.
#define VARIED_SETTING(name) SETTING(name), SETTING(name##Variance)
    schema.Enum("emitterType", Setting(&Particle2DConfig::emitterType), {"GRAVITY", "RADIAL"});
    SETTING(sprite);
    SETTING(texture);
    SETTING(maxParticles);
    SETTING(emitterXVariance);
    SETTING(emitterYVariance);
    SETTING(defaultDuration);
    SETTING(isLooop);
    SETTING(enableEndRotation);
    SETTING(gravityX);
    SETTING(gravityY);
    SETTING(enableLifeColor);
    SETTING(lifeColors);
    VARIED_SETTING(lifespan);
    VARIED_SETTING(startSize);
    VARIED_SETTING(endSize);
    VARIED_SETTING(emitAngle);
    VARIED_SETTING(startRotation);
    VARIED_SETTING(endRotation);
    VARIED_SETTING(speed);
    VARIED_SETTING(radialAcceleration);
    VARIED_SETTING(tangentialAcceleration);
    VARIED_SETTING(maxRadius);
    VARIED_SETTING(minRadius);
    VARIED_SETTING(rotatePerSecond);
    VARIED_SETTING(startColor);
    VARIED_SETTING(endColor);
#undef VARIED_SETTING
#undef SETTING
}

}  // namespace

REGISTER_COMPONENT(ParticleHost);

void ParticleHost::Describe(Schema<ParticleHost>& schema) {
    schema.Base<Graphic>()
        .Enum("blend", [](ParticleHost& host) -> Blend& { return host.material.blend; }, {"alpha", "additive"})
        .Field("mainTexture", [](ParticleHost& host) -> std::shared_ptr<Texture>& { return host.material.mainTexture; })
        .Field("speedScale", &ParticleHost::speedScale)
        .Field("playOnAwake", &ParticleHost::playOnAwake)
        .Field("delayPlay", &ParticleHost::delayPlay)
        .Field("prewarm", &ParticleHost::prewarm)
        .Field("autoRemove", &ParticleHost::autoRemove)
        .Enum("simulationSpace", &ParticleHost::simulationSpace, {"World", "Self"})
        .Handler("Play", &ParticleHost::Play)
        .HandlerWith("Stop", &ParticleHost::Stop)
        .Handler("ResetParticle", &ParticleHost::ResetParticle);
    DescribeSettings(schema);
}

void ParticleHost::OnStart() {
    tapTarget = false;
    PrepareCore();
    // PrepareCore leaves a delayed emitter unplayed, so LateUpdate holds it still until this call.
    if (playOnAwake && delayPlay > 0) CallAfter(delayPlay, [this] { Play(); });
}

const std::shared_ptr<Texture>& ParticleHost::Picture() const {
    if (configValues.sprite) return configValues.sprite.texture;
    return configValues.texture ? configValues.texture : material.mainTexture;
}

void ParticleHost::PrepareCore() {
    // Dropped first, so that a host whose picture is gone ends up without a core rather than with
    // the old one.
    m_Particle2D.reset();
    if (!Picture()) return;
    // Has to be in place before the configuration is taken, because prewarming already sizes
    // particles by the texture's width.
    configValues.texture = Picture();
    m_Particle2D.emplace(GetRandom());
    m_Particle2D->simulationSpace = simulationSpace;
    m_Particle2D->Init(Object(), playOnAwake && delayPlay <= 0);
    m_Particle2D->SetParticle2DConfigVO(configValues, prewarm);
}

void ParticleHost::Play() {
    if (m_Particle2D) m_Particle2D->Play();
}

void ParticleHost::Stop(bool clear) {
    if (m_Particle2D) m_Particle2D->Stop(clear);
}

void ParticleHost::ResetParticle() {
    PrepareCore();
}

void ParticleHost::LateUpdate() {
    if (!m_Particle2D || !m_Particle2D->isPlaying()) return;
    // The sprite or material may have changed since the last frame, and newborns are sized by the
    // current picture.
    configValues.texture = Picture();
    m_Particle2D->simulationSpace = simulationSpace;
    m_Particle2D->AdvanceTime(DeltaTime() * speedScale);
    // Comes after the step that updates isOver, and last because it destroys the host's object. A
    // looping emitter is not removed here.
    if (autoRemove && !configValues.isLooop && m_Particle2D->isOver()) Object().Destroy();
}

void ParticleHost::Draw(Painter& painter) {
    const bool hasParticles = m_Particle2D && m_Particle2D->isPlaying() && m_Particle2D->numParticles() > 0;
    if (!hasParticles || !Picture() || painter.flat) return;
    const auto quads =
        painter.list.AddQuads(m_Particle2D->numParticles(), Picture().get(), material.blend, painter.clip);
    // Fills the quads just reserved for the live particles, so nothing may advance the core in
    // between.
    m_Particle2D->WriteQuads(quads, Rect().ToWorld(), color * tint * kWhite.WithAlpha(painter.alpha));
}

}  // namespace gp
