#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/graphics/sprite.h"
#include "platform/world/component.h"

namespace gp {

class AssetBundle;

/// The packs that hold the scene files, by kind of delivery, and the one with the stand's pictures.
inline const std::string kScenesPack = "scenes";
inline const std::string kOnDemandScenesPack = "scenes_ondemand";
inline const std::string kStandPack = "stand";

/// The catalogue of asset packs: which there are, which have been loaded, and the assets taken from them.
class GameAssetManager : public Component {
public:
    using Names = std::vector<std::string>;
    using Bundle = std::shared_ptr<const AssetBundle>;
    /// Nothing, a picture, or the bytes of any other file.
    using Asset = std::variant<std::monostate, Sprite, std::string>;

    static void Describe(Schema<GameAssetManager>& schema);
    /// What the asset maps call the content file at `path`.
    static std::string AssetPath(std::string_view path);
    static bool IsPicture(std::string_view assetPath);

    const Names& GetAssetPackNameList() const { return installtimeAssetPackNameList; }
    const Names& GetAssetBundleNameList() const { return installtimeAssetPackNameList; }
    bool IsSingleAssetBundleAssetPack(std::string_view name) const { return name != discreteAssetPackName; }
    bool IsOnDemand(std::string_view pack) const;
    /// "" for a folder that no pack holds.
    std::string PackOfFolder(const std::string& folder) const;
    /// The pack with the scene that goes with a folder's pack.
    const std::string& ScenePackFor(std::string_view pack) const;

    const std::map<std::string, Bundle>& AssetBundles() const { return assetBundles; }
    const std::map<std::string, std::string>& FoldersToAssetPackNames() const { return foldersToAssetPackNames; }
    const std::map<std::string, std::string>& ObjectAssets() const { return objectAssets; }

    /// Null until it has been loaded.
    Bundle GetAssetBundleForName(const std::string& name) const;
    /// From now on scene files find their pictures and templates in it too.
    void AddAssetBundle(const std::string& name, Bundle bundle);
    void ClearBundleAssets();

    void AddAsset(const std::string& path, Asset asset);
    Asset GetAsset(const std::string& path, bool isPicture) const;
    bool AssetsContain(const std::string& path) const;
    void ClearObjectAsset();

    Names installtimeAssetPackNameList;
    Names ondemandAssetPackNameList;

private:
    void OnCreate() override;

    /// A later load of the start screen brings a second catalogue.
    static inline Ref<GameAssetManager> first;

    Names foldersList;
    std::string discreteAssetPackName;
    /// The packs of `foldersList`, in its order: all but the two of scenes.
    Names allAssetPackNameList;
    std::map<std::string, Bundle> assetBundles;
    std::map<std::string, std::string> foldersToAssetPackNames;
    std::map<std::string, std::string> objectAssets;
    std::map<std::string, Sprite> spriteAssets;
};

}  // namespace gp
