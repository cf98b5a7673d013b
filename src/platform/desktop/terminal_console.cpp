/*
 * Sends each line through one spdlog logger to standard error and, if it opened, to the run's log
 * file. When a sink throws while logging, the logger catches it and calls the error handler, which
 * reports through Warn().
 */
#include "platform/desktop/terminal_console.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include "platform/desktop/run_log_file.h"

namespace gp {
namespace {

class TerminalConsole final : public Console {
public:
    explicit TerminalConsole(const std::filesystem::path& logFile) {
        terminal->set_pattern("%T.%e %^%l%$: %v");
        // Said on the terminal alone, since the file is what failed.
        logger.set_error_handler([this](const std::string& problem) { Warn(problem); });
        // A failure here leaves a working console with the terminal as its one sink.
        try {
            const auto file = std::make_shared<RunLogFile>(logFile);
            file->set_pattern("%Y-%m-%dT%H:%M:%S.%e%z %l: %v");
            // The sink list has no lock, so it is completed before the console can be used by
            // other threads.
            logger.sinks().push_back(file);
        } catch (const std::exception& error) {
            Warn(std::string("Cannot keep a log: ") + error.what());
        }
    }

    void Write(LogLevel level, std::string_view text) override {
        // Passed as a string view, not a format string, so braces in the text stay as they are.
        logger.log(level == LogLevel::Error     ? spdlog::level::err
                   : level == LogLevel::Warning ? spdlog::level::warn
                                                : spdlog::level::info,
                   spdlog::string_view_t{text.data(), text.size()});
    }

private:
    // Bypasses the logger, which would hand the warning to the failing file as well.
    void Warn(std::string_view text) {
        terminal->log(spdlog::details::log_msg("", spdlog::level::warn, {text.data(), text.size()}));
    }

    // Declared before `logger`, whose initialiser copies it.
    std::shared_ptr<spdlog::sinks::sink> terminal = std::make_shared<spdlog::sinks::stderr_color_sink_mt>();
    spdlog::logger logger{"console", terminal};
};

}  // namespace

std::unique_ptr<Console> MakeTerminalConsole(const std::filesystem::path& logFile) {
    return std::make_unique<TerminalConsole>(logFile);
}

}  // namespace gp
