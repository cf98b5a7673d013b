#pragma once

#include <vector>

#include "platform/graphics/sprite.h"
#include "platform/world/component.h"

namespace gp {

/// A picture that a scene's load does not wait for.
struct LateSprite {
    Sprite sprite;
};

/// Names large pictures that code will ask for as soon as the scene is up, so that they load in the background with
/// the rest of it; and those that start out of sight, so that they load once the old scene has made room.
class Preload : public Component {
public:
    static void Describe(Schema<Preload>& schema);

private:
    std::vector<Sprite> pictures;
    std::vector<LateSprite> later;
};

}  // namespace gp
