#pragma once

#include "platform/world/component.h"

namespace gp {

/// The handlers of the menu's buttons. Each plays the menu click first.
class MenuButtons : public Component {
public:
    static void Describe(Schema<MenuButtons>& schema);

    /// Starts or continues the story.
    void PlayButton();

    /// Ten of these in one visit of a scene open all levels.
    void OpenPanel(const Ref<SceneObject>& OpenGO);
    void BackButton(const Ref<SceneObject>& dialog);
    /// Hides a panel at once; the first time, the route's message follows.
    void CloseMenuButton(const Ref<SceneObject>& dialog);

    /// These swap silence and full volume, and leave a volume in between alone.
    void SoundButton();
    void MusicButton();
    void MusicAndSoundButton();

    void LikeButton();
    void MoreGamesButton();
    void FacebookButton();

    /// Erases all progress and closes `dialog`, the confirmation.
    void ClearPlayerPrefs(const Ref<SceneObject>& dialog);
    void ExitButton();

private:
    void OnStart() override;
    void ApplyVolumes();
};

}  // namespace gp
