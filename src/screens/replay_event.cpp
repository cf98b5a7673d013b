/*
 * Logs a "ReplayLevel" event with the location, its index and the caller's `from`, after dropping
 * the route's own location.
 */
#include "screens/replay_event.h"

#include "core/analytics_manager.h"
#include "core/app_controller.h"

namespace gp {

void SendReplayEvent(const std::string& location, int levelIndex, const std::string& from) {
    if (location == App().GetLocationOnRoute()) return;
    AnalyticsManager::LogEvent("ReplayLevel", {{"LevelName", location}, {"LevelIndex", levelIndex}, {"From", from}});
}

}  // namespace gp
