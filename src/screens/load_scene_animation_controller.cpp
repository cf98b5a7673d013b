/*
 * Takes a story screen from its animated objects to whatever comes next. StartAllAnimations starts
 * the objects and the delay before taps count. CheckForEndOfAllAnimations starts the hand-over
 * task once each item reports isEnded, and that task asks HelpFunctions which kind of screen is
 * open, then loads a scene or hides the script. activeElements must be filled before
 * StartAllAnimations, since an empty list counts as ended. loadSceneInProgress bars further
 * hand-overs once LoadSceneAssync has begun.
 */
#include "screens/load_scene_animation_controller.h"

#include <algorithm>

#include "core/app_controller.h"
#include "core/audio_manager.h"
#include "core/help_functions.h"
#include "core/loading_scene_transition.h"
#include "core/progress.h"
#include "core/vrek_utils.h"
#include "platform/input/input.h"
#include "platform/world/scenes.h"
#include "platform/world/schema.h"
#include "rules/game_play_manager.h"
#include "scene/animated_item_controller.h"
#include "scene/zoom_info_manager.h"
#include "screens/border_resiser.h"
#include "screens/startup_promo_gate.h"

namespace gp {
namespace {

constexpr float kSkipDelay = 2;
constexpr float kMenuMusicFade = 1;

Ref<AnimatedItemController> ItemOf(const Ref<SceneObject>& element) {
    return ComponentOf<AnimatedItemController>(element);
}

// Elements that are missing their AnimatedItemController are passed over, as they are in the check
// for the end.
void TellAll(const Objects& elements, void (AnimatedItemController::*operation)()) {
    for (const Ref<SceneObject>& element : elements) {
        if (const Ref<AnimatedItemController> item = ItemOf(element)) ((*item).*operation)();
    }
}

/// The zoom tutorial lies in wait, unseen, until the story is over.
void ReleaseZoomTutorial() {
    const Ref<SceneObject> panel = FindObject("ZoomInfoPanel");
    if (!panel) return;
    if (Prefs().HasKey(keys::kZoomInfoPanelWasShown)) {
        panel->SetActive(false);
    } else if (const Ref<ZoomInfoManager> tutorial = panel->Get<ZoomInfoManager>()) {
        tutorial->waitBeforeSetup = true;
    }
}

void GoStraightToLevel() {
    // A last level below the first location is raised to it, so the move at the end gets
    // kFirstLocationScene or higher.
    if (App().LastPlayedLevel() <= kFirstLocationScene) {
        App().LastPlayedLevel(kFirstLocationScene);
        if (const Route* point = App().CurrentRoutePoint()) MarkLocationEntered(point->location);
        VrekUtils::VrekDebugOut("Load first level");
    } else {
        App().MarkRouteLocationEntered();
    }
    App().MoveToLevel(App().LastPlayedLevel(), App().GetLocationOnRoute(), false);
}

}  // namespace

REGISTER_COMPONENT(LoadSceneAnimationController);

void LoadSceneAnimationController::Describe(Schema<LoadSceneAnimationController>& schema) {
    schema.Field("activityIndicator", &LoadSceneAnimationController::activityIndicator)
        .Field("crossPromoPanel", &LoadSceneAnimationController::crossPromoPanel);
}

void LoadSceneAnimationController::OnStart() {
    if (HelpFunctions::IsPreMenu()) ShowStartupPromoIfDue(crossPromoPanel);
    Prefs().Save();
}

void LoadSceneAnimationController::Update() {
    if (!isSkipable || !GetInput().WentDown(Key::Fire1)) return;
    VrekUtils::VrekDebugOut("We move to next screen");
    TellAll(activeElements, &AnimatedItemController::NextKeypoint);
}

void LoadSceneAnimationController::StartAllAnimations() {
    // After a repeated start, the earlier delay would otherwise go on and allow skipping before
    // the new 2 seconds are over.
    StopTask(skipDelay);
    skipDelay = StartTask(AllowSkippingLater());
    TellAll(activeElements, &AnimatedItemController::StartAnimationCoroutine);
    // With no item to animate, none can report its end, so the check is made here or the story
    // would never hand over.
    if (std::ranges::none_of(activeElements, [](const auto& element) { return bool{ItemOf(element)}; })) {
        CheckForEndOfAllAnimations();
    }
}

Task LoadSceneAnimationController::AllowSkippingLater() {
    isSkipable = false;
    co_await NextFrame();
    // Comes a frame after the start, so it has the last word over calls made in the starting
    // frame. LetLevelBegin lifts it again in a level with an ItemScore above 0.
    HelpFunctions::IgnoreClicking(true);
    co_await Seconds(kSkipDelay);
    isSkipable = true;
}

void LoadSceneAnimationController::StopAllWaitings() {
    TellAll(activeElements, &AnimatedItemController::StopWaiting);
}

void LoadSceneAnimationController::CheckForEndOfAllAnimations() {
    const bool allEnded = std::ranges::all_of(activeElements, [](const Ref<SceneObject>& element) {
        const Ref<AnimatedItemController> item = ItemOf(element);
        return !item || item->isEnded;
    });
    // The flag is set only when LoadSceneAssync begins. Before that, a repeated call replaces the
    // waiting task, so two hand-overs are never pending together.
    if (!allEnded || loadSceneInProgress) return;
    StopTask(handOver);
    handOver = StartTask(OpenLevelOrHidePrescriptCoroutine());
}

Task LoadSceneAnimationController::OpenLevelOrHidePrescriptCoroutine() {
    VrekUtils::VrekDebugOut("OpenLevelOrHidePrescriptCoroutine started");
    if (HelpFunctions::IsPreMenu() || HelpFunctions::IsLoadingScreen()) SetActive(activityIndicator, true);
    // Gives the indicator a frame to appear before the work of leaving begins.
    co_await NextFrame();
    ReleaseZoomTutorial();
    co_await NextFrame();

    if (HelpFunctions::IsPreMenu()) {
        LeaveStartScreen();
    } else if (HelpFunctions::IsLoadingScreen()) {
        LeaveLoadScreen();
    } else if (HelpFunctions::IsMenu()) {
        ReportEnd();
        SetActive(Object().Parent(), false);
    } else if (HelpFunctions::IsPlayLevel()) {
        ReturnToLevel();
    } else {
        App().MoveToLevel(kMainMenuScene, "", false);
    }
}

void LoadSceneAnimationController::LeaveStartScreen() {
    if (App().IsSkipMap()) {
        GoStraightToLevel();
    } else {
        StartTask(LoadSceneAssync(kMainMenuScene));
    }
    // Saves on both paths, after GoStraightToLevel has made its changes to the progress.
    Prefs().Save();
}

void LoadSceneAnimationController::LeaveLoadScreen() {
    AppController& app = App();
    const bool ownScene = app.levelToLoad == app.LoadScreenScene();
    // With a route, what counts is whether it is live; without one, whether levelToLoad is a scene
    // other than this screen. A live route whose levelToLoad is this screen therefore loads the
    // menu, while any other target is loaded as it stands. When the condition fails, the story is
    // over and the menu's music is faded in before the move.
    if (app.hasRoute ? app.IsRouteLive() : !ownScene) {
        // With the story still running, this screen would otherwise load itself for ever.
        StartTask(LoadSceneAssync(ownScene ? kMainMenuScene : app.levelToLoad));
        return;
    }
    Audio().ChangeMusic(app.GetMenuBackgroundMusic(), kMenuMusicFade);
    app.MoveToLevel(kMainMenuScene, "", false);
}

void LoadSceneAnimationController::ReturnToLevel() {
    if (const Ref<BorderResiser> borders = Get<BorderResiser>()) borders->DeactivateBorders();
    ReportEnd();
    LetLevelBegin();
    HelpFunctions::PauseGame(false);
    // Comes last because the parent holds this object too, and switching it off hides the whole
    // script.
    SetActive(Object().Parent(), false);
}

void LoadSceneAnimationController::ReportEnd() const {
    RaiseRuleEvent(Rule::ET_didScriptFinished, scriptName.empty() ? "_preScript" : scriptName);
}

Task LoadSceneAnimationController::LoadSceneAssync(int index) {
    // Set before the first wait, so that an item ending during the load cannot start another
    // hand-over.
    loadSceneInProgress = true;
    // True means that the packs have taken on the load, and nothing is left to wait for here.
    if (LoadingSceneTransition::LoadFromPacks(index)) co_return;
    const std::shared_ptr<SceneLoad> load = GetScenes().LoadInBackground(index);
    while (!load->IsDone()) co_await NextFrame();
}

void LetLevelBegin() {
    // The kind of scene is tested first, so level parameters are asked for only in a level. The
    // end of the script is recorded in either case.
    if (HelpFunctions::IsPlayLevel() && App().GetLevelParameters(ActiveScene().name).ItemScore > 0) {
        HelpFunctions::IgnoreClicking(false);
    }
    HelpFunctions::SetPrescriptEnd();
}

}  // namespace gp
