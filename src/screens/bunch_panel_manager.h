#pragma once

#include <vector>

#include "platform/graphics/sprite.h"
#include "platform/world/component.h"

namespace gp {

class Image;
class SelectLevel;

/// An opened cluster: a background on the map, over which the cluster's location buttons fade in.
class BunchPanelManager : public Component {
public:
    static void Describe(Schema<BunchPanelManager>& schema);

    /// Size and centre are in the map's units.
    void SetBunch(const std::vector<Ref<SelectLevel>>& currentItems, const Sprite& newBackSprite, Vec2 panelSize,
                  Vec2 panelCenter);
    void CloseBunch();

private:
    Ref<Image> backImage;
    Objects items;
};

}  // namespace gp
