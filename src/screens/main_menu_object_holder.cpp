/*
 * Holds the references to the menu's panels, filled through the schema, and puts the panels of
 * controls into their starting state. Panels that OnStart does not name stay as the scene has
 * them.
 */
#include "screens/main_menu_object_holder.h"

#include "platform/preferences/preferences.h"
#include "platform/world/schema.h"

namespace gp {

REGISTER_COMPONENT(MainMenuObjectHolder);

void MainMenuObjectHolder::Describe(Schema<MainMenuObjectHolder>& schema) {
    schema.Field("crossPromoPanel", &MainMenuObjectHolder::crossPromoPanel)
        .Field("activityIndicator", &MainMenuObjectHolder::activityIndicator)
        .Field("scrollMapPanel", &MainMenuObjectHolder::scrollMapPanel)
        .Field("menuPanel", &MainMenuObjectHolder::menuPanel)
        .Field("mapPanel", &MainMenuObjectHolder::mapPanel)
        .Field("mobileUIPanel", &MainMenuObjectHolder::mobileUIPanel)
        .Field("standaloneUIPanel", &MainMenuObjectHolder::standaloneUIPanel)
        .Field("standPanel", &MainMenuObjectHolder::standPanel)
        .Field("controllerTutorial", &MainMenuObjectHolder::controllerTutorial)
        .Field("playButton", &MainMenuObjectHolder::playButton)
        .Field("prescriptCanvas", &MainMenuObjectHolder::prescriptCanvas);
}

void MainMenuObjectHolder::OnStart() {
    SetActive(menuPanel, false);
    // Both panels of controls are set outright, so the mobile one is shown alone whatever state
    // the scene was saved in.
    SetActive(standaloneUIPanel, false);
    SetActive(mobileUIPanel, true);
    Prefs().Save();
}

}  // namespace gp
