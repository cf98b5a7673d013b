/*
 * Keeps one catalogue across scenes that ties content folders to packs, pack names to loaded
 * bundles, and paths to the assets taken from them. The first instance builds the folder table
 * from the lists in its scene data, and later ones destroy themselves. Adding a bundle also mounts
 * it with the resources, and clearing undoes both and drops the extracted assets.
 */
#include "core/game_asset_manager.h"

#include <algorithm>
#include <iterator>

#include "platform/base/lists.h"
#include "platform/base/strings.h"
#include "platform/resources/asset_bundle.h"
#include "platform/resources/resources.h"
#include "platform/world/schema.h"

namespace gp {

REGISTER_COMPONENT(GameAssetManager);

void GameAssetManager::Describe(Schema<GameAssetManager>& schema) {
    schema.Field("foldersList", &GameAssetManager::foldersList)
        .Field("installtimeAssetPackNameList", &GameAssetManager::installtimeAssetPackNameList)
        .Field("ondemandAssetPackNameList", &GameAssetManager::ondemandAssetPackNameList)
        .Field("discreteAssetPackName", &GameAssetManager::discreteAssetPackName);
}

std::string GameAssetManager::AssetPath(std::string_view path) {
    return "assets/" + ToLower(path);
}

bool GameAssetManager::IsPicture(std::string_view assetPath) {
    return Contains(assetPath, ".jpg") || Contains(assetPath, ".png");
}

void GameAssetManager::OnCreate() {
    if (first) return Object().Destroy();
    first = this;
    Object().KeepAcrossScenes();

    std::ranges::remove_copy(installtimeAssetPackNameList, std::back_inserter(allAssetPackNameList), kScenesPack);
    std::ranges::remove_copy(ondemandAssetPackNameList, std::back_inserter(allAssetPackNameList), kOnDemandScenesPack);
    // Folders and packs pair by position, install-time packs first, so the order of the lists
    // matters. With packs {scenes, a} and {scenes_ondemand, b}, folder 0 gets a and folder 1 gets
    // b. Surplus entries on either side are ignored.
    for (std::size_t index = 0; index < std::min(foldersList.size(), allAssetPackNameList.size()); ++index) {
        foldersToAssetPackNames[foldersList[index]] = allAssetPackNameList[index];
    }
}

bool GameAssetManager::IsOnDemand(std::string_view pack) const {
    return Holds(ondemandAssetPackNameList, pack);
}

std::string GameAssetManager::PackOfFolder(const std::string& folder) const {
    const auto found = foldersToAssetPackNames.find(folder);
    return found == foldersToAssetPackNames.end() ? "" : found->second;
}

const std::string& GameAssetManager::ScenePackFor(std::string_view pack) const {
    return IsOnDemand(pack) ? kOnDemandScenesPack : kScenesPack;
}

GameAssetManager::Bundle GameAssetManager::GetAssetBundleForName(const std::string& name) const {
    const auto found = assetBundles.find(name);
    return found == assetBundles.end() ? nullptr : found->second;
}

void GameAssetManager::AddAssetBundle(const std::string& name, Bundle bundle) {
    // A name already present keeps its first bundle and nothing is mounted again. `emplace` copies
    // the pointer, so `bundle` is still valid for the move.
    if (assetBundles.emplace(name, bundle).second) GetResources().Mount(std::move(bundle));
}

void GameAssetManager::ClearBundleAssets() {
    // Unmounting needs the pointers, so it precedes the clearing. The release comes last, when the
    // maps no longer hold anything.
    for (const auto& [name, bundle] : assetBundles) GetResources().Unmount(bundle);
    assetBundles.clear();
    ClearObjectAsset();
    GetResources().ReleaseUnused();
}

void GameAssetManager::AddAsset(const std::string& path, Asset asset) {
    // An empty asset matches neither line and stores nothing; a known path is overwritten.
    if (auto* picture = std::get_if<Sprite>(&asset)) spriteAssets[path] = std::move(*picture);
    if (auto* bytes = std::get_if<std::string>(&asset)) objectAssets[path] = std::move(*bytes);
}

GameAssetManager::Asset GameAssetManager::GetAsset(const std::string& path, bool isPicture) const {
    if (isPicture) return spriteAssets.contains(path) ? Asset{spriteAssets.at(path)} : Asset{};
    return objectAssets.contains(path) ? Asset{objectAssets.at(path)} : Asset{};
}

bool GameAssetManager::AssetsContain(const std::string& path) const {
    return spriteAssets.contains(path) || objectAssets.contains(path);
}

void GameAssetManager::ClearObjectAsset() {
    objectAssets.clear();
    spriteAssets.clear();
}

}  // namespace gp
