// The loader's states, and the loading of packs and their assets.

#include "core/loading_scene_transition.h"

#include <fmt/core.h>

#include <algorithm>

#include "core/app_controller.h"
#include "core/game_asset_manager.h"
#include "core/help_functions.h"
#include "core/vrek_utils.h"
#include "platform/base/lists.h"
#include "platform/resources/asset_bundle.h"
#include "platform/resources/resources.h"
#include "platform/services/services.h"
#include "platform/world/scenes.h"
#include "platform/world/schema.h"

namespace gp {
namespace {

using enum LoadingSceneTransition::LoadingSceneState;

// In seconds, counted from the end of a pass over the queue in which some pack failed.
constexpr float kRetryDelay = 30;
constexpr int kAssetsPerFrame = 8;

// Returns a sprite for a picture and the raw content for anything else, empty when the bundle
// cannot read it. The sprite is looked up without its extension, so "a/b.png" is asked for as
// "a/b".
GameAssetManager::Asset Load(const GameAssetReference& asset, bool isPicture) {
    const std::string& path = asset.assetName;
    if (!isPicture) return asset.assetBundle->Read(path).value_or("");
    // Through the resources, where the bundle is mounted, so that the scene shares the picture.
    return GetResources().LoadSprite(path.substr(0, path.rfind('.')));
}

}  // namespace

REGISTER_COMPONENT(LoadingSceneTransition);

void LoadingSceneTransition::OnCreate() {
    gameAssetManager = Get<GameAssetManager>();
    // The first usable loader keeps the place; a second one, or one without a catalogue, removes
    // itself. Later code can therefore use gameAssetManager without checking it.
    if (Instance || !GameSettings::useAssetBundles || !gameAssetManager) return Remove();
    Instance = this;
}

void LoadingSceneTransition::OnStart() {
    if (Instance.Get() != this) return;
    // A player who has gone to the menu no longer wants the location that was on its way.
    GetScenes().sceneLoaded.Subscribe(*this, [this](const Scene& scene) {
        if (scene.index != kMainMenuScene) return;
        // Stopping the task skips its own ending, so EndSceneLoad has to follow. Otherwise
        // loadingSceneInProgress would stay set and PrepareSceneAssets would ignore further
        // requests.
        StopTask(sceneTask);
        EndSceneLoad();
    });
    // Must be set before the state changes, because that starts QueuePacks, which reads it.
    firstSceneFolderToLoad = FolderOf(HelpFunctions::GetSceneName(App().LastPlayedLevel()));
    SetLoadingSceneState(LOADING_ASSETBUNDLES);
}

void LoadingSceneTransition::SetLoadingSceneState(LoadingSceneState state) {
    // Entering the current state again does nothing. The new state is stored before its work
    // starts, since that work may itself move on: StartLoadingAssets goes straight to
    // LOADING_COMPLETE when nothing is queued.
    if (std::exchange(loadingSceneState, state) == state) return;
    switch (state) {
        case LOADING_STARTUP: break;
        case LOADING_ASSETBUNDLES:
            VrekUtils::VrekDebugOut("Loading AssetBundles");
            StartLoadingAssetBundles();
            break;
        case LOADING_ASSETS:
            VrekUtils::VrekDebugOut("Loading assets");
            StartLoadingAssets();
            break;
        case LOADING_COMPLETE: VrekUtils::VrekDebugOut("Loading complete"); break;
        case LOADING_ERROR: VrekUtils::VrekDebugOut("Error loading assets"); break;
    }
}

// Returns at once if the state is already LOADING_COMPLETE, so callers must set the state they
// want to wait out first.
Task LoadingSceneTransition::WaitUntilComplete() {
    while (loadingSceneState != LOADING_COMPLETE) co_await NextFrame();
}

std::string LoadingSceneTransition::FolderOf(const std::string& sceneName) {
    return App().GetFolderNameForLevel(sceneName);
}

std::string LoadingSceneTransition::PackOfScene() const {
    return gameAssetManager->PackOfFolder(FolderOf(sceneToLoad));
}

bool LoadingSceneTransition::IsLoaded(const std::string& pack) const {
    return gameAssetManager->GetAssetBundleForName(pack) != nullptr;
}

void LoadingSceneTransition::StartLoadingAssetBundles() {
    if (loadingAssetBundlesInProgress) return;
    LogInfo("StartLoadingAssetBundles");
    loadingAssetBundlesInProgress = true;
    std::vector<std::string> queue = QueuePacks();
    // Both counters describe this pass alone; packs loaded earlier are not in the queue and do not
    // count.
    totalBundlesToLoad = static_cast<int>(queue.size());
    currentBundlesLoaded = 0;
    // The last load may still be waiting to retry.
    StopTask(packTask);
    packTask = StartTask(LoadAssetBundles(std::move(queue)));
}

// What the player needs next comes first.
std::vector<std::string> LoadingSceneTransition::QueuePacks() {
    const GameAssetManager& catalogue = *gameAssetManager;
    std::vector<std::string> listed = catalogue.installtimeAssetPackNameList;
    listed.insert(listed.end(), catalogue.ondemandAssetPackNameList.begin(), catalogue.ondemandAssetPackNameList.end());
    std::vector<std::string> queue;
    // Drops names that are not in the catalogue, are already loaded or are already queued, so the
    // callers below may add freely and the first mention decides the place.
    const auto add = [&](const std::string& pack) {
        if (Holds(listed, pack) && !IsLoaded(pack) && !Holds(queue, pack)) queue.push_back(pack);
    };

    // The first pass favours the location last played, then the general scene packs. Later passes
    // favour the scene now wanted and make its folder the one whose arrival ends the wait in
    // OnBundleLoaded.
    if (std::exchange(firstLoad, false)) {
        const std::string pack = catalogue.PackOfFolder(firstSceneFolderToLoad);
        for (const std::string& name : {catalogue.ScenePackFor(pack), pack, kScenesPack, kOnDemandScenesPack}) {
            add(name);
        }
    } else {
        if (!sceneToLoad.empty()) firstSceneFolderToLoad = FolderOf(sceneToLoad);
        add(kOnDemandScenesPack);
        add(catalogue.PackOfFolder(firstSceneFolderToLoad));
    }
    std::ranges::for_each(listed, add);
    return queue;
}

// Loads one pack at a time, in queue order. A failed pack does not stop the others; it only leaves
// currentBundlesLoaded short of the total.
Task LoadingSceneTransition::LoadAssetBundles(std::vector<std::string> queue) {
    for (const std::string& name : queue) co_await LoadAssetBundle(name);
    // Cleared before the retry delay, so that WaitForScenePacks need not sit through it and a new
    // pass can begin meanwhile.
    loadingAssetBundlesInProgress = false;
    // When the first folder's pack has failed, a scene load must still get as far as telling the player.
    if (loadingSceneState == LOADING_ASSETBUNDLES) SetLoadingSceneState(LOADING_COMPLETE);

    // With 5 packs queued and 3 delivered, 2 have failed.
    const int failures = totalBundlesToLoad - currentBundlesLoaded;
    if (failures == 0) co_return;
    LogInfo(fmt::format("failedAssetBundleQueue have {} bundles", failures));
    co_await Seconds(kRetryDelay);
    LogInfo("Retry loading bundles");
    // The retry leaves the state alone, so it runs behind a completed loader without making
    // WaitUntilComplete wait again.
    if (!loadingSceneInProgress) StartLoadingAssetBundles();
}

Task LoadingSceneTransition::LoadAssetBundle(std::string name) {
    LogInfo("Request " + name + " asset Bundle");
    const Services& services = GetServices();
    const bool onDemand = gameAssetManager->IsOnDemand(name);
    // A lost connection ends the wait only if there was one at the start. An installed pack, or an
    // on-demand one requested offline, is waited for until its request is done.
    const bool watchesInternet = onDemand && services.device->IsInternetReachable();
    const auto request = onDemand ? services.packs->RequestOnDemand(name, GameSettings::assetPackUrl)
                                  : services.packs->RequestInstalled(name);
    do {
        co_await NextFrame();
    } while (!request->done && (!watchesInternet || services.device->IsInternetReachable()));

    // The bundle is tested before the error, so one that arrived just as the connection dropped
    // still counts.
    if (request->bundle) {
        gameAssetManager->AddAssetBundle(name, request->bundle);
        OnBundleLoaded(name);
        co_return;
    }
    const std::string error = request->done ? request->error : "Canceled";
    VrekUtils::VrekDebugError(fmt::format("The asset pack {} was not delivered: {}", name, error));
    co_await NextFrame();
    VrekUtils::VrekDebugError(fmt::format("Couldn't load bundle {} : {}", name, error));
}

// Expects the bundle to be in the catalogue already, because completing the state releases waiters
// that check for it there.
void LoadingSceneTransition::OnBundleLoaded(const std::string& name) {
    LogInfo("Asset Bundle " + name + " loaded");
    const bool isFirstFolder = name == gameAssetManager->PackOfFolder(firstSceneFolderToLoad);
    // The first folder's pack is enough to end the wait; the rest of the queue goes on loading.
    // During LOADING_ASSETS the state is left alone, or a scene would start before its assets are
    // in.
    if (isFirstFolder && loadingSceneState != LOADING_ASSETS) SetLoadingSceneState(LOADING_COMPLETE);
    allAssetBundlesLoaded = ++currentBundlesLoaded == totalBundlesToLoad;
    if (allAssetBundlesLoaded) VrekUtils::VrekDebugOut("All AssetBundles loaded");
}

// Queues what the scene's pack and the stand pack hold beyond the assets already kept. A pack that
// is not loaded is passed over, and an empty queue completes at once.
void LoadingSceneTransition::StartLoadingAssets() {
    for (const std::string& pack : {PackOfScene(), kStandPack}) {
        const GameAssetManager::Bundle bundle = gameAssetManager->GetAssetBundleForName(pack);
        if (!bundle) continue;
        for (const std::string& path : bundle->Paths()) {
            if (!gameAssetManager->AssetsContain(GameAssetManager::AssetPath(path))) assetQueue.push({path, bundle});
        }
    }
    totalItemsToLoad = static_cast<int>(assetQueue.size());
    currentItemsLoaded = 0;
    if (totalItemsToLoad == 0) return SetLoadingSceneState(LOADING_COMPLETE);
    StartTask(LoadAssets());
}

Task LoadingSceneTransition::LoadAssets() {
    while (currentItemsLoaded < totalItemsToLoad) {
        const std::string path = GameAssetManager::AssetPath(assetQueue.front().assetName);
        gameAssetManager->AddAsset(path, Load(assetQueue.front(), GameAssetManager::IsPicture(path)));
        assetQueue.pop();
        // Spreads the work over frames: 20 assets pause after the 8th and the 16th.
        if (++currentItemsLoaded % kAssetsPerFrame == 0) co_await NextFrame();
    }
    VrekUtils::VrekDebugOut("All assets loaded");
    SetLoadingSceneState(LOADING_COMPLETE);
}

}  // namespace gp
