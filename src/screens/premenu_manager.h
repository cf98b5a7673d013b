#pragma once

#include "platform/world/component.h"

namespace gp {

/// The start screen without a story: goes on to the last location played after a while, or on a tap.
class PremenuManager : public Component {
public:
    static void Describe(Schema<PremenuManager>& schema);

    /// Also starts the wait after which the screen moves on by itself.
    void SetReadyToSkip(bool value);
    Task LoadNextScene();

private:
    void OnStart() override;
    void Update() override;
    void OnQuit() override;

    Task AllowSkippingLater();
    Task MoveOnLater();

    Ref<SceneObject> activityIndicator;
    Ref<SceneObject> crossPromoPanel;
    bool readyToSkip = false;
};

}  // namespace gp
