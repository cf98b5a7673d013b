/*
 * Searches the recorded output in the order it happened and names the log levels.
 */
#include "playtest/records.h"

#include <algorithm>

#include "platform/base/strings.h"

namespace gp {

bool Output::Logged(std::string_view part) const {
    return std::any_of(log.begin(), log.end(), [&](const LogLine& line) { return Contains(line.text, part); });
}

const SentEvent* Output::Event(std::string_view name) const {
    const auto found = std::find_if(events.begin(), events.end(), [&](const auto& sent) { return sent.name == name; });
    // Points into `events`, so it holds just as long as this Output lives and its list isn't
    // changed.
    return found == events.end() ? nullptr : &*found;
}

std::string_view NameOf(LogLevel level) {
    // Any level besides error and warning reads as "info".
    return level == LogLevel::Error ? "error" : level == LogLevel::Warning ? "warning" : "info";
}

}  // namespace gp
