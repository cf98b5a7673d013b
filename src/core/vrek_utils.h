#pragma once

#include <string_view>

#include "platform/base/log.h"

namespace gp {

struct Services;

/// The game's three log channels. A debug build writes all to the console; a release build drops trace lines and
/// hands the rest to the crash log and the error trail.
struct VrekUtils {
    static void VrekDebugOut(std::string_view message);
    static void VrekDebugWarning(std::string_view message);
    static void VrekDebugError(std::string_view message);

    /// A warning or an error from a service's own thread, which may outlive the runtime and so GetServices().
    static void Report(Services& services, LogLevel level, std::string_view message);
};

/// How log lines and remote values spell a switch.
constexpr const char* BoolText(bool value) {
    return value ? "True" : "False";
}

}  // namespace gp
