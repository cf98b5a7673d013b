/*
 * Carries out the rule actions that touch the whole level, such as ending it, hints, zoom, music,
 * timers and story scripts. The functions keep no state of their own: they look up the panel, bar
 * or game mode when called and return if it is absent. For a story script, EnterScriptingMode
 * empties and shows the panel and pauses the game, and StartStoryScript hands the script to the
 * builder and player found on that panel. Entering clears the script name that starting sets, so
 * it has to come first.
 */
#include "rules/level_actions.h"

#include "core/app_controller.h"
#include "core/audio_manager.h"
#include "core/help_functions.h"
#include "core/preference_keys.h"
#include "core/vrek_utils.h"
#include "core/xml_assets.h"
#include "hud/end_game.h"
#include "hud/extra_hint_panel_manager.h"
#include "hud/game_buttons_panel.h"
#include "hud/gui_panel_resizer.h"
#include "platform/base/strings.h"
#include "platform/preferences/preferences.h"
#include "platform/world/scenes.h"
#include "rules/game_logic_find.h"
#include "rules/game_logic_puzzle.h"
#include "scene/repository_catcher.h"
#include "scene/text_panel_worker.h"
#include "scene/zoom_canvas.h"
#include "screens/load_scene_animation_controller.h"
#include "screens/setup_loadscreen_scene_manager.h"

