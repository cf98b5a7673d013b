#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/base/math.h"

namespace gp {

inline constexpr int kMaxScreenSide = 16384;

/// Reads "WxH", with sides from 1 to kMaxScreenSide.
std::optional<Vec2> ParseScreenSize(std::string_view text);

/// The "content" folder beside the running program or, once that is installed, under "../share/" + `application`.
std::string FindContentFolder(std::string_view application);

}  // namespace gp
