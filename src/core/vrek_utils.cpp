/*
 * Sorts log messages by build type, with warnings and errors sharing one route through Report().
 */
#include "core/vrek_utils.h"

#include "core/app_controller.h"
#include "platform/services/services.h"

namespace gp {

void VrekUtils::VrekDebugOut(std::string_view message) {
    if (AppController::isDebugBuild) LogInfo(message);
}

void VrekUtils::VrekDebugWarning(std::string_view message) {
    Report(GetServices(), LogLevel::Warning, message);
}

void VrekUtils::VrekDebugError(std::string_view message) {
    Report(GetServices(), LogLevel::Error, message);
}

void VrekUtils::Report(Services& services, LogLevel level, std::string_view message) {
    // Returning here keeps a debug build from touching either service, so its messages reach
    // neither the crash log nor the trail.
    if (AppController::isDebugBuild) return Log(level, message);
    services.crashLog->Write(level, message);
    services.trail->AddBreadcrumb(message);
}

}  // namespace gp
