#pragma once

#include <spdlog/sinks/base_sink.h>

#include <filesystem>
#include <mutex>

namespace gp {

/// This run's log, for a player who has no terminal to read it on. Opening it keeps the last run's beside it, as
/// "game.previous.log" beside "game.log". Each line is written at once, so that a crash loses none. Near its cap a
/// last line says that the file is full, and later lines are dropped, so that a flood of them cannot fill the disk.
class RunLogFile final : public spdlog::sinks::base_sink<std::mutex> {
public:
    static constexpr std::size_t kCapBytes = 1 << 20;

    /// Throws std::system_error when the file cannot be made.
    explicit RunLogFile(const std::filesystem::path& file);
    ~RunLogFile() override;
    RunLogFile(const RunLogFile&) = delete;
    RunLogFile& operator=(const RunLogFile&) = delete;

protected:
    /// Throws spdlog::spdlog_ex when the file stops taking lines, which happens once: nothing is written after it.
    void sink_it_(const spdlog::details::log_msg& message) override;
    /// Nothing waits to be written.
    void flush_() override {}

private:
    void Put(const spdlog::memory_buf_t& text);

    std::filesystem::path path;
    int descriptor = -1;
    std::size_t written = 0;
    bool stopped = false;
};

}  // namespace gp
