#include "core/game.h"

#include <fmt/core.h>

#include <algorithm>

#include "core/app_controller.h"
#include "core/audio_manager.h"
#include "core/gui_parameters.h"
#include "core/tags_manager.h"
#include "core/xml_assets.h"
#include "platform/resources/resources.h"
#include "platform/world/scenes.h"

namespace gp {
namespace {

std::vector<std::string> SceneList(const std::vector<const XmlElement*>& locations) {
    std::vector<std::string> names{std::string{kPreMenuName}, std::string{kMainMenuName}};
    for (const XmlElement* location : locations) names.push_back(location->AttributeOr("name"));
    names.emplace_back(kLoadScreenName);
    return names;
}

}  // namespace

std::optional<std::string> StartGame(const GameOptions& options) {
    // Every other static is a handle, and died with the last run's world.
    AppController::isDebugBuild = false;
    GUIParameters::ResetStatics();
    if (auto problem = GameSettings::Load(options.settings)) return problem;

    const auto gameMap = LoadXmlSilently(kGameMapPath);
    if (!gameMap) return fmt::format("the game map {}.xml is missing", kGameMapPath);
    const auto locations = gameMap->All("location");
    if (locations.empty()) return fmt::format("the game map {}.xml has no location", kGameMapPath);

    // The start screen leads nowhere else, so the player would be left facing it.
    if (!GetResources().Exists(fmt::format("Scenes/{}", kMainMenuName))) {
        return fmt::format("Scenes/{}.xml is missing", kMainMenuName);
    }

    GetScenes().List(SceneList(locations));
    GetScenes().Load(kPreMenuScene);
    if (!AppController::Instance) return fmt::format("Scenes/{}.xml is missing or has no controller", kPreMenuName);
    // Every scene change needs these, so the game would never leave its start screen.
    if (!App().TAGsManager() || !App().AudioManager()) return "Templates/Controller.xml is incomplete";
    return {};
}

std::vector<std::string> GameFonts() {
    return {"Fonts/NotoSerif-Bold", "Fonts/NotoSerif-Regular"};
}

std::optional<std::string> GoToLocation(const std::string& location) {
    const std::vector<std::string>& scenes = GetScenes().List();
    const auto found = std::ranges::find(scenes, location);
    if (found == scenes.end()) return fmt::format("there is no location \"{}\"", location);
    App().MoveToLevel(static_cast<int>(found - scenes.begin()), "", false);
    return {};
}

}  // namespace gp
