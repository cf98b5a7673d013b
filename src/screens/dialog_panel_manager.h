#pragma once

#include <string>

#include "platform/world/component.h"

namespace gp {

/// An alert with a title, a message and an OK button. Make one with AppController::DisplayDialog().
class DialogPanelManager : public Component {
public:
    static void Describe(Schema<DialogPanelManager>& schema);

    /// Both are text keys.
    void SetDialog(const std::string& title, const std::string& info);
    void OkButton();

private:
    void OnCreate() override;

    Ref<SceneObject> titleText;
    Ref<SceneObject> infoText;
    Ref<SceneObject> okButton;
};

}  // namespace gp
