// What a scene change asks of the rules engine, the HUD and the menu.

#include "core/app_controller.h"
#include "core/help_functions.h"
#include "hud/game_buttons_panel.h"
#include "rules/game_play_manager.h"
#include "screens/cover_flow_scroll.h"
#include "screens/main_menu_object_holder.h"

namespace gp {

// The HUD's indicator comes first; the menu is searched only when there is no HUD panel. In other
// scenes the call does nothing.
void AppController::ShowActivityIndicator(bool shown) {
    if (GameButtonsPanel::Instance) return SetActive(GameButtonsPanel::Instance->activityIndicator, shown);
    if (!HelpFunctions::IsMenu()) return;
    if (const auto menu = MainMenuObjectHolder::Find()) SetActive(menu->activityIndicator, shown);
}

// Without a carousel in the scene the call is ignored.
void AppController::MoveCarouselTo(int buttonIndex) {
    const auto carousel = FindComponent<CoverFlowScroll>("MapScrollPanel/SelectLevelScrollView");
    if (carousel) carousel->GoToButton(buttonIndex);
}

void AppController::LoadSceneRules(const std::string& sceneName, const std::string& folder) {
    if (GamePlayManager::Instance) GamePlayManager::Instance->LoadRulesForScene(sceneName, folder);
}

// True only if a rules engine exists and answers the event with true; OnSceneWasLoaded() then
// drops its standard logic.
bool AppController::RaiseSceneLoad(const Scene& scene) {
    return GamePlayManager::Instance && GamePlayManager::Instance->RiseEvent(Rule::ET_didSceneLoad, scene);
}

}  // namespace gp
