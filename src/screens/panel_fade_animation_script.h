#pragma once

#include <vector>

#include "platform/world/component.h"

namespace gp {

class Graphic;

/// Grows a dialog's box, the panel's first child, when it opens, and fades the panel when it closes.
/// Other components ask for either by setting a flag, mostly through the functions below.
class PanelFadeAnimationScript : public Component {
public:
    bool openPanel = false;
    bool hidePanel = false;
    /// Restores the opacities that the panel was created with.
    bool resetPanel = false;

private:
    struct Opacity {
        Ref<Graphic> graphic;
        float alpha = 1;
    };

    void OnCreate() override;
    void Update() override;

    void RestoreOpacities();
    void ScaleBox(float scale);
    Task Open();
    Task Close();

    std::vector<Opacity> imagesAlphaValue;
    std::vector<Opacity> textAlphaValue;
    float canvasGroupAlphaValue = 0;
};

/// Activates a panel and, when it has a fade, restores and opens it.
void OpenFadedPanel(const Ref<SceneObject>& panel);

/// Asks a panel's fade, if it has one, to hide it, and waits the half second that a closing panel is given.
Task FadeOutPanel(Ref<SceneObject> panel);
/// FadeOutPanel(), then deactivates the panel: `StartTask(CloseFadedPanel(panel))`.
Task CloseFadedPanel(Ref<SceneObject> panel);
/// FadeOutPanel(), then destroys the panel.
Task DestroyFadedPanel(Ref<SceneObject> panel);

}  // namespace gp
