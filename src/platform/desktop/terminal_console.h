#pragma once

#include <memory>

#include "platform/base/log.h"

namespace gp {

/// Writes lines to standard error with their time and level.
std::unique_ptr<Console> MakeTerminalConsole();

}  // namespace gp
