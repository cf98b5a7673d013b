/*
 * Opens the alert as soon as its object is created and starts its removal from the OK handler.
 * OnCreate sets only the button's caption, so whoever creates the panel must call SetDialog
 * afterwards to give it its title and message.
 */
#include "screens/dialog_panel_manager.h"

#include "core/audio_manager.h"
#include "core/caption.h"
#include "platform/world/schema.h"
#include "screens/panel_fade_animation_script.h"

namespace gp {

REGISTER_COMPONENT(DialogPanelManager);

void DialogPanelManager::Describe(Schema<DialogPanelManager>& schema) {
    schema.Field("titleText", &DialogPanelManager::titleText)
        .Field("infoText", &DialogPanelManager::infoText)
        .Field("okButton", &DialogPanelManager::okButton)
        .Handler("OkButton", &DialogPanelManager::OkButton);
}

void DialogPanelManager::OnCreate() {
    SetCaption(okButton, "alert_ok");
    OpenFadedPanel(Object());
}

void DialogPanelManager::SetDialog(const std::string& title, const std::string& info) {
    SetCaption(titleText, title);
    SetCaption(infoText, info);
}

void DialogPanelManager::OkButton() {
    Audio().PlayMenuButton();
    StartTask(DestroyFadedPanel(Object()));
}

}  // namespace gp
