/*
 * Gathers log lines, events, sounds and links behind one mutex, so that threads can add while
 * another takes. Error and unhandled lines are kept a second time in lists of their own, so
 * draining the output doesn't lose them. Each taking method hands over its list and leaves an
 * empty one.
 */
#include "playtest/recorder.h"

#include <fmt/core.h>
#include <utility>

namespace gp {

void Recorder::Write(LogLevel level, std::string_view text) {
    const std::lock_guard lock{mutex};
    output.log.push_back({level, std::string{text}});
    // An error that starts with "Unhandled: " lands in both lists, and each is emptied separately.
    if (level == LogLevel::Error) errors.emplace_back(text);
    if (text.starts_with("Unhandled: ")) unhandled.emplace_back(text);
    // Written under the lock, so that echoed lines keep the order of the recorded ones.
    if (echo) std::fputs(fmt::format("{}: {}\n", NameOf(level), text).c_str(), stderr);
}

void Recorder::AddEvent(std::string_view name, const EventParameters& parameters) {
    const std::lock_guard lock{mutex};
    output.events.push_back({std::string{name}, parameters});
}

void Recorder::AddSound(const std::string& name) {
    const std::lock_guard lock{mutex};
    output.sounds.push_back(name);
}

void Recorder::AddLink(const std::string& url) {
    const std::lock_guard lock{mutex};
    output.links.push_back(url);
}

Output Recorder::Drain() {
    const std::lock_guard lock{mutex};
    return std::exchange(output, {});
}

std::vector<std::string> Recorder::Errors() const {
    const std::lock_guard lock{mutex};
    return errors;
}

std::vector<std::string> Recorder::TakeErrors() {
    const std::lock_guard lock{mutex};
    return std::exchange(errors, {});
}

std::vector<std::string> Recorder::TakeUnhandled() {
    const std::lock_guard lock{mutex};
    return std::exchange(unhandled, {});
}

}  // namespace gp
