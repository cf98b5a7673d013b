// Content by path: from the loaded asset packs first, else from the plain content.

#include "core/game_asset_manager.h"
#include "core/help_functions.h"
#include "core/loading_scene_transition.h"
#include "platform/base/strings.h"
#include "platform/resources/resources.h"

namespace gp {
namespace {

// Plain content is asked for without an extension: "ui/star.png" becomes "ui/star". Each match
// goes, not just one at the end, so "a.png_2.png" becomes "a_2".
std::string ResourcePath(std::string_view path) {
    return ReplaceAll(ReplaceAll(ReplaceAll(path, ".xml", ""), ".jpg", ""), ".png", "");
}

/// Nothing in an edition without asset packs.
Ref<GameAssetManager> Packs() {
    return LoadingSceneTransition::Instance ? LoadingSceneTransition::Instance->gameAssetManager : nullptr;
}

// isPicture has to agree with the type that the caller then looks for in the Asset: false for a
// string, true for a Sprite.
GameAssetManager::Asset FromPacks(std::string_view path, bool isPicture) {
    return Packs() ? Packs()->GetAsset(GameAssetManager::AssetPath(path), isPicture) : GameAssetManager::Asset{};
}

}  // namespace

bool HelpFunctions::CheckForExist(std::string_view path) {
    // A hit in the packs settles the answer, so plain content is neither looked up nor released.
    if (Packs() && Packs()->AssetsContain(GameAssetManager::AssetPath(path))) return true;
    if (!GetResources().Exists(ResourcePath(path))) return false;
    GetResources().ReleaseUnused();
    return true;
}

template <>
TextAsset HelpFunctions::LoadAsset<TextAsset>(std::string_view path) {
    const GameAssetManager::Asset packed = FromPacks(path, false);
    // get_if gives null when the packs answered with something other than a string, and the plain
    // content is then tried.
    if (const auto* text = std::get_if<std::string>(&packed)) return *text;
    return GetResources().LoadText(ResourcePath(path));
}

template <>
Sprite HelpFunctions::LoadAsset<Sprite>(std::string_view path) {
    const GameAssetManager::Asset packed = FromPacks(path, true);
    if (const auto* picture = std::get_if<Sprite>(&packed)) return *picture;
    return GetResources().LoadSprite(ResourcePath(path));
}

// Unlike texts and pictures, clips come from plain content alone; the packs are not asked.
template <>
Clip HelpFunctions::LoadAsset<Clip>(std::string_view path) {
    return GetResources().LoadClip(ResourcePath(path));
}

}  // namespace gp
