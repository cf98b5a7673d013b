#pragma once

#include <string_view>

#include "platform/world/component.h"

namespace gp {

/// The one-time overlay that teaches the preview and then the hint. The button bar drives it forward.
class HintInfoManager : public Component {
public:
    static void Describe(Schema<HintInfoManager>& schema);

    void SkipPhotoHintButton();
    void SkipHintButton();
    /// Moves on from "press the preview button" to "pick an entry".
    void ShowSecondPhotoHint();
    /// Closes the step "PhotoHint", "SecondPhotoHint" or "Hint"; its bubble stays for `time` seconds.
    void CloseTabHelper(std::string_view tabName, float time);

    // The step that is up.
    bool isPhotoHintFirstInfoEnabled = false;
    bool isPhotoHintSecondInfoEnabled = false;
    bool isHintInfoEnabled = false;
    /// The hint step is due.
    bool readyToShowHint = false;

private:
    void OnStart() override;
    void Update() override;

    Task TeachPreview();
    Task TeachHint();
    Task TryToShowHintInfo();
    Task CloseTab(Objects blockers, Ref<SceneObject> bubble, float time);
    Task SizeBlockersAfterLayout();
    void SizeBlockers();

    Ref<SceneObject> PhotoHintInfo;
    Ref<SceneObject> SecondPhotoHintInfo;
    Ref<SceneObject> HintInfo;
    /// Left of the task panel, above it, over it and right of it; any further ones are only shown and hidden.
    Objects PhotoHintInfoBlockers;
    /// The hint button's column, and all that lies left of it.
    Objects HintInfoBlockers;
    /// The blocker over the task panel.
    Ref<SceneObject> BlockToRemove;
    float hintInfoBlockerHintButtonSizeMultiplier = 1;
    /// The level's opening screens are gone.
    bool readyToStart = false;
    bool readyToSkipPhotoHint = false;
    bool readyToSkipHint = false;
};

}  // namespace gp
