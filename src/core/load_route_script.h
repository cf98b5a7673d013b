#pragma once

#include "platform/world/component.h"

namespace gp {

/// A button that jumps to the route step it is named after.
class LoadRouteScript : public Component {
public:
    static void Describe(Schema<LoadRouteScript>& schema);

    void OpenRouteLocation();
};

}  // namespace gp
