/*
 * Formats a two-digit clock; 59.7 seconds round to 60 and show as 59.
 */
#include "core/clock_text.h"

#include <fmt/core.h>

#include "platform/base/math.h"

namespace gp {

std::string ClockText(int minutes, float seconds) {
    return fmt::format("{:02}:{:02}", minutes, std::clamp(TruncateToInt(std::round(seconds)), 0, 59));
}

}  // namespace gp
