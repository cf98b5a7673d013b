#pragma once

#include "platform/world/component.h"

namespace gp {

/// On the menu's "DialogCanvas": how the rest of the game reaches the menu's panels. Any of them may be missing.
class MainMenuObjectHolder : public Component {
public:
    static void Describe(Schema<MainMenuObjectHolder>& schema);
    /// Nothing outside the menu.
    static Ref<MainMenuObjectHolder> Find() { return FindComponent<MainMenuObjectHolder>("DialogCanvas"); }

    Ref<SceneObject> crossPromoPanel;
    Ref<SceneObject> activityIndicator;
    /// The carousel.
    Ref<SceneObject> scrollMapPanel;
    Ref<SceneObject> menuPanel;
    Ref<SceneObject> mapPanel;
    Ref<SceneObject> mobileUIPanel;
    Ref<SceneObject> standaloneUIPanel;
    Ref<SceneObject> standPanel;
    Ref<SceneObject> controllerTutorial;
    Ref<SceneObject> playButton;
    /// Plays the route's messages.
    Ref<SceneObject> prescriptCanvas;

    /// The panels of controls that the menu lays over the map.
    Objects ControlPanels() const { return {mobileUIPanel, standaloneUIPanel}; }

private:
    void OnStart() override;
};

}  // namespace gp
