#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/cross_promo_game.h"

namespace gp {

/// Promoted-game records as JSON: one object whose field "Items" is the array.
struct JsonHelper {
    /// Nothing when the text is not JSON or has no such array.
    static std::optional<std::vector<CrossPromoGame>> FromJson(std::string_view json);
    static std::string ToJson(const std::vector<CrossPromoGame>& games, bool prettyPrint = false);
};

}  // namespace gp
