#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/log.h"
#include "platform/base/math.h"
#include "platform/services/reporting.h"

namespace gp {

struct LogLine {
    LogLevel level;
    std::string text;
};

std::string_view NameOf(LogLevel level);

struct SentEvent {
    std::string name;
    EventParameters parameters;
};

/// What left the game, each kind in the order it happened.
struct Output {
    /// All that reached the console or the crash log.
    std::vector<LogLine> log;
    std::vector<SentEvent> events;
    /// The names of the clips that were started.
    std::vector<std::string> sounds;
    std::vector<std::string> links;

    /// Whether a log line contains `part`.
    bool Logged(std::string_view part) const;
    /// The first event of that name, or null.
    const SentEvent* Event(std::string_view name) const;
};

struct PlayingSound {
    std::string name;
    float volume;
    bool loop;
};

/// An active object as a player would see it.
struct ObjectView {
    /// From the root: "Canvas/Panel/Button".
    std::string path;
    /// In screen pixels.
    Box box;
    /// Class names.
    std::vector<std::string> components;
    std::optional<std::string> text;
    std::optional<std::string> sprite;
    /// Of its graphic, times that of the groups above it.
    std::optional<float> alpha;
    std::optional<float> angle;
    std::optional<bool> interactable;
};

/// The cost of frames, without drawing.
struct FrameStats {
    std::uint64_t frames = 0;
    std::uint64_t allocations = 0;
    double p50Microseconds = 0;
    double p99Microseconds = 0;
    double maxMicroseconds = 0;
};

}  // namespace gp
