/*
 * Logs a problem as "hud.xml:12: ...", adding the extension that `file` leaves out.
 */
#include "platform/world/object_plan.h"

#include <fmt/core.h>

#include "platform/base/log.h"

namespace gp {

void Origin::Report(std::string_view problem) const {
    LogError(fmt::format("{}.xml:{}: {}", file, line, problem));
}

}  // namespace gp
