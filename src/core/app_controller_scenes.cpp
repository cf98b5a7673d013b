// Scene changes, and the bookkeeping after each.

#include <fmt/core.h>

#include "core/analytics_manager.h"
#include "core/app_controller.h"
#include "core/audio_manager.h"
#include "core/help_functions.h"
#include "core/loading_scene_transition.h"
#include "core/progress.h"
#include "core/tags_manager.h"
#include "core/vrek_utils.h"
#include "core/xml_assets.h"
#include "platform/base/strings.h"
#include "platform/world/scenes.h"

namespace gp {
namespace {

constexpr float kMusicFadeTime = 2;
constexpr float kFinalMusicFadeTime = 1;
/// Lets the activity indicator appear before the load takes its time.
constexpr float kLoadDelay = 0.1f;

void ShowZoomTutorialOnce() {
    const Ref<SceneObject> panel = FindObject("ZoomInfoPanel");
    if (!panel) return;
    // The key's presence counts, not its value. It is saved when the panel first shows, so leaving
    // the scene early doesn't bring the panel back.
    if (Prefs().HasKey(keys::kZoomInfoWasShown)) return panel->SetActive(false);
    HelpFunctions::IgnoreClicking(true);
    SaveInt(keys::kZoomInfoWasShown, 1);
}

}  // namespace

// Entry point for scene changes. With a route, a given name overrides the number. While a change
// is under way further calls are dropped, and the flag is cleared by the load's end, by
// BreakLoadingLevel() or by the last dialog.
void AppController::MoveToLevel(int levelNum, std::string_view levelName, bool skipPromo) {
    if (hasRoute && !levelName.empty()) levelNum = SceneNumberOf(levelName);
    if (loadSceneInProgress) return;
    // The number after the last scene stands for the menu.
    if (levelNum < 0 || levelNum > HelpFunctions::GetSceneCountInGame()) {
        return VrekUtils::VrekDebugError(
            fmt::format("VREK AppController : MoveToLevel - there is no scene {}", levelNum));
    }
    loadSceneInProgress = true;
    ChangeMusicFor(levelNum);
    levelToLoad = levelNum;
    // While the dialog is open no load is started; `levelToLoad` keeps the target.
    if (OfferLastDialog(skipPromo)) return;
    StartTask(SafeApplicationLoadLevel(levelNum));
}

// Stopping the tasks also ends SafeApplicationLoadLevel() before it can clear the flag itself, so
// the flag has to be cleared here or every later move would be refused.
void AppController::BreakLoadingLevel() {
    ShowActivityIndicator(false);
    StopAllTasks();
    loadSceneInProgress = false;
}

Clip AppController::GetMenuBackgroundMusic() const {
    const XmlElement* sounds = xmlGamemap.First("sounds");
    const auto file = sounds ? sounds->Attribute("defaultback") : std::nullopt;
    return file ? HelpFunctions::LoadAsset<Clip>(gp::AudioManager::SoundPath(*file)) : nullptr;
}

// Falls back to the menu's music when the location or its sound is not given, so the result is
// null only if the chosen clip can't be had.
Clip AppController::GetMusicForLevel(int levelNum) {
    const XmlElement* location = LocationAt(LocationOfScene(levelNum));
    const auto file = location ? location->Attribute("sound") : std::nullopt;
    if (!file) return GetMenuBackgroundMusic();

    const Ref<AudioSource>& music = AudioManager()->BackgroundSource;
    // Reusing the playing clip saves a load, and ChangeMusic() then sees the same name and lets
    // the music run on.
    if (music && music->Clip() && music->ClipName() == FileStem(*file)) return music->Clip();
    const std::string path = gp::AudioManager::SoundPath(*file);
    // AudioManager's StartMusic() reads this path, so the next start begins with the same music.
    Prefs().SetString(keys::kBackgroundSourceClip, path);
    VrekUtils::VrekDebugOut("load music from " + path);
    return HelpFunctions::LoadAsset<Clip>(path);
}

// Numbers below the load screen get their own or the menu's music, the rest get the finale. If
// that asset is missing, the current music goes on.
void AppController::ChangeMusicFor(int levelNum) {
    if (levelNum < LoadScreenScene()) {
        AudioManager()->ChangeMusic(GetMusicForLevel(levelNum), kMusicFadeTime);
    } else if (const Clip finale = HelpFunctions::LoadAsset<Clip>("Sounds/finalscript")) {
        AudioManager()->ChangeMusic(finale, kFinalMusicFadeTime);
    }
}

// The first move away from the load screen uses up the offer, whether or not the dialog opens.
bool AppController::OfferLastDialog(bool skipPromo) {
    const bool wanted = TAGsManager()->IsPromoOn() && !skipPromo;
    if (!HelpFunctions::IsLoadingScreen() || Prefs().HasKey(keys::kIsLastDialogShown)) return false;
    // Saved before the dialog is created: if the dialog calls MoveToLevel() meanwhile, that call
    // finds the key and goes straight on to load.
    SaveInt(keys::kIsLastDialogShown, 1);
    if (!wanted || FindObject("LastDialog")) return false;

    // With nothing to promote, the dialog moves on by itself while it is being created.
    loadSceneInProgress = false;
    // The flag is down here because MoveToLevel() would refuse the dialog's own call. If no dialog
    // comes of it, the flag goes up again, since the caller then starts the load itself.
    if (!CreateDialog(hintBonusPanelPrefab, "LastDialog")) {
        loadSceneInProgress = true;
        return false;
    }
    AnalyticsManager::LogEvent("OpenLastDialog", AnalyticsManager::ActiveLocationParameters());
    return true;
}

Task AppController::SafeApplicationLoadLevel(int levelNum) {
    ShowActivityIndicator(true);
    co_await Seconds(kLoadDelay);
    VrekUtils::VrekDebugWarning(fmt::format("VREK AppController : SafeApplicationLoadLevel{}", levelNum));

    // A null load skips the wait, so the flag is cleared at once.
    const std::shared_ptr<SceneLoad> load = BeginLoad(levelNum);
    while (load && !load->IsDone()) co_await NextFrame();
    if (load && load->HasFailed()) ShowActivityIndicator(false);
    // Cleared after a failure as well, so that the player can try again.
    loadSceneInProgress = false;
}

// Null when the pack loader has taken the change over.
std::shared_ptr<SceneLoad> AppController::BeginLoad(int levelNum) {
    Scenes& scenes = GetScenes();
    // The order of the cases below matters: the menu is never held up by a script, and a script's
    // load screen comes before packs and direct loading.
    const bool hasPrescript = HasPrescript(levelNum);
    if (levelNum == kMainMenuScene || levelNum == HelpFunctions::GetSceneCountInGame()) {
        return scenes.LoadInBackground(kMainMenuName);
    }
    if (IsFinalScriptDue() || (hasPrescript && GameSettings::showPrescriptBeforeScene)) {
        if (LoadingSceneTransition::Instance && IsLocationScene(levelNum)) {
            LoadingSceneTransition::Instance->PrepareSceneAssets(levelNum);
        }
        // The load screen is opened in place of the target, so the target's number is recorded
        // here.
        LastPlayedLevel(levelNum);
        return scenes.LoadInBackground(kLoadScreenName);
    }
    if (LoadingSceneTransition::LoadFromPacks(levelNum)) return nullptr;
    if (levelNum == LastPlayedGameLevel())
        return scenes.LoadInBackground(GetLevelNameByIndex(LocationOfScene(levelNum)));
    return scenes.LoadInBackground(levelNum);
}

// A script comes either from the location's "script" attribute or from the level file. The second
// way is open only for the scene of the current route point: at step "s4" it looks for
// "pre_script_s4".
bool AppController::HasPrescript(int levelNum) {
    const int position = LocationOfScene(levelNum);
    const std::string name = GetLevelNameByIndex(position);
    // LocationAt() is dereferenced below without a check, which relies on a position with a name
    // having an element.
    if (name.empty()) return false;
    if (const auto script = LocationAt(position)->Attribute("script")) {
        VrekUtils::VrekDebugOut(*script);
        return true;
    }
    const Route* point = CurrentRoutePoint();
    if (!point || levelNum != SceneNumberOf(point->location)) return false;
    const auto file = LoadXmlSilently(LevelFilePath(name));
    const XmlElement* scene = file ? file->First("scene") : nullptr;
    return scene && scene->Has("pre_script_" + point->step);
}

// Without a route, the story counts as over when the active scene is the last location.
bool AppController::IsFinalScriptDue() {
    const bool storyIsOver = hasRoute ? !IsRouteLive() : ActiveScene().index == LastLocationScene();
    return storyIsOver && !WasFinalScriptShown();
}

// Runs after each scene change. The scene's rules are loaded before the event is raised, so that
// the event meets the new rules; counters are reset before either.
void AppController::OnSceneWasLoaded(const Scene& scene) {
    VrekUtils::VrekDebugOut(fmt::format("VREK AppController : OnSceneWasLoaded {}", scene.index));
    SendStartEvent(scene);
    trickCounter = 0;
    if (!HelpFunctions::IsPreMenu()) {
        // Once true it stays true, and the tag is no longer asked.
        openAllLevels = openAllLevels || TAGsManager()->getTAGsValue(gp::TAGsManager::openAllScenes) == "YES";
        VrekUtils::VrekDebugOut(fmt::format("VREK AppController : openAllLevels = {}", BoolText(openAllLevels)));
    }
    RecordVisit(scene);
    scoreValue = 0;
    scoreMultiplierValue = 1;

    const auto levelFile = LoadXml(LevelFilePath(scene.name));
    const XmlElement* level = levelFile ? levelFile->First("scene") : nullptr;
    if (level && level->Has("name")) LoadSceneRules(scene.name, level->AttributeOr("name"));

    if (!HelpFunctions::IsPreMenu() && RaiseSceneLoad(scene)) {
        // A rule that takes the event replaces the standard logic, the zoom tutorial included.
        HelpFunctions::CancelStandardLogic();
    } else if (scene.index == kFirstLocationScene) {
        ShowZoomTutorialOnce();
    }
}

void AppController::SendStartEvent(const Scene& scene) {
    // Asked once, so that the event's name and its level name agree. A live route adds the step:
    // scene "Park" at step "7" is sent as "Park #7".
    const bool live = IsRouteLive();
    AnalyticsManager::LogEvent(live ? "EventLevelStart" : "EventLevelStartAfterRouteEnded",
                               {{"LevelName", live ? scene.name + " #" + CurrentStep() : scene.name},
                                {"LevelIndex", scene.index},
                                {"PassCount", PassCount(scene.name)}});
}

void AppController::RecordVisit(const Scene& scene) {
    if (HelpFunctions::IsMenu()) {
        const int last = LastPlayedGameLevel();
        // Buttons count from the first location: if that were scene 3, last playing scene 5 would
        // give button 2. After the last location the carousel goes back to the start.
        MoveCarouselTo(last == LastLocationScene() ? 0 : last - kFirstLocationScene);
    } else if (HelpFunctions::IsPlayLevel()) {
        LastPlayedLevel(scene.index);
        LastPlayedGameLevel(scene.index);
        MaxPlayedLevel(scene.index);
        if (GameSettings::showPrescriptBeforeScene) HelpFunctions::SetPrescriptEnd();
    }
}

}  // namespace gp
