#pragma once

#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

namespace spdlog::sinks {
class sink;
}

namespace gp {

/// A file of time-stamped lines that never outgrows its cap: when it is full it replaces the one older file that is
/// kept. Safe to use from any thread. A file that cannot be written is logged once and then left alone.
class CappedLogFile {
public:
    static constexpr std::size_t kCapBytes = 512 << 10;

    explicit CappedLogFile(std::filesystem::path file) : file(std::move(file)) {}

    void Append(std::string_view line);
    /// Why the file cannot be written; empty when it can.
    std::string Problem();

private:
    /// Runs the action on the open file, and answers the problem if there is one by then.
    template <class Action>
    std::string Use(Action action);
    void Open();

    std::filesystem::path file;
    std::mutex mutex;
    std::shared_ptr<spdlog::sinks::sink> sink;
    std::string problem;
};

}  // namespace gp
