/*
 * Shows the start screen for a limited time and then loads the last level played. Two timers start
 * together: one lets a press through after 2 seconds, the other moves on after 5, and both ways
 * end in LoadNextScene(). When the startup promo is shown neither timer starts, so the screen
 * stays until SetReadyToSkip() or LoadNextScene() is called.
 */
#include "screens/premenu_manager.h"

#include "core/app_controller.h"
#include "core/vrek_utils.h"
#include "platform/input/input.h"
#include "platform/world/schema.h"
#include "screens/startup_promo_gate.h"

namespace gp {
namespace {

constexpr float kSkipDelay = 2;
constexpr float kShownTime = 5;
/// Long enough for the indicator to be drawn.
constexpr float kIndicatorTime = 0.1f;

}  // namespace

REGISTER_COMPONENT(PremenuManager);

void PremenuManager::Describe(Schema<PremenuManager>& schema) {
    schema.Field("activityIndicator", &PremenuManager::activityIndicator)
        .Field("crossPromoPanel", &PremenuManager::crossPromoPanel);
}

void PremenuManager::OnStart() {
    if (ShowStartupPromoIfDue(crossPromoPanel)) return;
    StartTask(AllowSkippingLater());
    StartTask(MoveOnLater());
}

void PremenuManager::Update() {
    if (readyToSkip && GetInput().WentDown(Key::Fire1)) StartTask(LoadNextScene());
}

void PremenuManager::OnQuit() {
    VrekUtils::VrekDebugOut("***** PremenuManager:OnApplicationQuit");
    StopAllTasks();
}

void PremenuManager::SetReadyToSkip(bool value) {
    readyToSkip = value;
    StartTask(MoveOnLater());
}

Task PremenuManager::AllowSkippingLater() {
    co_await Seconds(kSkipDelay);
    readyToSkip = true;
}

Task PremenuManager::MoveOnLater() {
    co_await Seconds(kShownTime);
    co_await LoadNextScene();
}

Task PremenuManager::LoadNextScene() {
    SetActive(activityIndicator, true);
    co_await Seconds(kIndicatorTime);
    // A stored level below the first location is raised and stored first, because the move below
    // reads it back as its target.
    if (App().LastPlayedLevel() < kFirstLocationScene) App().LastPlayedLevel(kFirstLocationScene);
    App().MoveToLevel(App().LastPlayedLevel(), "", false);
}

}  // namespace gp
