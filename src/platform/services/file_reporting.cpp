/*
 * Turns log lines and analytics events into lines of text and appends them to capped files. Both
 * Send methods collect their parameters into an optional JSON object and leave the rest to
 * EventLine, so the two event files hold one JSON object per event. The crash log and the typed
 * analytics then pass the same call on to an observer, if one is set.
 */
#include "platform/services/file_reporting.h"

#include <fmt/core.h>

#include "platform/resources/json.h"

namespace gp {
namespace {

// Absent parameters leave the "parameters" member out; an empty object keeps it.
std::string EventLine(std::string_view name, std::optional<Json::Object> parameters) {
    Json::Object event;
    event.emplace_back("event", std::string{name});
    if (parameters) event.emplace_back("parameters", std::move(*parameters));
    return Json(std::move(event)).Dump();
}

}  // namespace

void FileCrashLog::Write(LogLevel level, std::string_view text) {
    const char* label = level == LogLevel::Error ? "error" : level == LogLevel::Warning ? "warning" : "info";
    file.Append(fmt::format("[{}] {}", label, text));
    if (observer) observer(level, text);
}

void FileTextAnalytics::CheckReadiness(std::function<void(bool, const std::string&)> answer) {
    // Assigning to a jthread that still runs joins it first, so a second check waits until the
    // first answer has returned.
    readinessCheck = std::jthread([this, answer = std::move(answer)] {
        const std::string problem = file.Problem();
        Guarded([&] { answer(problem.empty(), problem); });
    });
}

void FileTextAnalytics::Send(std::string_view name, const Pairs& parameters) {
    std::optional<Json::Object> members;
    if (!parameters.empty()) members.emplace(parameters.begin(), parameters.end());
    file.Append(EventLine(name, std::move(members)));
}

void FileTypedAnalytics::Send(std::string_view name, const std::optional<EventParameters>& parameters) {
    std::optional<Json::Object> members;
    if (parameters) {
        members.emplace();
        for (const auto& [key, value] : *parameters) {
            members->emplace_back(key, std::visit([](const auto& held) { return Json(held); }, value));
        }
    }
    file.Append(EventLine(name, std::move(members)));
    if (observer) observer(name, parameters.value_or(EventParameters{}));
}

}  // namespace gp
