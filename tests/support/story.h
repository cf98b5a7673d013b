#pragma once

#include "playtest/harness.h"

namespace gp {

/// Whether a story screen is up.
bool IsStoryShown();

/// Taps until the story on screen has handed over: its panel is hidden, or its scene is gone. Goes past the start-up
/// promotion first. Does nothing without a story, and fails the test when the story does not end.
void TapThroughStory(Harness& game);

}  // namespace gp
