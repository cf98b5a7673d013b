#include "platform/services/capped_log_file.h"

#include <spdlog/sinks/rotating_file_sink.h>

#include <fstream>

#include "platform/base/log.h"

namespace gp {
namespace {

constexpr std::size_t kLongestLine = 16 << 10;

}  // namespace

void CappedLogFile::Append(std::string_view line) {
    Use([&] {
        sink->log(spdlog::details::log_msg("", spdlog::level::info, line.substr(0, kLongestLine)));
        // A line still in the buffer would be lost in the very crash it explains.
        sink->flush();
    });
}

std::string CappedLogFile::Problem() {
    return Use([] {});
}

template <class Action>
std::string CappedLogFile::Use(Action action) {
    const std::lock_guard lock(mutex);
    if (!problem.empty()) return problem;
    try {
        Open();
        action();
    } catch (const spdlog::spdlog_ex& error) {
        problem = error.what();
        LogWarning(problem);
    }
    return problem;
}

void CappedLogFile::Open() {
    if (sink) return;
    // spdlog retries a file that does not open, and sleeps in between; find that out first, without the wait.
    std::error_code ignored;
    std::filesystem::create_directories(file.parent_path(), ignored);
    if (!std::ofstream(file, std::ios::app)) spdlog::throw_spdlog_ex("Cannot write to " + file.string(), errno);
    sink = std::make_shared<spdlog::sinks::rotating_file_sink_st>(file.string(), kCapBytes, 1);
    sink->set_pattern("%Y-%m-%dT%H:%M:%S.%e%z %v");
}

}  // namespace gp
