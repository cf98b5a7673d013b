#pragma once

#include <string_view>

#include "core/preference_keys.h"
#include "platform/preferences/preferences.h"

namespace gp {

inline constexpr int kMostStars = 3;

/// Stores a value and saves at once.
void SaveInt(std::string_view key, int value);
/// A stored count, kept within a range where adding to it cannot overflow.
int StoredCount(std::string_view key);

/// Whether the player has ever gone into the location.
bool IsLocationEntered(std::string_view location);
/// Leaves saving to the caller.
void MarkLocationEntered(std::string_view location);
/// How often the location has been finished.
int PassCount(std::string_view location);
/// Whether the level has been won against the clock.
bool WasFoundInTime(int sceneNumber);
bool WasFinalScriptShown();

}  // namespace gp
