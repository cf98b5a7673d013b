#pragma once

#include "platform/world/component.h"

namespace gp {

/// The panel of promoted games that holds up the start screen until the player continues.
class LaunchCrossPromoManager : public Component {
public:
    static void Describe(Schema<LaunchCrossPromoManager>& schema);

    void ContinueButton();

private:
    void OnCreate() override;
    void OnStart() override;
    void Update() override;
    void LayOutForTablet();

    Ref<SceneObject> topPanel;
    Ref<SceneObject> scrollPanel;
    Ref<SceneObject> thisGameText;
    Ref<SceneObject> continueButton;
    Ref<SceneObject> bottomText;
    Ref<SceneObject> bottomImage;
    /// Holds the grid of games.
    Ref<SceneObject> scrollView;
};

}  // namespace gp
