#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/bubble_arrow_position.h"
#include "core/game_settings.h"
#include "core/level_parameters.h"
#include "core/route.h"
#include "core/scene_numbers.h"
#include "platform/audio/audio_device.h"
#include "platform/resources/xml.h"
#include "platform/world/component.h"
#include "platform/world/template.h"

namespace gp {

class AppReview;
class AudioManager;
class GUIParameters;
class SceneLoad;
class TAGsManager;
struct Scene;

/// The controller: made with the first scene and kept for the whole run. Each group of operations below has a source
/// file of its own.
class AppController : public Component {
public:
    static inline Ref<AppController> Instance;
    /// False until the controller has been created.
    static inline bool isDebugBuild = false;

    static void Describe(Schema<AppController>& schema);

    Ref<gp::TAGsManager> TAGsManager();
    Ref<gp::AudioManager> AudioManager();
    Ref<gp::GUIParameters> GUIParameters();

    int ScoreValue() const { return scoreValue; }
    void ScoreValue(int value) { scoreValue = value < 0 ? 0 : value; }
    int ScoreMultiplierValue() const { return scoreMultiplierValue; }
    void ScoreMultiplierValue(int value) { scoreMultiplierValue = value; }

    // Scene changes.

    /// Asks for a change to scene `levelNum`; with a route, a `levelName` that is not empty decides instead. Does
    /// nothing while another change runs. `skipPromo` keeps the end-of-story promotion from opening.
    void MoveToLevel(int levelNum, std::string_view levelName, bool skipPromo);
    /// Gives up a scene change, and with it every other task of the controller.
    void BreakLoadingLevel();
    Clip GetMenuBackgroundMusic() const;
    /// The menu music for a scene without music of its own.
    Clip GetMusicForLevel(int levelNum);

    // The catalogue of locations.

    int LocationCount() const { return static_cast<int>(locations.size()); }
    int LastLocationScene() const { return SceneOfLocation(LocationCount()); }
    int LoadScreenScene() const { return LastLocationScene() + 1; }
    bool IsLocationScene(int scene) const { return scene >= kFirstLocationScene && scene <= LastLocationScene(); }
    /// The game map's `location` element at a position from 1; null when there is none.
    const XmlElement* LocationAt(int index) const;
    /// For a name without a record: logs an error and answers a record of -1 values.
    const LevelParameters& GetLevelParameters(std::string_view name) const;
    /// The position from 1; the last position for an unknown name.
    int GetIndexByLevelName(std::string_view name) const;
    int SceneNumberOf(std::string_view name) const { return SceneOfLocation(GetIndexByLevelName(name)); }
    /// Empty outside 1 to LocationCount().
    std::string GetLevelNameByIndex(int index) const;
    std::string GetLocationType(std::string_view name) const;
    std::string GetFolderNameForLevel(std::string_view name) const;
    /// False for a bridge.
    bool ShowEndscreen(std::string_view name) const;
    /// Of the active scene's location, whatever the name; 0 when it has none.
    int GetPassForLevel(std::string_view name) const;
    /// 0: shows the map; 1: skips it; 2: the level file does not say.
    int GetSkipMapForLevel(std::string_view name) const;
    /// For the active scene. Reads its level file.
    bool IsSkipMap() const;

    // The stand, and what to replay once the story is over. These read files.

    /// How many of the location's stand slots count as earned.
    int GetStandItemCountForLevel(std::string_view name, int sceneNumber) const;
    bool HaveAchievements(std::string_view name) const;
    int GetAchievementsCount(std::string_view name) const;
    /// Seconds; 0 without a timed reward.
    int GetTimeoutForLevel(std::string_view name) const;
    /// The scene number behind the menu's play button.
    int GetNextLocation();
    /// Each answers a name, or "" when no location of its kind has anything left to earn.
    std::string GetLocationWithLessPassesAndStandItems() const;
    std::string GetLocationDiffWithLessPassesAndStandItems() const;
    std::string GetLocationPuzzleWithLessStandItems() const;
    std::string GetLocationPairsWithLessStandItems() const;
    /// Not the active one, unless there is no other.
    std::string GetRandomLocation() const;

    // The story route.

    /// A step, kRouteEnded, or "" without a route.
    const std::string& CurrentStep();
    /// Jumps to a step, or to the end.
    void CurrentStep(std::string_view value);
    /// From 0; the route's length once it has ended.
    int CurrentStepIndex();
    void CurrentStepIndex(int value);
    /// Advances one step; false when the route has ended or there is none.
    bool SetCurrentStep();
    /// There is a route, and it has not ended.
    bool IsRouteLive();
    /// Null unless the route is live.
    const Route* CurrentRoutePoint();
    const Route* GetRouteByStep(std::string_view step) const;
    /// -1 when there is no such step.
    int GetRouteIndexByStep(std::string_view step) const;
    const Route* GetFirstRouteByLocation(std::string_view location) const;
    /// The route has reached the location, or does not lead there at all.
    bool IsLocationOpened(std::string_view location);
    /// The route is live and the active scene is its current location.
    bool CheckOnRoute();
    /// The current step's location. After the story: "" until the last dialog was offered, then one to replay.
    std::string GetLocationOnRoute();
    /// The first location from the current position + `shift` on that is no bridge and has not been entered, or "".
    std::string GetNextNotBridgeLocation(int shift);
    /// Marks the current step's location as entered, unless it is a bridge. True when the mark is new; leaves saving
    /// to the caller.
    bool MarkRouteLocationEntered();

    // Saved progress; every write is saved at once. Levels are scene numbers.

