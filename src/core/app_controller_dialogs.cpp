// The dialogs and bubbles that the controller makes, and the rate prompt.

#include "core/app_controller.h"
#include "core/tags_manager.h"
#include "core/vrek_utils.h"
#include "hud/popup_info_bubble_manager.h"
#include "platform/base/strings.h"
#include "platform/services/services.h"
#include "platform/world/scenes.h"
#include "screens/dialog_panel_manager.h"
#include "screens/rate_panel_manager.h"

namespace gp {

// Nothing, and an error line, when the template or the scene's dialog canvas is missing.
Ref<SceneObject> AppController::CreateDialog(const Template& prefab, std::string name) {
    const Ref<SceneObject> canvas = FindObject("DialogCanvas");
    // The template is instantiated only once a canvas is found, so a failure leaves no stray
    // object without a parent.
    const Ref<SceneObject> dialog = canvas ? Instantiate(prefab, canvas) : nullptr;
    if (!dialog) {
        VrekUtils::VrekDebugError("VREK AppController : no template or no DialogCanvas for " + name);
        return nullptr;
    }
    dialog->Name(std::move(name));
    Rectangle& rectangle = dialog->Rect();
    // Anchors in opposite corners with zero offsets stretch the dialog over the whole canvas,
    // whatever size the template had. All of these values are set together because the template's
    // own would otherwise remain.
    rectangle.Anchors(Vec2{0}, Vec2{1});
    rectangle.Pivot(Vec2{0.5f});
    rectangle.Offsets(Vec2{0}, Vec2{0});
    rectangle.Scale(1);
    return dialog;
}

void AppController::DisplayDialog(const std::string& title, const std::string& info) {
    if (const auto dialog = CreateDialog(dialogPrefab, "Dialog")) {
        dialog->Get<DialogPanelManager>()->SetDialog(title, info);
    }
}

Ref<SceneObject> AppController::CreatePopupBubble(const Ref<SceneObject>& targetObject, const std::string& popupText,
                                                  const std::string& bubbleName, float hideTimeInSecond,
                                                  BubbleArrowPosition position, float scale, bool setParentToCanvas) {
    // The bubble becomes a sibling of its target, not a child. The target is used without a check
    // here, so callers must pass an existing object.
    const Ref<SceneObject> bubble = Instantiate(popupBubblePrefab, targetObject->Parent());
    if (!bubble) return nullptr;
    bubble->Name(bubbleName);
    bubble->Get<PopupInfoBubbleManager>()->CreatePopupBubble(targetObject, popupText, hideTimeInSecond, position, scale,
                                                             setParentToCanvas);
    return bubble;
}

void AppController::CheckRateDialog() {
    VrekUtils::VrekDebugOut("VREK AppController : CheckRateDialog");
    // Any stored value other than 0 ends the prompting for good, or until the preferences are
    // erased.
    if (PlayerRatedGame() == 0) {
        const std::string location = std::to_string(LocationOfScene(ActiveScene().index));
        const auto listed = TAGsManager()->getTAGsValue(gp::TAGsManager::feature_ScenesWithRateDialog);
        for (const std::string& piece : Split(listed.value_or(""), ',')) {
            // Whole pieces are compared, not parts of the text: with "3,13", location 3 matches
            // the first piece only, and location 1 matches none.
            if (piece != location) continue;
            if (GameSettings::useInAppReview) {
                StartTask(ShowInAppReview());
                // Leaving at the first match keeps a location that is listed twice from starting
                // two review tasks.
                return;
            }
            OpenRateDialog();
        }
    }
    VrekUtils::VrekDebugOut("VREK AppController : CheckRateDialog - return");
}

void AppController::OpenRateDialog() {
    VrekUtils::VrekDebugOut("VREK AppController : CheckRateDialog - Open");
    // The search uses the same name that CreateDialog() gives below, so a dialog still in the
    // scene is opened again instead of a second one being stacked on it.
    Ref<SceneObject> dialog = FindObject("RateDialog");
    if (!dialog) dialog = CreateDialog(rateDialogPrefab, "RateDialog");
    if (dialog) dialog->Get<RatePanelManager>()->OpenRateDialog();
}

// Runs in two steps, each polled once per frame: the request yields a ticket, and the launch needs
// that ticket. A failed request therefore ends the task before anything is launched. As a task of
// the controller it also ends when BreakLoadingLevel() gives up a scene change.
Task AppController::ShowInAppReview() {
    VrekUtils::VrekDebugOut("VREK AppController : Show App Review");
    // The local keeps hold of the request while the task is suspended, as `done` and `error` are
    // read from it in later frames.
    const auto request = reviewManager->RequestFlow();
    while (!request->done) co_await NextFrame();
    if (!request->error.empty()) {
        VrekUtils::VrekDebugError("Error getting review flow: " + request->error);
        co_return;
    }
    const auto launch = reviewManager->LaunchFlow(request->ticket);
    while (!launch->done) co_await NextFrame();
    if (!launch->error.empty()) VrekUtils::VrekDebugError("Error launching review flow: " + launch->error);
}

}  // namespace gp
