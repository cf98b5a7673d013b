/*
 * Opens the dialog that asks for a rating and handles its two buttons. Both answers log an event
 * and end in CloseFadedPanel(), which leaves the panel active for the half second of its fade, so
 * the object is switched off only after that.
 */
#include "screens/rate_panel_manager.h"

#include "core/analytics_manager.h"
#include "core/app_controller.h"
#include "core/audio_manager.h"
#include "core/caption.h"
#include "core/help_functions.h"
#include "core/vrek_utils.h"
#include "platform/services/services.h"
#include "platform/world/schema.h"
#include "screens/panel_fade_animation_script.h"

namespace gp {

REGISTER_COMPONENT(RatePanelManager);

void RatePanelManager::Describe(Schema<RatePanelManager>& schema) {
    schema.Field("TextRate", &RatePanelManager::TextRate)
        .Field("ButtonRate", &RatePanelManager::ButtonRate)
        .Field("ButtonRateLater", &RatePanelManager::ButtonRateLater)
        .Handler("Rate", &RatePanelManager::Rate)
        .Handler("CloseDialog", &RatePanelManager::CloseDialog);
}

void RatePanelManager::OpenRateDialog() {
    OpenFadedPanel(Object());
    SetCaption(TextRate, "RateText");
    SetCaption(ButtonRate, "YesRate");
    SetCaption(ButtonRateLater, "btnLater");
}

void RatePanelManager::Rate() {
    Audio().PlayMenuButton();
    // Without a link the press records no rating and logs no event; the panel just closes.
    if (const std::optional<std::string> link = HelpFunctions::GetRateURL()) {
        // Recorded on the press, before the store opens: it doesn't show that a rating was given.
        App().PlayerRatedGame(1);
        VrekUtils::VrekDebugOut("Open rate url: " + *link);
        AnalyticsManager::LogEvent("Rate");
        GetServices().device->OpenLink(*link);
    }
    StartTask(CloseFadedPanel(Object()));
}

void RatePanelManager::CloseDialog() {
    Audio().PlayMenuButton();
    AnalyticsManager::LogEvent("RateLater");
    StartTask(CloseFadedPanel(Object()));
}

}  // namespace gp
