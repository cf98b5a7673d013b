#pragma once

#include <string>

#include "platform/world/component.h"

namespace gp {

/// The buttons of the more-games gallery: the one that opens it, the one that closes it, and each game's.
/// Any of its objects may be missing.
class NewCrossPromoManager : public Component {
public:
    static void Describe(Schema<NewCrossPromoManager>& schema);

    void PressOpenButton();
    void PressCloseButton();
    void PressPromoButton(const std::string& currentPromoID);

private:
    void OnStart() override;
    void Open();
    void ShowRestOfScene(bool shown);

    Ref<SceneObject> thisPanel;
    /// The scene's other canvases, hidden while the gallery is open.
    Ref<SceneObject> dialogCanvas;
    Ref<SceneObject> guiCanvas;
    Ref<SceneObject> PopupCanvas;
    Ref<SceneObject> BackCanvas;
    Ref<SceneObject> LevelCanvas;
    Ref<SceneObject> promoCamera;
};

}  // namespace gp
