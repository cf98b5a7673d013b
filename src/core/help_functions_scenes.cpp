// Scene names and numbers.

#include "core/app_controller.h"
#include "core/help_functions.h"
#include "platform/world/scenes.h"

namespace gp {

int HelpFunctions::GetSceneCountInGame() {
    // The loading screen's index is taken as the last one, and indexes start at 0: index 12 means
    // 13 scenes.
    return App().LoadScreenScene() + 1;
}

std::string HelpFunctions::GetSceneName(int sceneIndex) {
    // -1 asks for the active scene; other negative numbers that match no fixed scene give "".
    if (sceneIndex == -1) return ActiveScene().name;
    if (sceneIndex == kPreMenuScene) return std::string{kPreMenuName};
    if (sceneIndex == kMainMenuScene) return std::string{kMainMenuName};
    return sceneIndex < 0 ? "" : App().GetLevelNameByIndex(LocationOfScene(sceneIndex));
}

// An empty name means the active scene. The fixed names are tested first, since whatever remains
// is looked up as a level. LevelIndex counts from the first location, so 0 gives
// kFirstLocationScene itself.
int HelpFunctions::GetSceneIndex(std::string_view sceneName) {
    if (sceneName.empty()) sceneName = ActiveScene().name;
    if (sceneName == kPreMenuName) return kPreMenuScene;
    if (sceneName == kMainMenuName) return kMainMenuScene;
    if (sceneName == kLoadScreenName) return App().LoadScreenScene();
    return App().GetLevelParameters(sceneName).LevelIndex + kFirstLocationScene;
}

bool HelpFunctions::IsPlayLevel() {
    return App().IsLocationScene(ActiveScene().index);
}

bool HelpFunctions::IsMenu() {
    // Either the number or the name is enough.
    return ActiveScene().index == kMainMenuScene || ActiveScene().name == kMainMenuName;
}

bool HelpFunctions::IsPreMenu() {
    return ActiveScene().index == kPreMenuScene;
}

bool HelpFunctions::IsLoadingScreen() {
    return ActiveScene().index == App().LoadScreenScene();
}

}  // namespace gp
