#pragma once

#include <string>
#include <string_view>

namespace gp {

/// Makes any text safe as one piece of an address: all but letters, digits and "-._~" becomes "%XX".
std::string PercentEncode(std::string_view text);

}  // namespace gp
