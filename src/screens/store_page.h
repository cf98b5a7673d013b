#pragma once

#include <optional>
#include <string>

namespace gp {

/// The link to a promoted game's page in this build's store. Logs the link, or that there is none.
std::optional<std::string> FindStorePage(const std::string& packageName);

}  // namespace gp
