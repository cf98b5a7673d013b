#pragma once

#include "platform/world/component.h"

namespace gp {

/// The drawer that the menu button opens, with the way to the map and the time jump that skips a location.
class GameButtonsScrollBar : public Component {
public:
    static inline Ref<GameButtonsScrollBar> Instance;
    static void Describe(Schema<GameButtonsScrollBar>& schema);

    void MapInGame();
    void JumpTimeInGame();

private:
    void OnCreate() override;
    void OnStart() override;
    void Update() override;

    void AdjustZooming();
    Task Place();
    void ShakeDisplay(SceneObject& part);
    void MoveToNextLvl();
    Task Teach();
    void DismissTutorial();

    /// The drawer's offset from the menu button and its width, in widths of that button.
    float centerOfPanelRelativeToMenuButtonSize = 0.5f;
    float panelSizeRelativeToMenuButtonSize = 0.5f;
    /// The parts of the screen that a time jump shakes.
    Ref<SceneObject> rect1;
    Ref<SceneObject> rect2;
    Ref<SceneObject> mapInfo;
    Ref<SceneObject> timeJumpInfo;
    bool isJumping = false;
    bool isMovingToNextLevel = false;
    bool startEnds = false;
    bool readyToSkip = false;
};

}  // namespace gp
