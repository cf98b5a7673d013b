/*
 * Tests the particle simulation twice over: ParticleCore steps a bare Particle2D by hand and
 * compares positions, corners and colours with worked figures, and ParticleHosts runs the two
 * components that show particles in a scene and looks at captured pixels. The core tests change
 * config and then call Start, which hands it over. The host tests use still green particles, so
 * one pixel tells whether any is drawn there.
 */
#include <gmock/gmock.h>

#include <numbers>

#include "platform/base/random.h"
#include "scene/particle_2d_system.h"
#include "scene/particle_2d_ugui.h"
#include "support/files.h"
#include "support/places.h"
#include "support/room_test.h"

namespace gp {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

/// One particle at a time, without variance, that lives for 2 s.
class ParticleCore : public testing::Test {
protected:
    ParticleCore() {
        config.texture = std::make_shared<Texture>("spark", 20, 10, nullptr);
        config.maxParticles = 1;
        config.lifespanVariance = config.startSizeVariance = config.endSizeVariance = 0;
        config.emitAngle = config.emitAngleVariance = config.speedVariance = 0;
    }

    void Start(bool prewarm = false) {
        core.Init(nullptr, true);
        // Prewarming starts the system as if it had already been running, so particles are there
        // before the first step.
        core.SetParticle2DConfigVO(config, prewarm);
    }
    const Particle2D::PDParticle& First() const { return core.LiveParticles().front(); }
    std::array<Vertex, 4> Quad(Color tint = kWhite) const {
        std::array<Vertex, 4> quad;
        core.WriteQuads(quad, {}, tint);
        return quad;
    }

