// Which script is due on the active screen.

#include "core/app_controller.h"
#include "core/help_functions.h"
#include "core/progress.h"
#include "core/xml_assets.h"
#include "platform/base/strings.h"
#include "screens/setup_loadscreen_scene_manager.h"

namespace gp {
namespace {

// The key is stored as soon as the one-time script is chosen, so that path is returned only while
// the key is absent.
std::string ChooseStartScript() {
    if (Prefs().HasKey(keys::kFirstLaunchLoadscreen)) return "Images/Map/StartScript";
    Prefs().SetString(keys::kFirstLaunchLoadscreen, "false");
    return "Images/Map/StartScript_onetime";
}

// Without a route, a number below the load screen's own means that a level comes next. With a
// route, the route must be live and its final script not yet shown.
bool LoadScreenLeadsToLevel() {
    if (!App().hasRoute) return App().levelToLoad < App().LoadScreenScene();
    return App().IsRouteLive() && !WasFinalScriptShown();
}

std::string ChooseFinalScript() {
    // Stored at the moment of choice, before the script is loaded or displayed.
    Prefs().SetInt(keys::kFinalScriptShown, 1);
    return "Images/Map/FinalScript";
}

bool IsRouteMessageDue() {
    return App().IsRouteLive() && !Prefs().HasKey(keys::ShowOnMapPrescript(App().CurrentStep()));
}

}  // namespace

// The first screen that matches decides, and an empty path means that no script is due.
std::string SetupLoadscreenSceneManager::ChooseScript() {
    if (HelpFunctions::IsPreMenu()) return ChooseStartScript();
    if (HelpFunctions::IsMenu()) return IsRouteMessageDue() ? GetFilepathPrescriptInMap() : "";
    if (HelpFunctions::IsLoadingScreen()) {
        return LoadScreenLeadsToLevel() ? GetFilepathPrescriptInScene() : ChooseFinalScript();
    }
    return HelpFunctions::IsPlayLevel() && GameSettings::showPrescriptOnScene ? GetFilepathPrescriptInScene() : "";
}

// Tries the location's script attribute, then a file in the level's folder, then the level file.
// On the way it sets folderName, which PicturePath needs later, and may replace xmlDocScene. A
// missing location, or a level file without a prescript, ends the prescript.
std::string SetupLoadscreenSceneManager::GetFilepathPrescriptInScene() {
    const int index = LocationOfScene(App().levelToLoad);
    const XmlElement* location = App().LocationAt(index);
    if (!location) {
        EndPrescript();
        return "";
    }

    const std::optional<std::string> script = location->Attribute("script");
    if (script) {
        // The value "intro" is tried as "Images/Map/Scripts/intro" and then as "intro".
        for (const std::string& path : {"Images/Map/Scripts/" + *script, *script}) {
            if (HelpFunctions::CheckForExist(path)) return path;
        }
    }

    const std::string name = App().GetLevelNameByIndex(index);
    folderName = App().GetFolderNameForLevel(name) + "/";
    const std::string folder = "Images/" + folderName;
    // Without a script attribute, a named location at level "cave" looks for "cave_start" in the
    // level's folder.
    const std::string candidate = folder + script.value_or(location->Has("name") ? name + "_start" : "");
    if (HelpFunctions::CheckForExist(candidate)) return candidate;

    std::optional<XmlDocument> levelFile = LoadXml(LevelFilePath(name));
    if (!levelFile) return candidate;
    xmlDocScene = std::move(*levelFile);
    const std::optional<std::string> value = PrescriptOfLevelFile();
    if (!value) {
        EndPrescript();
        return "";
    }
    // A value with a slash counts from "Images/", so "Shared/intro" becomes "Images/Shared/intro";
    // a bare "intro" is taken from the level's folder.
    return (Contains(*value, "/") ? "Images/" : folder) + *value;
}

// On a route, the attribute for the current step wins over the general pre_script attribute, and
// the pre_script element is not consulted. Off the route, that element's path serves when the
// scene has no such attribute.
std::optional<std::string> SetupLoadscreenSceneManager::PrescriptOfLevelFile() const {
    const XmlElement* scene = xmlDocScene.First("scene");
    if (!scene) return std::nullopt;
    const std::optional<std::string> usual = scene->Attribute("pre_script");
    if (App().CheckOnRoute()) {
        const std::optional<std::string> ofStep = scene->Attribute("pre_script_" + App().CurrentStep());
        return ofStep ? ofStep : usual;
    }
    const XmlElement* element = xmlDocScene.First("pre_script");
    return usual || !element ? usual : element->Attribute("path");
}

std::string SetupLoadscreenSceneManager::GetFilepathPrescriptInMap() {
    const Route* point = App().CurrentRoutePoint();
    if (!point || point->message.empty()) return "";
    // The first folder that holds the message wins; if none does, the message itself is returned
    // as the path.
    for (const char* folder : {"Images/", "Images/RouteScripts/", "Images/Map/RouteScripts/"}) {
        if (HelpFunctions::CheckForExist(folder + point->message)) return folder + point->message;
    }
    return point->message;
}

}  // namespace gp
