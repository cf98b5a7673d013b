#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/base/strings.h"

namespace gp {

/// The value at the keyword's place in its table, whatever the letter case; value 0 for a keyword that is not there.
template <class Enum>
Enum FindKeyword(std::span<const std::string_view> table, std::string_view keyword) {
    const std::string lowered = ToLower(keyword);
    for (std::size_t index = 0; index < table.size(); ++index) {
        if (ToLower(table[index]) == lowered) return static_cast<Enum>(index);
    }
    return Enum{};
}

inline bool IsYesInAnyCase(const std::optional<std::string>& value) {
    return value && ToLower(*value) == "yes";
}

}  // namespace gp
