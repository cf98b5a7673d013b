#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace gp {

/// The current step once the story is over.
inline constexpr std::string_view kRouteEnded = "routeEnded";

/// One point of the story route.
struct Route {
    std::string step;
    std::string location;
    std::string message;
    /// Names of map objects; an empty attribute gives one empty name.
    std::vector<std::string> showOnMap;
    std::vector<std::string> hideOnMap;
};

}  // namespace gp
