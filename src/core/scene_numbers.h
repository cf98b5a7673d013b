#pragma once

#include <string_view>

namespace gp {

// The locations follow the menu in the order of the game map, and the load screen follows them.
inline constexpr int kPreMenuScene = 0;
inline constexpr int kMainMenuScene = 1;
inline constexpr int kFirstLocationScene = 2;

/// Between a location's position in the game map, from 1, and its scene number.
constexpr int SceneOfLocation(int position) {
    return position + (kFirstLocationScene - 1);
}
constexpr int LocationOfScene(int sceneNumber) {
    return sceneNumber - (kFirstLocationScene - 1);
}

inline constexpr std::string_view kPreMenuName = "PreMenu";
inline constexpr std::string_view kMainMenuName = "MainMenu";
inline constexpr std::string_view kLoadScreenName = "LoadScreen";

inline constexpr std::string_view kGameMapPath = "Images/Map/gamemap";

}  // namespace gp