namespace gp::level_actions {
namespace {

constexpr float kMusicFadeSeconds = 2;
constexpr float kMessageScale = 0.35f;

// Gives null when the HUD or its story panel is missing, so callers need to test only the result.
template <class T>
Ref<T> OnStoryPanel() {
    const Ref<GameButtonsPanel>& hud = GameButtonsPanel::Instance;
    return hud && hud->prescriptPanel ? hud->prescriptPanel->GetInChildren<T>(Among::All) : nullptr;
}

// Reaches the canvases from below, through the parents of the objects tagged "Items"; those
// without a canvas above them are passed over.
template <class Operation>
void ForEachZoomCanvas(Operation operation) {
    for (const Ref<SceneObject>& items : FindAllWithTag("Items")) {
        if (const auto canvas = items->GetInParents<ZoomCanvas>()) operation(*canvas);
    }
}

/// Of several items with the id, the last counts.
const XmlElement* FindScriptItem(const XmlDocument& levelFile, const std::string& actionId) {
    const XmlElement* scene = levelFile.First("scene");
    const XmlElement* items = scene ? scene->First("items") : nullptr;
    if (!items) return nullptr;
    // Searching from the back makes the last match the first one found.
    for (auto item = items->children.rbegin(); item != items->children.rend(); ++item) {
        // An item with no children and only blank text is skipped, so an empty duplicate cannot
        // hide a filled one before it.
        if (item->children.empty() && Trim(item->text).empty()) continue;
        // Either spelling of the attribute is accepted, with "actionId" preferred. The pointer
        // leads into levelFile, which must outlive it.
        if (item->Attribute(item->Has("actionId") ? "actionId" : "actionid") == actionId) return &*item;
    }
    return nullptr;
}

std::optional<std::string> FindScriptFile(const XmlElement& item, const std::string& folder) {
    const XmlElement* image = item.First("image");
    const std::optional<std::string> path = image ? image->Attribute("path") : std::nullopt;
    if (!path) return std::nullopt;
    // The first place that holds the file wins. For path "a.png" and folder "F" the search tries
    // "a.png", "Images/a.png", "Images/F/a.png" and then the two script folders.
    const std::string places[] = {"", "Images/", "Images/" + folder + "/", "Images/RouteScripts/",
                                  "Images/Map/RouteScripts/"};
    for (const std::string& place : places) {
        if (HelpFunctions::CheckForExist(place + *path)) return place + *path;
    }
    return std::nullopt;
}

}  // namespace

void Complete() {
    if (const Ref<EndGame> end = EndGame::Present()) end->DialogTrue();
}

void DisplayHint(bool shown, const std::string& textKey) {
    if (const auto panel = GUIPanelResizer::PresentTaskPanel()) panel->DisplayText(shown, textKey);
}

// The key is taken by value, because the coroutine may go on after the caller's string is gone.
Task SetExtraHint(std::string textKey, float duration) {
    const auto panel = GUIPanelResizer::PresentExtraHint();
    if (!panel) co_return;
    panel->SetExtraHint(textKey);
    // With a duration of 0 or less the hint stays up until something else clears it.
    if (duration <= 0) co_return;
    co_await Seconds(duration);
    // The panel may have been destroyed during the wait, so it is tested again.
    if (panel) panel->ClearExtraHint(false);
}

void ClearExtraHint() {
    if (const auto panel = GUIPanelResizer::PresentExtraHint()) panel->ClearExtraHint(false);
}

void AddToRepository(const std::string& repoId) {
    const Ref<RepositoryCatcher> bar = RepositoryCatcher::Instance;
    if (!bar) return;
    bar->Object().SetActive(true);
    bar->AddItemToRepository(repoId);
}

void InitialZoom() {
    ForEachZoomCanvas([](ZoomCanvas& canvas) { canvas.AdjustZooming(); });
}

void ZoomOut(float duration) {
    ForEachZoomCanvas([duration](ZoomCanvas& canvas) { canvas.ZoomOut(duration); });
}

void PlayBackSound(const std::string& file) {
    const std::string path = AudioManager::SoundPath(file);
    const Clip clip = HelpFunctions::LoadAsset<Clip>(path);
    const Ref<AudioSource> music = Audio().BackgroundSource;
    // Returns before the preference is written, so a clip that fails to load never replaces the
    // saved path.
    if (!clip || !music) return;
    // Clips are compared by name. A different one is saved in the preferences and faded in; the
    // current one is only played again, and not in the pre-menu.
    if (music->ClipName() != clip->name) {
        VrekUtils::VrekDebugOut("load music form " + path);
        Prefs().SetString(keys::kBackgroundSourceClip, path);
        Audio().ChangeMusic(clip, kMusicFadeSeconds);
    } else if (!HelpFunctions::IsPreMenu()) {
        music->Play();
    }
}

void StopSceneTimer() {
    // The find mode is asked first, and the puzzle's timer is paused only when that mode is
    // absent.
    if (const auto mode = GameLogicFind::Present()) {
        mode->pauseScoreTimer = true;
    } else if (GameLogicPuzzle::Instance) {
        GameLogicPuzzle::Instance->pauseTimer = true;
    }
}

void EnterScriptingMode() {
    const auto player = OnStoryPanel<LoadSceneAnimationController>();
    if (!player) return;
    // The exchange empties the player's list before anything is destroyed, so the list keeps no
    // destroyed elements and the loop runs over its own copy.
    for (const Ref<SceneObject>& element : std::exchange(player->activeElements, {})) {
        if (element) element->Destroy();
    }
    player->scriptName = "";
    // Instance and its panel need no test here, since the player was found through them.
    GameButtonsPanel::Instance->prescriptPanel->SetActive(true);
    HelpFunctions::PauseGame(true);
}

void StartStoryScript(const std::string& actionId) {
    const std::string& scene = ActiveScene().name;
    const std::optional<XmlDocument> levelFile = LoadXmlSilently("Levels/" + scene + ".xml");
    // A file that is missing or has a parse error gives no item. The item points into levelFile,
    // which lives until the function returns.
    const XmlElement* item = levelFile && levelFile->error.empty() ? FindScriptItem(*levelFile, actionId) : nullptr;
    const auto builder = OnStoryPanel<SetupLoadscreenSceneManager>();
    const auto player = OnStoryPanel<LoadSceneAnimationController>();
    // All three are checked before the first change, so a missing part leaves the panel as it was.
    if (!item || !builder || !player) return;

    const std::string folder = App().GetFolderNameForLevel(scene);
    if (const auto file = FindScriptFile(*item, folder)) builder->filepath = *file;
    builder->folderName = folder + "/";
    builder->isScript = true;
    // Runs after the path, folder and script mark are set, so that the builder has them in place.
    builder->SetupLoadscreen();
    player->scriptName = actionId;
}

void ShowMessage(const Ref<SceneObject>& target, const std::string& message) {
    // A bubble is named after its message, so the same one is never up twice.
    if (message.empty() || FindObject(message)) return;
    const std::string text = HelpFunctions::GetMarkedText(message);
    // The raw message goes in as the bubble's name, which the FindObject test above relies on; the
    // marked text is only what is shown.
    App().CreatePopupBubble(target, text, message, 0, BubbleArrowPosition::centerTop, kMessageScale, false);
}

}  // namespace gp::level_actions
