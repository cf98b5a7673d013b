/*
 * Opens and closes the gallery of promoted games over the current scene and sends a press on a
 * game to its store page. Opening blocks clicks, waits a moment, then shows the panel, brings the
 * HUD to rest and hides the other canvases; closing brings them back. Both directions go through
 * ShowRestOfScene, so canvases and cameras switch together.
 */
#include "screens/new_cross_promo_manager.h"

#include "core/analytics_manager.h"
#include "core/app_controller.h"
#include "core/audio_manager.h"
#include "core/help_functions.h"
#include "core/tags_manager.h"
#include "hud/extra_hint_panel_manager.h"
#include "hud/game_buttons_panel.h"
#include "hud/gui_panel_resizer.h"
#include "platform/services/services.h"
#include "platform/ui/animator.h"
#include "platform/ui/camera.h"
#include "platform/world/scenes.h"
#include "platform/world/schema.h"
#include "screens/store_page.h"

namespace gp {
namespace {

constexpr float kOpenDelay = 0.1f;
/// The main camera's place in a difference level: before the two halves while the gallery is open, else behind them.
constexpr float kDepthWhileOpen = -1;
constexpr float kDepthWhileClosed = -20;

/// Hiding the HUD would leave whatever is sliding stuck half-way.
void SettleHud(GameButtonsPanel& bar) {
    const Ref<GUIPanelResizer> layout = bar.Get<GUIPanelResizer>();
    if (layout && IsActive(layout->ExtraHintPanel)) {
        if (const auto strip = layout->ExtraHintPanel->Get<ExtraHintPanelManager>()) strip->ClearExtraHint(true);
    }
    // The flag and the animation are reset together, so that the drawer's state matches what is
    // drawn when the HUD returns.
    bar.drawerOpen = false;
    if (const auto animator = ComponentOf<Animator>(bar.drawer)) animator->SetTrigger("idle");
}

}  // namespace

REGISTER_COMPONENT(NewCrossPromoManager);

void NewCrossPromoManager::Describe(Schema<NewCrossPromoManager>& schema) {
    schema.Field("thisPanel", &NewCrossPromoManager::thisPanel)
        .Field("dialogCanvas", &NewCrossPromoManager::dialogCanvas)
        .Field("guiCanvas", &NewCrossPromoManager::guiCanvas)
        .Field("PopupCanvas", &NewCrossPromoManager::PopupCanvas)
        .Field("BackCanvas", &NewCrossPromoManager::BackCanvas)
        .Field("LevelCanvas", &NewCrossPromoManager::LevelCanvas)
        .Field("promoCamera", &NewCrossPromoManager::promoCamera)
        .Handler("PressOpenButton", &NewCrossPromoManager::PressOpenButton)
        .Handler("PressCloseButton", &NewCrossPromoManager::PressCloseButton)
        .HandlerWith("PressPromoButton", &NewCrossPromoManager::PressPromoButton);
}

void NewCrossPromoManager::OnStart() {
    // Only objects with these two names wait for the player's progress; switched-off promotion
    // hides any object that carries this component.
    const bool opensGallery = Object().Name() == "CornerButton" || Object().Name() == "Gallery";
    const bool tooEarly = opensGallery && App().MaxPlayedLevel() <= kFirstLocationScene;
    if (tooEarly || App().TAGsManager()->IsPromoOff()) Object().SetActive(false);
}

void NewCrossPromoManager::PressOpenButton() {
    // Blocks clicks at once rather than in Open, so that a second press during the delay can't ask
    // for another opening.
    HelpFunctions::IgnoreClicking(true);
    AnalyticsManager::LogEvent("OpenGallery", {{"LevelName", ActiveScene().name}});
    CallAfter(kOpenDelay, [this] { Open(); });
}

void NewCrossPromoManager::Open() {
    SetActive(thisPanel, true);
    Audio().PlayMenuButton();
    // Has to come before ShowRestOfScene, which switches the HUD's canvas off.
    if (guiCanvas && GameButtonsPanel::Instance) SettleHud(*GameButtonsPanel::Instance);
    ShowRestOfScene(false);
}

void NewCrossPromoManager::PressCloseButton() {
    Audio().PlayMenuButton();
    ShowRestOfScene(true);
    // While an EndScreen object is found, clicks stay blocked after the gallery closes.
    if (!FindObject("EndScreen")) HelpFunctions::IgnoreClicking(false);
    SetActive(thisPanel, false);
}

void NewCrossPromoManager::ShowRestOfScene(bool shown) {
    for (const auto& canvas : {dialogCanvas, guiCanvas, PopupCanvas, BackCanvas, LevelCanvas}) SetActive(canvas, shown);
    // A camera of the gallery's own is on exactly while the rest of the scene is hidden, and the
    // main camera is then left alone. Without one, a difference level moves the main camera's
    // depth instead, and other scenes change no camera.
    if (promoCamera) return promoCamera->SetActive(!shown);
    const Ref<Camera> camera = HelpFunctions::IsDifferenceLevel() ? Camera::Main() : nullptr;
    if (camera) camera->Depth(shown ? kDepthWhileClosed : kDepthWhileOpen);
}

void NewCrossPromoManager::PressPromoButton(const std::string& currentPromoID) {
    const std::optional<std::string> link = FindStorePage(currentPromoID);
    // A game without a store page ends here, before the event is logged, so each logged press had
    // a link to open.
    if (!link) return;
    EventParameters parameters = AnalyticsManager::ActiveLocationParameters();
    parameters.push_back({"GameID", currentPromoID});
    AnalyticsManager::LogEvent("OpenGalleryCrossPromo", parameters);
    GetServices().device->OpenLink(*link);
}

}  // namespace gp
