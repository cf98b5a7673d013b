#pragma once

#include <string>

#include "playtest/harness.h"

namespace gp {

/// Whether tools/attack/run asked for the long form.
bool IsFullAttack();
inline int Rounds(int inShort, int inFull) {
    return IsFullAttack() ? inFull : inShort;
}

/// Moves to a scene as soon as the game can, and taps its story away. False when the scene does not come.
bool Visit(Harness& game, const std::string& scene);
/// Plays the route's present step to its end by real input. Throws std::runtime_error when it cannot.
void PlayStep(Harness& game);

/// Equal for equal values, also in another process of the same build.
std::string Fingerprint(const PreferenceMap& values);

}  // namespace gp
