#pragma once

#include <mutex>

#include "playtest/records.h"

namespace gp {

/// Collects what leaves the game, from any thread.
class Recorder final : public Console {
public:
    void Write(LogLevel level, std::string_view text) override;
    void AddEvent(std::string_view name, const EventParameters& parameters);
    void AddSound(const std::string& name);
    void AddLink(const std::string& url);

    Output Drain();
    std::vector<std::string> Errors() const;
    std::vector<std::string> TakeErrors();
    std::vector<std::string> TakeUnhandled();

    /// Also writes the log to standard error.
    bool echo = false;

private:
    mutable std::mutex mutex;
    Output output;
    std::vector<std::string> errors;
    std::vector<std::string> unhandled;
};

}  // namespace gp
