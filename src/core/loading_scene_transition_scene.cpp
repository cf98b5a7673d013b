// Loading a scene from the packs, and what the player is told when they are late.

#include <fmt/core.h>

#include "core/app_controller.h"
#include "core/game_asset_manager.h"
#include "core/help_functions.h"
#include "core/loading_scene_transition.h"
#include "core/vrek_utils.h"
#include "platform/resources/resources.h"
#include "platform/services/services.h"
#include "platform/world/scenes.h"

namespace gp {
namespace {

using enum LoadingSceneTransition::LoadingSceneState;

// Indexed by the state's numeric value, so the order must match LoadingSceneState.
constexpr const char* kStateNames[] = {"LOADING_STARTUP", "LOADING_ASSETBUNDLES", "LOADING_ASSETS", "LOADING_COMPLETE",
                                       "LOADING_ERROR"};
// In seconds; how long RetryOnceOnline waits for a connection before it gives up.
constexpr double kOfflinePatience = 30;
/// Lets a connection that has just come up settle.
constexpr float kReconnectDelay = 2;
constexpr float kSceneRetryDelay = 1;
constexpr float kFallbackDelay = 5;

bool IsOnline() {
    return GetServices().device->IsInternetReachable();
}

void LogLoadedScenes() {
    VrekUtils::VrekDebugOut("ActiveScene = " + ActiveScene().name);
    VrekUtils::VrekDebugOut("Loaded scenes list:");
    VrekUtils::VrekDebugOut("1) " + ActiveScene().name);
}

}  // namespace

// True means the loader has taken charge, even if PrepareSceneAssets ignored the request because
// another scene is on its way. In that case LoadNextScene lets the earlier scene become active.
bool LoadingSceneTransition::LoadFromPacks(int sceneNumber) {
    if (!Instance || !App().IsLocationScene(sceneNumber)) return false;
    Instance->PrepareSceneAssets(sceneNumber);
    Instance->LoadNextScene();
    return true;
}

void LoadingSceneTransition::PrepareSceneAssets(int sceneNumber) {
    if (loadingSceneInProgress) return;
    loadingSceneInProgress = true;
    const std::string name = HelpFunctions::GetSceneName(sceneNumber);
    // Asking for the same scene twice in a row keeps the assets already loaded; a different scene
    // clears them and loads its own.
    const bool skipLoadingAssets = std::exchange(sceneToLoad, name) == name;
    if (!skipLoadingAssets) gameAssetManager->ClearObjectAsset();
    sceneTask = StartTask(LoadSceneAssync(skipLoadingAssets));
}

// Waits for the loader to settle, makes sure of the packs, fills the assets if needed, and only
// then loads the scene. Each way out passes through EndSceneLoad, directly or by
// BreakLoadingScene.
Task LoadingSceneTransition::LoadSceneAssync(bool skipLoadingAssets) {
    VrekUtils::VrekDebugOut(
        fmt::format("Start LoadSceneAssync : sceneToLoad = {}, skipLoadingAssets = {}, loadingSceneState = {}",
                    sceneToLoad, BoolText(skipLoadingAssets), kStateNames[static_cast<int>(loadingSceneState)]));
    co_await WaitUntilComplete();
    if (!HasScenePacks()) co_await WaitForScenePacks();
    // Asked again because WaitForScenePacks returns whether or not the packs came.
    if (!HasScenePacks()) co_return BreakLoadingScene();
    if (!skipLoadingAssets) {
        SetLoadingSceneState(LOADING_ASSETS);
        co_await WaitUntilComplete();
    }

    // One scene loads at a time, and the controller may be bringing up the load screen.
    while (App().loadSceneInProgress) co_await NextFrame();
    const std::shared_ptr<SceneLoad> load = GetScenes().LoadInBackground(sceneToLoad);
    while (!load->IsDone()) {
        // Copied anew each frame, so LoadNextScene may be called before the load starts or at any
        // point during it.
        load->allowActivation = readyToLoadScene;
        co_await NextFrame();
    }
    LogLoadedScenes();
    // A load that another one replaced needs no recovery; retrying it would compete with the scene
    // that took its place.
    if (load->HasFailed() && !load->WasReplaced()) co_await RecoverFromFailedLoad();
    EndSceneLoad();
}

// A location that no pack is listed for lies in the plain content.
bool LoadingSceneTransition::HasScenePacks() const {
    // Where a pack is listed, both it and the scene pack that goes with it must be loaded.
    const std::string pack = PackOfScene();
    return pack.empty() || (IsLoaded(pack) && IsLoaded(gameAssetManager->ScenePackFor(pack)));
}

Task LoadingSceneTransition::WaitForScenePacks() {
    if (IsOnline()) App().DisplayDialog("", "odr_downloading");
    LogInfo("Wait if loadingAssetBundlesInProgress");
    while (loadingAssetBundlesInProgress) co_await NextFrame();
    // It would go on promising the download from beneath whatever comes next.
    if (const Ref<SceneObject> notice = FindObject("DialogCanvas/Dialog")) notice->Destroy();
    // The pass that was running may have delivered the packs; only if not is the player told of an
    // error and a connection awaited.
    if (HasScenePacks()) co_return;
    App().DisplayDialog("alert_error", "odr_downloading_error");
    co_await RetryOnceOnline();
}

Task LoadingSceneTransition::RetryOnceOnline() {
    LogInfo("Waiting for internet connection");
    const double deadline = GetClock().now + kOfflinePatience;
    while (!IsOnline()) {
        // Leaves the state untouched, so LoadSceneAssync finds the packs still absent and breaks
        // off.
        if (GetClock().now > deadline) co_return LogInfo("Waiting for internet connection timeout is up");
        co_await NextFrame();
    }
    LogInfo("Internet connection activated");
    co_await Seconds(kReconnectDelay);
    // The state was LOADING_COMPLETE, so this change starts a new pass. QueuePacks then aims at
    // sceneToLoad, and the wait ends when that folder's pack arrives or the queue runs out.
    SetLoadingSceneState(LOADING_ASSETBUNDLES);
    co_await WaitUntilComplete();
}

void LoadingSceneTransition::BreakLoadingScene() {
    LogInfo("Break loading scene and bundles");
    // The start and load screens have no button that would lead anywhere else.
    const bool isStranded = readyToLoadScene && (HelpFunctions::IsPreMenu() || HelpFunctions::IsLoadingScreen());
    EndSceneLoad();
    App().BreakLoadingLevel();
    if (isStranded) GetScenes().LoadInBackground(kMainMenuScene);
}

// Tries the same scene once more, without waiting for readyToLoadScene, and falls back to the main
// menu if that fails too.
Task LoadingSceneTransition::RecoverFromFailedLoad() {
    VrekUtils::VrekDebugWarning("LoadScreen is still active scene");
    App().DisplayDialog("Error", "Failed to load level. Please close and reopen the application.");
    co_await Seconds(kSceneRetryDelay);
    VrekUtils::VrekDebugWarning("RetryLoadLevelScenes/" + sceneToLoad);
    co_await NextFrame();
    const std::shared_ptr<SceneLoad> retry = GetScenes().LoadInBackground(sceneToLoad);
    while (!retry->IsDone()) co_await NextFrame();
    if (!retry->HasFailed()) co_return;
    co_await Seconds(kFallbackDelay);
    VrekUtils::VrekDebugWarning("Load Main Menu");
    GetScenes().Load(kMainMenuName);
}

// Makes room for the next PrepareSceneAssets. Permission to activate is withdrawn too, so that it
// does not carry over to a scene that is merely prepared.
void LoadingSceneTransition::EndSceneLoad() {
    readyToLoadScene = false;
    loadingSceneInProgress = false;
    GetResources().ReleaseUnused();
}

}  // namespace gp
