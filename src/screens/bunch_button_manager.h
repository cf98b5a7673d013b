#pragma once

#include <string>
#include <vector>

#include "platform/world/component.h"

namespace gp {

class BunchPanelManager;
class SelectLevel;

/// Stands on the map for a cluster of location buttons, and opens the panel that shows them.
class BunchButtonManager : public Component {
public:
    static void Describe(Schema<BunchButtonManager>& schema);

    void OpenBunch();
    /// Closes the cluster, and marks it while the route leads to one of its locations.
    void UpdateState();

private:
    void OnCreate() override;
    /// Round the visible buttons, with a margin; in the map's units.
    Box BoxOfItems() const;

    std::string bunchName;
    /// Object names between commas. For the marker to work, each must contain its location's name.
    std::string itemsList;
    std::vector<Ref<SelectLevel>> itemsButtonsList;
    Ref<BunchPanelManager> bunchPanel;
    Ref<SceneObject> currentLocationPointer;
};

}  // namespace gp
