#pragma once

#include <string>

namespace gp {

/// Reports that the player has chosen to play a location again, unless it is where the route leads anyway.
void SendReplayEvent(const std::string& location, int levelIndex, const std::string& from);

}  // namespace gp
