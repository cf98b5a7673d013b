#pragma once

#include <memory>
#include <queue>
#include <string>
#include <vector>

#include "core/game_asset_reference.h"
#include "platform/world/component.h"

namespace gp {

class GameAssetManager;
class SceneLoad;

/// Fetches the asset packs in the background and loads scenes from them. It exists only in an edition with
/// `useAssetBundles`, on the catalogue's object. The packs and the scenes each have a source file.
class LoadingSceneTransition : public Component {
public:
    enum class LoadingSceneState {
        LOADING_STARTUP,
        LOADING_ASSETBUNDLES,
        LOADING_ASSETS,
        LOADING_COMPLETE,
        LOADING_ERROR
    };

    static inline Ref<LoadingSceneTransition> Instance;

    /// Has the loader, when there is one, change to a location. False leaves the change to the caller.
    static bool LoadFromPacks(int sceneNumber);

    /// Gets a scene ready, waiting for its packs if it must. Ignored while another is on its way.
    void PrepareSceneAssets(int sceneNumber);
    /// Lets the prepared scene become active.
    void LoadNextScene() { readyToLoadScene = true; }

    Ref<GameAssetManager> gameAssetManager;

private:
    void OnCreate() override;
    void OnStart() override;
    void SetLoadingSceneState(LoadingSceneState state);
    Task WaitUntilComplete();
    static std::string FolderOf(const std::string& sceneName);
    std::string PackOfScene() const;
    bool IsLoaded(const std::string& pack) const;

    void StartLoadingAssetBundles();
    std::vector<std::string> QueuePacks();
    Task LoadAssetBundles(std::vector<std::string> queue);
    Task LoadAssetBundle(std::string name);
    void OnBundleLoaded(const std::string& name);
    void StartLoadingAssets();
    Task LoadAssets();

    Task LoadSceneAssync(bool skipLoadingAssets);
    bool HasScenePacks() const;
    Task WaitForScenePacks();
    Task RetryOnceOnline();
    void BreakLoadingScene();
    Task RecoverFromFailedLoad();
    void EndSceneLoad();

    std::string sceneToLoad;
    LoadingSceneState loadingSceneState = LoadingSceneState::LOADING_STARTUP;
    std::string firstSceneFolderToLoad;
    int totalBundlesToLoad = 0;
    int currentBundlesLoaded = 0;
    int totalItemsToLoad = 0;
    int currentItemsLoaded = 0;
    bool firstLoad = true;
    bool readyToLoadScene = false;
    bool loadingSceneInProgress = false;
    bool loadingAssetBundlesInProgress = false;
    bool allAssetBundlesLoaded = false;
    std::queue<GameAssetReference> assetQueue;
    TaskId packTask = 0;
    TaskId sceneTask = 0;
};

}  // namespace gp
