#pragma once

#include <string_view>

#include "platform/services/reporting.h"

namespace gp {

/// What the game tells the two analytics services.
struct AnalyticsManager {
    /// Hands the event to both analytics services and to the log:
    ///
    ///     LogEvent("ReplayLevel", {{"LevelName", name}, {"LevelIndex", index}});
    static void LogEvent(std::string_view eventName, const EventParameters& parameters);
    static void LogEvent(std::string_view eventName);

    /// "LevelName" and "LevelIndex" of the active scene, the index counting locations from 1.
    static EventParameters ActiveLocationParameters();
    /// Logs an error later, from another thread, when the first service cannot take events.
    static void CheckReadiness();
};

}  // namespace gp
