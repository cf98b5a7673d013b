#include "platform/desktop/terminal_console.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

namespace gp {
namespace {

class TerminalConsole final : public Console {
public:
    TerminalConsole() { logger.set_pattern("%T.%e %^%l%$: %v"); }

    void Write(LogLevel level, std::string_view text) override {
        logger.log(level == LogLevel::Error     ? spdlog::level::err
                   : level == LogLevel::Warning ? spdlog::level::warn
                                                : spdlog::level::info,
                   spdlog::string_view_t{text.data(), text.size()});
    }

private:
    spdlog::logger logger{"console", std::make_shared<spdlog::sinks::stderr_color_sink_mt>()};
};

}  // namespace

std::unique_ptr<Console> MakeTerminalConsole() {
    return std::make_unique<TerminalConsole>();
}

}  // namespace gp
