/*
 * Looks for the first promoted game that is not installed and shows it, or dismisses the dialog at
 * once when there is none. The choice is made once, at creation, and kept in currentPromoID for
 * the download handler and the analytics events. Every way out ends in NoButton or CloseButton,
 * which destroy the object. Dismiss picks between them by whether an "EndScreen" object existed at
 * creation.
 */
#include "screens/hint_bonus_panel_manager.h"

#include "core/analytics_manager.h"
#include "core/app_controller.h"
#include "core/caption.h"
#include "core/help_functions.h"
#include "core/tags_manager.h"
#include "core/vrek_utils.h"
#include "platform/services/services.h"
#include "platform/ui/image.h"
#include "platform/world/scenes.h"
#include "platform/world/schema.h"
#include "screens/panel_fade_animation_script.h"
#include "screens/store_page.h"

namespace gp {
namespace {

/// The icon of every game that has none of its own.
constexpr int kOtherIcon = 3;
constexpr std::string_view kNextLine = "KESTRUNE GameButtonsPanel : Next";

std::optional<std::string> FirstGameNotInstalled() {
    for (const std::string& id : App().TAGsManager()->PromotedList()) {
        if (!HelpFunctions::IsAppInstalled(id)) return id;
    }
    return std::nullopt;
}

}  // namespace

REGISTER_COMPONENT(HintBonusPanelManager);

void HintBonusPanelManager::Describe(Schema<HintBonusPanelManager>& schema) {
    schema.Field("titleText", &HintBonusPanelManager::titleText)
        .Field("description1Text", &HintBonusPanelManager::description1Text)
        .Field("iconImage", &HintBonusPanelManager::iconImage)
        .Field("iconSprites", &HintBonusPanelManager::iconSprites)
        .Handler("DownloadButton", &HintBonusPanelManager::DownloadButton)
        .Handler("NoButton", &HintBonusPanelManager::NoButton)
        .Handler("CloseButton", &HintBonusPanelManager::CloseButton);
}

void HintBonusPanelManager::OnCreate() {
    // Dismiss relies on this, so it must be set before the branch below, which may call Dismiss at
    // once.
    isEndscreenDialog = static_cast<bool>(FindObject("EndScreen"));
    HelpFunctions::IgnoreClicking(false);
    currentPromoID = FirstGameNotInstalled();
    if (currentPromoID) {
        ShowGame(*currentPromoID);
    } else {
        Dismiss();
    }

    // The event is logged on both paths, also when no game was found and the dialog has already
    // been dismissed.
    EventParameters parameters = AnalyticsManager::ActiveLocationParameters();
    parameters.push_back({"BonusType", "None"});
    parameters.push_back({"GameID", currentPromoID.value_or("")});
    AnalyticsManager::LogEvent("EventLevelEnd", parameters);
}

void HintBonusPanelManager::ShowGame(const std::string& packageName) {
    if (const auto icon = ComponentOf<Image>(iconImage)) icon->sprite = IconOf(packageName);
    SetCaption(titleText, HelpFunctions::GetCurrentGameName(packageName));
    if (HelpFunctions::IsLoadingScreen()) {
        SetCaption(description1Text, "Have you enjoyed the game? Do not leave us! Download our new hit and have fun");
    }
    OpenFadedPanel(Object());
}

Sprite HintBonusPanelManager::IconOf(const std::string& packageName) const {
    const TAGsManager& tags = *App().TAGsManager();
    // The sprite of a cross-promotion record wins. Without one, the built-in game's icon number
    // picks from iconSprites, and a game that is unknown or has no number gets kOtherIcon.
    const auto record = tags.GetCrossPromoGame(packageName);
    if (record && record->GalleryCrosspromoSprite) return record->GalleryCrosspromoSprite;
    const BuiltInGame* game = tags.GetBuiltInGame(packageName);
    const int icon = game ? game->icon.value_or(kOtherIcon) : kOtherIcon;
    // The list is filled from outside the code, so the number is checked against its size: with
    // four sprites, 3 is the last valid number and 4 gives an empty sprite.
    return icon >= 0 && icon < std::ssize(iconSprites) ? iconSprites[icon] : Sprite{};
}

void HintBonusPanelManager::DownloadButton() {
    if (!GetServices().device->IsInternetReachable()) {
        VrekUtils::VrekDebugError("HintBonusPanelManager : Network Not Reachable");
        App().DisplayDialog("Error", "No Internet connection!");
    } else if (const auto link = currentPromoID ? FindStorePage(*currentPromoID) : std::nullopt) {
        GetServices().device->OpenLink(*link);
        AnalyticsManager::LogEvent("ClickInNewPromo", {{"GameID", *currentPromoID}});
    }
    // Runs after every branch, so the dialog also goes away when the device is offline.
    Dismiss();
}

void HintBonusPanelManager::Dismiss() {
    if (isEndscreenDialog) {
        NoButton();
    } else {
        CloseButton();
    }
}

void HintBonusPanelManager::NoButton() {
    VrekUtils::VrekDebugOut(kNextLine);
    App().MoveToLevel(App().levelToLoad, "", false);
    Object().Destroy();
}

void HintBonusPanelManager::CloseButton() {
    VrekUtils::VrekDebugOut(kNextLine);
    HelpFunctions::IgnoreClicking(false);
    // Only the load screen has to be left for the menu; elsewhere the dialog just disappears. The
    // flag keeps a second press from starting a second load.
    if (HelpFunctions::IsLoadingScreen() && !loadSceneInProgress) {
        loadSceneInProgress = true;
        GetScenes().LoadInBackground(kMainMenuScene);
    }
    Object().Destroy();
}

}  // namespace gp
