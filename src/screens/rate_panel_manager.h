#pragma once

#include "platform/world/component.h"

namespace gp {

/// Asks the player to rate the game in its store.
class RatePanelManager : public Component {
public:
    static void Describe(Schema<RatePanelManager>& schema);

    void OpenRateDialog();
    void Rate();
    /// "Later".
    void CloseDialog();

private:
    Ref<SceneObject> TextRate;
    Ref<SceneObject> ButtonRate;
    Ref<SceneObject> ButtonRateLater;
};

}  // namespace gp
