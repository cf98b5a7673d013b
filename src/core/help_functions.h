#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/audio/audio_device.h"
#include "platform/base/random.h"
#include "platform/graphics/sprite.h"
#include "platform/world/scene_object.h"

namespace gp {

class Image;

using TextAsset = std::optional<std::string>;

/// Helpers for the whole game. Each group has a source file of its own.
struct HelpFunctions {
    using Names = std::vector<std::string>;

    // Scene numbers; see scene_numbers.h.

    static int GetSceneCountInGame();
    /// -1 is the active scene. The load screen's number gives "".
    static std::string GetSceneName(int sceneIndex);
    /// "" is the active scene. An unknown name logs an error and gives the menu's number.
    static int GetSceneIndex(std::string_view sceneName);
    static bool IsPlayLevel();
    static bool IsMenu();
    static bool IsPreMenu();
    static bool IsLoadingScreen();

    // Whichever game modes are present.

    /// Lets the level clock start.
    static void SetPrescriptEnd();
    /// Pauses the clock and the combo bar.
    static void PauseGame(bool value);
    /// Switches the counting of misses off, not the taps.
    static void IgnoreClicking(bool value);
    /// Makes the modes skip their standard start.
    static void CancelStandardLogic();
    static bool IsDifferenceLevel();
    /// Whether the pointer is over an object that can still be found; the point itself is not used.
    static bool IsActiveItem(Vec2 point);

    /// Closes the first open dialog, as the back key does.
    static void CloseDialogsIfNeeded();

    // Saved progress of one level, by scene number.

    static void SetMaxPlayedItemsCountForLevel(int levelNum, int maxPlayedItemsCount);
    /// -1 when the level was never played.
    static int GetMaxPlayedItemsCountForLevel(int levelNum);
    static int GetPlayedItemsCountForLevel(int levelNum);
    /// Adds the names that are not stored yet.
    static void SetPlayedItemsForLevel(int levelNum, const Names& listOfItemsNames);
    static Names GetPlayedItemsForLevel(int levelNum);
    /// Keeps the best rating.
    static void SetStarsForLevel(int levelNum, int stars);
    /// -1 when the level was never rated.
    static int GetStarsForLevel(int levelNum);
    /// No level needs stars to open.
    static int GetMinStarsForLevel(std::string_view /*levelName*/) { return 0; }

    // Lists of objects. Those that go by picture name leave out objects without a picture.

    /// The name of the picture that the object's image shows.
    static std::optional<std::string> GetImageName(const SceneObject& object);
    static void AddUniqueObjectNamesToList(Names& names, const Objects& objects);
    static void AddUniqueObjectImageNamesToList(Names& names, const Objects& objects);
    static void SplitItemsObjsByNames(const Names& names, const Objects& all, Objects& played, Objects& notPlayed);
    static void SplitItemsObjsByImageNames(const Names& names, const Objects& all, Objects& played, Objects& notPlayed);
    static void RemoveListFromList(Objects& base, Objects toRemove);
    static Objects GetElementsWithName(const Objects& list, std::string_view name);
    static Objects GetElementsWithImageName(const Objects& list, std::string_view pictureName);
    static Names GetElementsNames(const Objects& list);
    static Names GetElementsImageNames(const Objects& list);
    template <class T>
    static void RandomizeList(std::vector<T>& list) {
        for (int n = static_cast<int>(list.size()); n > 1; --n) std::swap(list[GetRandom().Range(0, n)], list[n - 1]);
    }

    // Pictures and the screen.

    /// Width over height of the image's texture; 1 without one.
    static float GetImageAspectRatio(const Image& image);
    static void ResizeComponentByAspect(SceneObject& object, float factor, bool useNativeSize);
    static void ResizeComponentByAspect(SceneObject& object, float sizeX, float sizeY, float factor);
    static Sprite GetSpriteFromTexture(std::shared_ptr<Texture> texture) { return Sprite::Whole(std::move(texture)); }
    /// Paths are relative to the data folder. Failures are logged.
    static void SaveImageToLocalStorage(const std::string& path, std::string_view bytes);
    static std::optional<std::string> LoadImageFromPath(const std::string& path);
    /// Whether a screen point lies on the level picture, away from the screen's edges and above the bar.
    static bool IsPlayArea(Vec2 point);

    // Texts.

    /// The localized text, with what stands between two "##" in the given colour.
    static std::string GetText(std::string_view key, std::string_view colour);
    /// The same in the game map's colour for marked words.
    static std::string GetMarkedText(std::string_view key);
    /// A value with "#" names an attribute of the game map's `vars`; any other comes back unchanged.
    static std::string GetVarFromGamemap(std::string_view value);
    static constexpr int kUnlimited = -1;
    /// The preview counter's text, for a count or `kUnlimited`.
    static std::string GetScopeString(int count);
    static std::string GetPlatformPrefix() { return "_android"; }
    static std::string GetSensorPrefix() { return "_sensor"; }

    // Stores and promoted games.

    static std::string GetPromoURLByID(std::string_view packageName);
    static std::optional<std::string> GetRateURL();
    /// The localization key of a game's title, or "".
    static std::string GetCurrentGameName(std::string_view packageName);
    static bool IsAppInstalled(const std::string& bundleID);

    // Content by path, with or without ".xml", ".jpg" or ".png". For XML see xml_assets.h.

    static bool CheckForExist(std::string_view path);
    /// `Asset` is TextAsset, Sprite or Clip; the answer tests false when there is none.
    template <class Asset>
    static Asset LoadAsset(std::string_view path);
};

template <>
TextAsset HelpFunctions::LoadAsset<TextAsset>(std::string_view path);
template <>
Sprite HelpFunctions::LoadAsset<Sprite>(std::string_view path);
template <>
Clip HelpFunctions::LoadAsset<Clip>(std::string_view path);

}  // namespace gp
