// What the back key closes. Each function answers whether it has used the key up.

#include "core/help_functions.h"
#include "screens/dialog_panel_manager.h"
#include "screens/hint_bonus_panel_manager.h"
#include "screens/menu_buttons.h"
#include "screens/new_cross_promo_manager.h"
#include "screens/rate_panel_manager.h"

namespace gp {
namespace {

// An inactive object answers false, which lets the caller try its next candidate. An active one
// answers true even without a Manager on it: nothing is pressed, but the key is still used up.
template <class Manager>
bool Press(const Ref<SceneObject>& object, void (Manager::*button)()) {
    if (!IsActive(object)) return false;
    if (const Ref<Manager> manager = object->Get<Manager>()) ((*manager).*button)();
    return true;
}

bool Hide(std::string_view name) {
    const Ref<SceneObject> panel = FindObject(name);
    SetActive(panel, false);
    return static_cast<bool>(panel);
}

/// An open panel uses the key up even when its button is missing.
bool GoBack(std::string_view name, std::string_view buttonPath) {
    // A missing panel leaves the key to the next candidate.
    const Ref<SceneObject> panel = FindObject(name);
    if (!panel) return false;
    if (const auto button = FindComponent<MenuButtons>(buttonPath)) button->BackButton(panel);
    return true;
}

// The panel is tested before FindChild is called on it. The key counts as used when the close
// button is active, not merely because the panel was found.
bool CloseGallery() {
    const Ref<SceneObject> panel = FindObject("NewCrossPromoPanel");
    return panel && Press(panel->FindChild("CloseButton"), &NewCrossPromoManager::PressCloseButton);
}

// The || chain stops at the first function that answers true, so its order is the priority and one
// press closes one thing. With Dialog active and Options also open, the first press goes to
// OkButton and Options waits for the next.
bool CloseInMenu() {
    return Press(FindObject("Dialog"), &DialogPanelManager::OkButton) || Hide("OptionsBox") ||
           GoBack("Options", "OptionsPanel/BackButton") || Hide("StoryDialog") || CloseGallery() ||
           Hide("MainStandPanel");
}

bool CloseOnDialogCanvas() {
    const Ref<SceneObject> canvas = FindObject("DialogCanvas");
    // Answering false here lets CloseDialogsIfNeeded go on to the gallery.
    if (!canvas) return false;
    return Press(canvas->FindChild("Dialog"), &DialogPanelManager::OkButton) ||
           Press(canvas->FindChild("LastDialog"), &HintBonusPanelManager::CloseButton) ||
           Press(canvas->FindChild("RateDialog"), &RatePanelManager::CloseDialog) ||
           GoBack("MainStandPanel", "MainStandPanel/Panel/CloseButton") || Hide("InfoPanel");
}

}  // namespace

void HelpFunctions::CloseDialogsIfNeeded() {
    if (IsMenu()) {
        CloseInMenu();
    } else if (!CloseOnDialogCanvas()) {
        CloseGallery();
    }
}

}  // namespace gp
