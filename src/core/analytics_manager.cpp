/*
 * Sends each game event to two analytics services and then writes it to the debug log. Both
 * LogEvent overloads end in Send, which turns the typed parameters into text pairs for the first
 * service and hands the second the typed values as they came. An event without parameters travels
 * as nullopt, which keeps it distinct from an event with an empty list.
 */
#include "core/analytics_manager.h"

#include <fmt/core.h>

#include <optional>

#include "core/scene_numbers.h"
#include "core/vrek_utils.h"
#include "platform/services/services.h"
#include "platform/world/scenes.h"

namespace gp {
namespace {

TextAnalytics::Pairs AsText(const EventParameters& parameters) {
    TextAnalytics::Pairs pairs;
    for (const auto& [name, value] : parameters) {
        pairs.emplace_back(name, std::visit([](const auto& held) { return fmt::format("{}", held); }, value));
    }
    return pairs;
}

void Send(std::string_view eventName, const std::optional<EventParameters>& parameters) {
    const TextAnalytics::Pairs pairs = parameters ? AsText(*parameters) : TextAnalytics::Pairs{};
    GetServices().textAnalytics->Send(eventName, pairs);
    GetServices().typedAnalytics->Send(eventName, parameters);

    std::string line = fmt::format("Log Event {} with parameters:\n", eventName);
    // Doubled braces print as single ones, so the pair LevelIndex and 3 becomes the line
    // "{LevelIndex, 3}".
    for (const auto& [name, value] : pairs) line += fmt::format("{{{}, {}}}\n", name, value);
    VrekUtils::VrekDebugWarning(line);
}

}  // namespace

void AnalyticsManager::LogEvent(std::string_view eventName, const EventParameters& parameters) {
    Send(eventName, parameters);
}

void AnalyticsManager::LogEvent(std::string_view eventName) {
    Send(eventName, std::nullopt);
}

EventParameters AnalyticsManager::ActiveLocationParameters() {
    return {{"LevelName", ActiveScene().name}, {"LevelIndex", LocationOfScene(ActiveScene().index)}};
}

void AnalyticsManager::CheckReadiness() {
    Services& services = GetServices();
    // The callback can run after this function has returned. It therefore captures the shared
    // services object and nothing local, and that object has to outlive the check.
    services.textAnalytics->CheckReadiness([&services](bool available, const std::string& status) {
        if (!available) VrekUtils::Report(services, LogLevel::Error, "Analytics is not available: " + status);
    });
}

}  // namespace gp
