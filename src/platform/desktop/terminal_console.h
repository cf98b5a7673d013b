#pragma once

#include <filesystem>
#include <memory>

#include "platform/base/log.h"

namespace gp {

/// Writes lines to standard error with their time and level, and to `logFile` as well, for whoever started the
/// program without a terminal. A log file that cannot be written is said so on standard error alone.
std::unique_ptr<Console> MakeTerminalConsole(const std::filesystem::path& logFile);

}  // namespace gp
