#pragma once

#include <vector>

#include "platform/graphics/sprite.h"
#include "platform/world/component.h"

namespace gp {

/// Names large pictures that code will ask for as soon as the scene is up, so that they load in the background with
/// the rest of it.
class Preload : public Component {
public:
    static void Describe(Schema<Preload>& schema);

private:
    std::vector<Sprite> pictures;
};

}  // namespace gp
