/*
 * Builds the preference keys that depend on a location, scene, step or package, by setting the
 * argument into a fixed text. Readers and writers share these functions and so agree on a key;
 * changing a text would leave values already stored under the old key unread.
 */
#include "core/preference_keys.h"

#include <fmt/core.h>

namespace gp::keys {

std::string ShowOnMap(std::string_view mapObject) {
    return fmt::format("showOnMap{}", mapObject);
}

std::string PayForLocation(std::string_view location) {
    return fmt::format("PayForLocation{}", location);
}

std::string FindGame(std::string_view location) {
    return fmt::format("FindGame{}", location);
}

// The name stands in the middle: "forest" gives "location_forest_unlocked".
std::string LocationUnlocked(std::string_view location) {
    return fmt::format("location_{}_unlocked", location);
}

std::string MapInfoPanelShown(std::string_view sceneName) {
    return fmt::format("mapInfoPanelShown_{}", sceneName);
}

std::string ShowOnMapPrescript(std::string_view step) {
    return fmt::format("ShowOnMapPrescript_{}", step);
}

std::string PictureVersion(std::string_view packageName) {
    return fmt::format("{}_version", packageName);
}

std::string FindInTime(int sceneNumber) {
    return fmt::format("FindInTime{}", sceneNumber);
}

// Scene 7 gives "Stars_L7"; the number is not padded.
std::string Stars(int sceneNumber) {
    return fmt::format("Stars_L{}", sceneNumber);
}

// Differs from PlayedItemsCount only by its prefix, so the two values lie side by side.
std::string MaxPlayedItemsCount(int sceneNumber) {
    return fmt::format("MaxPlayedItemsCount_{}", sceneNumber);
}

std::string PlayedItemsCount(int sceneNumber) {
    return fmt::format("PlayedItemsCount_{}", sceneNumber);
}

std::string PlayedItems(int sceneNumber) {
    return fmt::format("PlayedItems_{}", sceneNumber);
}

}  // namespace gp::keys
