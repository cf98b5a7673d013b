/*
 * Times how long an emitter takes to advance by one frame and write its quads into a draw list,
 * without sending them to a renderer. The configuration turns on both accelerations, gravity and
 * rotation, so that their cost is included.
 */
#include <benchmark/benchmark.h>

#include "platform/base/random.h"
#include "scene/particle_2d.h"

namespace gp {
namespace {

/// One frame of a full pool of turning particles under gravity and both accelerations, quads included.
void Particles(benchmark::State& state) {
    Particle2DConfig config;
    config.texture = std::make_shared<Texture>("spark", 64, 64, nullptr);
    config.maxParticles = static_cast<int>(state.range(0));
    config.lifespanVariance = 0;
    config.emitAngleVariance = 3.14f;
    config.gravityY = -100;
    config.radialAcceleration = 30;
    config.tangentialAcceleration = 20;
    config.startRotationVariance = 3.14f;
    config.endRotation = 10;

    // A fixed seed gives each run the same particles.
    Random random(1);
    Particle2D emitter(random);
    emitter.Init(nullptr, true);
    emitter.SetParticle2DConfigVO(config, true);

    DrawList list;
    double particles = 0;
    for ([[maybe_unused]] auto frame : state) {
        emitter.AdvanceTime(1.0f / 45);
        list.Clear();
        const auto quads = list.AddQuads(emitter.numParticles(), config.texture.get(), Blend::Additive, {});
        emitter.WriteQuads(quads, {}, kWhite);
        // Nothing reads the quads, so without these two calls the compiler could leave out the
        // writing that is to be measured.
        benchmark::DoNotOptimize(quads.data());
        benchmark::ClobberMemory();
        particles += emitter.numParticles();
    }
    state.counters["live"] = {particles, benchmark::Counter::kAvgIterations};
    // Inverting the rate gives time per particle: 16,000 particles in 0.8 ms make 50 ns.
    state.counters["per_particle"] = {particles, benchmark::Counter::kIsRate | benchmark::Counter::kInvert};
}

BENCHMARK(Particles)->Arg(16000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace gp
