#pragma once

#include <memory>

#include "platform/graphics/sprite.h"
#include "scene/color_gradient.h"

namespace gp {

/// An emitter's settings. Each particle takes a value plus a random share, from -1 to 1, of its variance.
/// Angles are in radians, times in seconds, sizes in pixels.
struct Particle2DConfig {
    /// Particles fly off under forces, or circle the emitter.
    enum EmitterType { GRAVITY, RADIAL };

    /// A region of `texture` to draw instead of all of it.
    Sprite sprite;
    std::shared_ptr<Texture> texture;
    EmitterType emitterType = GRAVITY;
    int maxParticles = 500;
    float emitterXVariance = 0;
    float emitterYVariance = 0;
    /// How long it emits when it does not loop.
    float defaultDuration = 1;
    bool isLooop = true;
    float lifespan = 2;
    float lifespanVariance = 1.9f;
    float startSize = 70;
    float startSizeVariance = 49.53f;
    float endSize = 10;
    float endSizeVariance = 5;
    float emitAngle = -4.7123f;
    float emitAngleVariance = -0.0349f;
    float startRotation = 0;
    float startRotationVariance = 0;
    bool enableEndRotation = true;
    float endRotation = 0;
    float endRotationVariance = 0;

    float speed = 100;
    float speedVariance = 30;
    float gravityX = 0;
    float gravityY = 0;
    /// Away from the birth point.
    float radialAcceleration = 0;
    float radialAccelerationVariance = 0;
    float tangentialAcceleration = 0;
    float tangentialAccelerationVariance = 0;

    /// The radius at birth.
    float maxRadius = 100;
    float maxRadiusVariance = 0;
    /// The radius at death.
    float minRadius = 0;
    float minRadiusVariance = 0;
    float rotatePerSecond = 0;
    float rotatePerSecondVariance = 0;

    Color startColor{1, 0.3593508f, 0, 0.6196079f};
    Color startColorVariance{0, 0, 0, 0};
    Color endColor{1, 0.3593508f, 0, 1};
    Color endColorVariance{0, 0, 0, 0};
    bool enableLifeColor = false;
    ColorGradient lifeColors;
};

}  // namespace gp
