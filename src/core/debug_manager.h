#pragma once

#include <string>

#include "platform/world/component.h"
#include "platform/world/template.h"

namespace gp {

/// The testers' panel: two switches, and a jump to any step of the route. It stays for the whole run in a debug build
/// and on a listed device, and removes itself anywhere else.
class DebugManager : public Component {
public:
    static void Describe(Schema<DebugManager>& schema);

    void OnTestDialogModeValueChanged(bool on);
    void OnShowAllItemsModeValueChanged(bool on);
    void CloseOrOpenDebugPanelButton(bool open);
    void HideOrShowRoutePanel();

private:
    void OnStart() override;
    void FillRouteButtons();
    Task CheckDevice();

    /// A later load of the start screen brings a second panel.
    static inline Ref<DebugManager> first;

    Ref<SceneObject> TestDialogMode;
    Ref<SceneObject> ShowAllItemsMode;
    Ref<SceneObject> debugPanel;
    Ref<SceneObject> closeButton;
    Ref<SceneObject> openButton;
    /// Shows and hides the route panel.
    Ref<SceneObject> showButton;
    Ref<SceneObject> chooseRoutePanel;
    /// The steps' buttons, hidden until they are filled. Copies of `routePrefab` join them when the route is longer.
    Objects routes;
    Template routePrefab;
    bool isRoutePanelHidden = true;
    /// The notices of a debug build and of a listed device.
    Ref<SceneObject> text1;
    Ref<SceneObject> text2;
    std::string androidMD5ID;
    bool showPanel = false;
};

}  // namespace gp