    int LastPlayedLevel();
    /// Ignores the start screen and the menu.
    void LastPlayedLevel(int value);
    int LastPlayedGameLevel();
    void LastPlayedGameLevel(int value);
    int MaxPlayedLevel();
    /// Only ever raises it.
    void MaxPlayedLevel(int value);
    float SoundVolume();
    void SoundVolume(float value);
    float MusicVolume();
    void MusicVolume(float value);
    int SessionCount() const;
    void SessionCount(int value);
    int PlayedLevelsRateCount() const;
    void PlayedLevelsRateCount(int value);
    int PlayerRatedGame() const;
    void PlayerRatedGame(int value);
    int AchivMaxStarsLevels() const;
    void AchivMaxStarsLevels(int value);
    int AchivLevelsWithoutHint() const;
    void AchivLevelsWithoutHint(int value);
    int AchivLevelsWithoutBlackScreen() const;
    void AchivLevelsWithoutBlackScreen(int value);
    /// Call it after erasing the preferences.
    void ResetProgress();

    // Dialogs. Texts are localization keys.

    void DisplayDialog(const std::string& title, const std::string& info);
    /// `hideTimeInSecond` 0: stays until it is closed. `scale` -1: the template's size.
    Ref<SceneObject> CreatePopupBubble(const Ref<SceneObject>& targetObject, const std::string& popupText,
                                       const std::string& bubbleName, float hideTimeInSecond,
                                       BubbleArrowPosition position, float scale, bool setParentToCanvas);
    /// Asks for a rating when the active level is one of those chosen for it.
    void CheckRateDialog();

    /// How far the pointer has travelled since the last press, and where that press was.
    float summaryTouchMoving = 0;
    Vec2 mouseDownPosition{0};
    /// Panel presses in this visit of the menu; enough of them open all levels.
    int trickCounter = 0;
    GameSettings::AndroidSubPlatform subPlatform = GameSettings::AndroidSubPlatform::GooglePlay;
    /// By location name, in the order of the game map.
    std::vector<std::pair<std::string, LevelParameters>> LevelsData;
    std::vector<Route> route;
    bool hasRoute = false;
    /// What CheckOnRoute() last found while the route was live.
    bool checkOnRoute = false;
    bool openAllLevels = false;
    /// The testers' switches.
    bool isTestDialogMode = false;
    bool showAllItemsMode = false;
    bool firstOpenMenu = true;
    /// The next visit of the menu opens the menu panel.
    bool showMenu = false;
    bool loadSceneInProgress = false;
    XmlDocument xmlGamemap;
    /// The scene number of the latest change request.
    int levelToLoad = 0;
    int scoreValue = 0;
    int scoreMultiplierValue = 1;

private:
    void OnCreate() override;
    void OnStart() override;
    void Update() override { CheckBackButtonPressed(); }
    void OnFocusChanged(bool focused) override;
    void CheckBackButtonPressed();
    Task CheckWhatAppsInstalled();

    void ChangeMusicFor(int levelNum);
    bool OfferLastDialog(bool skipPromo);
    Task SafeApplicationLoadLevel(int levelNum);
    std::shared_ptr<SceneLoad> BeginLoad(int levelNum);
    bool HasPrescript(int levelNum);
    bool IsFinalScriptDue();
    void OnSceneWasLoaded(const Scene& scene);
    void SendStartEvent(const Scene& scene);
    void RecordVisit(const Scene& scene);

    // The calls up into the rules engine, the HUD and the menu.
    static void ShowActivityIndicator(bool shown);
    static void MoveCarouselTo(int buttonIndex);
    static void LoadSceneRules(const std::string& sceneName, const std::string& folder);
    /// True when a rule takes over the start of the level.
    static bool RaiseSceneLoad(const Scene& scene);

    void ReadGameMap();
    void SetSkipMap();
    void FillLevelsData();
    const LevelParameters* FindLevel(std::string_view name) const;
    std::string GetReplayLocation() const;

    bool LoadRoute();
    int RouteLength() const { return static_cast<int>(route.size()); }
    void LoadCurrentStep();
    int StoredStepIndex() const;
    /// The route's length for kRouteEnded; -1 for an unknown step.
    int PositionOfStep(std::string_view step) const;
    /// Both leave saving to the caller; entering also applies the step's map flags.
    void StoreStep(int index);
    void EnterStep(int index);
    bool AwaitsEntry(std::string_view location) const;

    static Ref<SceneObject> CreateDialog(const Template& prefab, std::string name);
    void OpenRateDialog();
    Task ShowInAppReview();

    bool isSkipMap = true;
    Template rateDialogPrefab;
    Template dialogPrefab;
    Template popupBubblePrefab;
    Template hintBonusPanelPrefab;

    Ref<gp::TAGsManager> tagsManager;
    Ref<gp::AudioManager> audioManager;
    Ref<gp::GUIParameters> guiParameters;
    AppReview* reviewManager = nullptr;
    /// Into `xmlGamemap`.
    std::vector<const XmlElement*> locations;
    int deletePlayerPrefsCount = 0;

    // Caches of saved values; each starts with a value that stands for "not read yet".
    int lastPlayedLevel = 1;
    int lastPlayedGameLevel = 0;
    int maxPlayedLevel = 0;
    int currentStepIndex = -1;
    std::string currentStep;
    float musicVolume = -1;
    float soundVolume = -1;
};

/// The back key, Escape or a gamepad's B, was let go in this frame.
bool WasBackKeyReleased();

/// The controller, for code that cannot run without one.
inline AppController& App() {
    return *AppController::Instance;
}

}  // namespace gp
