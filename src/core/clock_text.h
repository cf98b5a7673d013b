#pragma once

#include <string>

namespace gp {

/// "04:09". The seconds are rounded, but never up to 60. Short enough not to allocate.
std::string ClockText(int minutes, float seconds);

}  // namespace gp