    // The order matters: core is built from random, and it goes on reading config after Start, so
    // both are declared before it and destroyed after it.
    Random random{1};
    Particle2DConfig config;
    Particle2D core{random};
};

TEST_F(ParticleCore, MovesUnderGravityAndBothAccelerations) {
    config.gravityY = -40;
    config.radialAcceleration = 20;
    config.tangentialAcceleration = 8;
    Start();
    // On its birth point it feels gravity alone: v = (100, -20).
    core.AdvanceTime(0.5f);
    // Velocity is updated before position: gravity gives -40 * 0.5 = -20, and that new speed
    // already moves the particle by -10.
    EXPECT_THAT(First().position, IsNear({50, -10}));

    core.AdvanceTime(0.5f);
    const Vec2 away = Vec2{50, -10} / std::hypot(50.0f, 10.0f);
    // The radial part acts along the direction away from the birth point and the tangential part
    // along that direction turned a quarter anticlockwise. The new velocity is about (110.6,
    // -38.0), which leads to about (105.3, -29.0).
    const Vec2 velocity{100 + 0.5f * (away.x * 20 - away.y * 8), -20 + 0.5f * (-40 + away.y * 20 + away.x * 8)};
    EXPECT_THAT(First().position, IsNear({50 + velocity.x / 2, -10 + velocity.y / 2}));
}

TEST_F(ParticleCore, CirclesOnAShrinkingRadiusAndStopsAtTheEndOfItsLife) {
    config.emitterType = Particle2DConfig::RADIAL;
    config.rotatePerSecond = -7;
    config.minRadius = 20;
    config.isLooop = false;
    Start();
    core.AdvanceTime(1);
    // Halfway through its life the radius is halfway from 100 to 20, and the angle is -7 radians.
    EXPECT_THAT(First().position, IsNear({-std::cos(-7.0f) * 60, -std::sin(-7.0f) * 60}));
    // The step is cut to the 1 s of life that is left, so the angle ends at -14. The system is
    // over only at the step after that.
    core.AdvanceTime(5);
    EXPECT_THAT(First().position, IsNear({-std::cos(-14.0f) * 20, -std::sin(-14.0f) * 20}));
    EXPECT_FALSE(core.isOver());
    core.AdvanceTime(0.1f);
    EXPECT_TRUE(core.isOver());
}

TEST_F(ParticleCore, AQuadTurnsShrinksAndChangesColour) {
    config.endRotation = kPi;
    config.startColor = {1, 0, 3, 1};
    config.endColor = {0, -1, 3, 1};
    config.enableLifeColor = true;
    config.lifeColors.keys = {{0.25f, kWhite}, {0.75f, kWhite.WithAlpha(0)}};
    Start();
    core.AdvanceTime(1);

    // 40 by 20, turned a quarter anticlockwise about (100, 0).
    const auto quad = Quad({1, 1, 1, 0.5f});
    EXPECT_THAT(quad[0].position, IsNear({90, -20}));
    EXPECT_THAT(quad[1].position, IsNear({110, -20}));
    EXPECT_THAT(quad[2].position, IsNear({110, 20}));
    // Start and end colour average to (0.5, -0.5, 3, 1), which is limited to 128, 0 and 255 on
    // writing. The life colour halves alpha and the tint halves it again: 0.25 * 255 rounds to 64.
    EXPECT_EQ(quad[3].color, (Color32{128, 0, 255, 64}));
    EXPECT_EQ(quad[0].uv, Vec2(0, 1));

    config.sprite = {config.texture, {{5, 0}, {10, 5}}};
    // The sprite spans 5 to 10 of 20 pixels, and this corner gets the right edge, 10 / 20. The
    // change works without a new Start.
    EXPECT_EQ(Quad()[0].uv, Vec2(0.5f, 0.5f)) << "a sprite is mirrored";
}

TEST_F(ParticleCore, EmitsAtASteadyRateUpToItsCapacity) {
    config.maxParticles = 500;
    Start();
    for (int frame = 0; frame < 45; ++frame) core.AdvanceTime(1.0f / 45);
    // The rate is capacity over lifespan, 500 / 2 = 250 a second.
    EXPECT_NEAR(core.numParticles(), 250, 1);
    core.Stop(false);
    core.AdvanceTime(0.1f);
    // Stop(false) ends the emission but leaves the living particles to finish; Stop(true) clears
    // them at once.
    EXPECT_NEAR(core.numParticles(), 250, 1);
    core.Stop(true);
    EXPECT_EQ(core.numParticles(), 0);

    config.maxParticles = 20000;
    Start(true);
    EXPECT_EQ(core.capacity(), 16383);
    EXPECT_NEAR(core.numParticles(), 16383, 5);
}

TEST_F(ParticleCore, AbsurdSettingsNeverHoldUpAStep) {
    // The columns are capacity, lifespan and expected count. 10 / 1e-38 exceeds the largest float,
    // so the rate cannot be worked off one particle at a time; the count still ends at the
    // capacity. No capacity or no positive lifespan gives no particles.
    const std::tuple<int, float, int> cases[] = {{-5, 2, 0}, {10, 1e-38f, 10}, {10, 0, 0}, {10, -1, 0}};
    for (const auto& [capacity, lifespan, live] : cases) {
        config.maxParticles = capacity;
        config.lifespan = lifespan;
        Start();
        core.AdvanceTime(1e30f);
        EXPECT_EQ(core.numParticles(), live) << lifespan;
    }
}

class ParticleHosts : public RoomTest {
protected:
    /// Still, green particles in the middle of the screen, under a red sheet.
    void Show(const std::string& host, const std::string& fields, const std::string& cover = "false") {
        Quit();
        // The red sheet comes after the emitter and so covers it when active.
        options.files["white.png"] = PngBytes(PlainBitmap(8, 8, {}));
        StartScene("<scene><object><Canvas/><object name='emitter' size='9 9'><" + host +
                   " mainTexture='white' speed='0' speedVariance='0' startColor='#0f0' endColor='#0f0' " + fields +
                   "/></object><object active='" + cover +
                   "'><Image solid='true' color='#f00'/></object></object></scene>");
    }
    bool GreenAt(int x) { return PixelAt(Capture(), x, 360) == Color32{0, 255, 0, 255}; }
};

TEST_F(ParticleHosts, ParticlesStayBehindInWorldSpaceAndFollowInTheirOwn) {
    for (const std::string space : {"World", "Self"}) {
        Show("Particle2DUGUI", "simulationSpace='" + space + "'");
        Wait(0.3f);
        // Particles let the pointer through.
        EXPECT_FALSE(Hit({640, 360}));
        // Without new particles, green at either place can only come from those born before the
        // move.
        The<Particle2DUGUI>("emitter").Stop(false);
        RectOf("emitter").AnchoredPosition({300, 0});
        RunFrames();
        EXPECT_EQ(GreenAt(640), space == "World");
        EXPECT_EQ(GreenAt(940), space == "Self");
    }
}

TEST_F(ParticleHosts, ASystemDrawsAtItsOwnOrder) {
    Show("Particle2DSystem", "sortingOrder='1'", "true");
    Wait(0.3f);
    EXPECT_TRUE(GreenAt(640));
    The<Particle2DSystem>("emitter").sortingOrder(-1);
    // No frame is run in between, so the new order must count at the next capture.
    EXPECT_FALSE(GreenAt(640));
}

TEST_F(ParticleHosts, ABurstWaitsForItsDelayAndRemovesItselfWhenItHasRunDry) {
    Show("Particle2DUGUI", "delayPlay='1' isLooop='false' autoRemove='true' lifespan='1' lifespanVariance='0'");
    Wait(0.9f);
    EXPECT_FALSE(GreenAt(640));
    // The result is dropped: the call starts the count afresh for the check below.
    Stats();
    Wait(1.9f);
    EXPECT_EQ(Stats().allocations, 0u);
    // At 2.8 s a particle with a life of 1 s must have been born after 1.8 s, so the burst goes on
    // for a while after its delay.
    EXPECT_TRUE(GreenAt(640));
    Wait(0.4f);
    EXPECT_FALSE(IsShown("emitter"));
}

TEST_F(ParticleHosts, AnEmitterOnALevelScalesWithThePicture) {
    EnterRoom(R"(<object name="dust" template="Templates/Particles/Dust"/>)");
    Wait(0.2f);
    EXPECT_EQ(RectOf("dust").Scale(), Vec2{kZoom});
    // Doubling twice gives the same factor of fit both times.
    for (const float factor : {2.0f, 4.0f}) {
        Resize(Vec2{1280, 720} * factor);
        Wait(0.2f);
        // The scale must follow from the original one: at 4 it is four times kZoom, although the
        // second resize only doubles the first.
        EXPECT_EQ(RectOf("dust").Scale(), Vec2{kZoom * factor});
    }
}

}  // namespace
}  // namespace gp
