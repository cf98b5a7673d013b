#pragma once

#include "platform/graphics/sprite.h"
#include "platform/world/component.h"

namespace gp {

/// The one-time tutorial "ZoomInfoPanel". It is active but unseen until it is set up.
class ZoomInfoManager : public Component {
public:
    static void Describe(Schema<ZoomInfoManager>& schema);

    void SetupInfoPanel();
    /// Turns to the page on scrolling a panorama.
    void NextButton();
    void CloseButton();

    /// Set it to have the panel set itself up on its next frame.
    bool waitBeforeSetup = false;

private:
    void OnStart() override;
    void Update() override;

    void Advance();
    Task ReadyToNext();
    Task ReadyToClose();
    Task ClosePanelAfterSecond();

    Sprite wheelZoom;
    Sprite touchZoom;
    Sprite mouseScroll;
    Sprite touchScroll;
    /// The wheel may close the panel.
    bool readyToClose = false;
    bool isClosing = false;
    Ref<SceneObject> zoomImage;
    Ref<SceneObject> zoomText;
    Ref<SceneObject> scrollImage;
    Ref<SceneObject> nextButton;
    Ref<SceneObject> closeButton;
};

}  // namespace gp
