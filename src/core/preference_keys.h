#pragma once

#include <string>
#include <string_view>

/// The keys of the preferences store. A mark is tested only for presence. Besides these, a stored rule flag and the
/// particle mark of a stand slot use their own name as the key.
namespace gp::keys {

// Progress and story.
inline constexpr std::string_view kLastPlayedLevel = "LastPlayedLevel";
inline constexpr std::string_view kLastPlayedGameLevel = "LastPlayedGameLevel";
inline constexpr std::string_view kMaxPlayedLevel = "MaxPlayedLevel";
inline constexpr std::string_view kRouteStep = "routeStep";
inline constexpr std::string_view kRouteStepIndex = "routeStepIndex";
inline constexpr std::string_view kPassedLevelsCount = "PassedLevelsCount";
/// See WasFinalScriptShown().
inline constexpr std::string_view kFinalScriptShown = "finalScriptShown";
inline constexpr std::string_view kIsLastDialogShown = "isLastDialogShown";
/// Not 0: the next level is a timed challenge.
inline constexpr std::string_view kTimer = "timer";
inline constexpr std::string_view kStarsCount = "starsCount";
inline constexpr std::string_view kStartStarsCount = "startStarsCount";

// Settings and counters.
inline constexpr std::string_view kSoundVolume = "SoundVolume";
inline constexpr std::string_view kMusicVolume = "MusicVolume";
inline constexpr std::string_view kSessionsCount = "SessionsCount";
inline constexpr std::string_view kPlayedLevelsRateCount = "PlayedLevelsRateCount";
inline constexpr std::string_view kPlayerRatedGame = "PlayerRatedGame";
inline constexpr std::string_view kAchivMaxStarsLevels = "AchivMaxStarsLevels";
inline constexpr std::string_view kAchivLevelsWithoutHint = "AchivLevelsWithoutHint";
inline constexpr std::string_view kAchivLevelsWithoutBlackScreen = "AchivLevelsWithoutBlackScreen";
inline constexpr std::string_view kChoosenLanguage = "choosenLanguage";
inline constexpr std::string_view kCurrentLanguageIndex = "CurrentLanguageIndex";
inline constexpr std::string_view kBackgroundSourceClip = "BackgroundSourceClip";
inline constexpr std::string_view kSessionsFromLastPromo = "SessionsFromLastPromo";
inline constexpr std::string_view kPreInstalled = "PreInstalled";
inline constexpr std::string_view kNewInstalled = "NewInstalled";
inline constexpr std::string_view kTestDevicesID = "testDevicesID";

// One-time marks.
/// The first location has been loaded with its zoom tutorial.
inline constexpr std::string_view kZoomInfoWasShown = "ZoomInfoWasShown";
/// The zoom tutorial has been set up.
inline constexpr std::string_view kZoomInfoPanelWasShown = "zoomInfoPanelWasShown";
inline constexpr std::string_view kHintInfoPanelShown = "HintInfoPanelShown";
inline constexpr std::string_view kEndscreenInfoPanelShown = "endscreenInfoPanelShown";
inline constexpr std::string_view kShowRepositoryTutorial = "showRepositoryTutorial";
inline constexpr std::string_view kFirstLaunchLoadscreen = "FirstLaunchLoadscreen";
inline constexpr std::string_view kFirstTutorial = "FirstTutorial";
/// The scan for installed games has run to its end once.
inline constexpr std::string_view kFirstLaunch = "FirstLaunch";

// These build a string, so a per-frame reader keeps its key.
/// "true" or "false".
std::string ShowOnMap(std::string_view mapObject);
/// The mark of a location that has been entered; see IsLocationEntered().
std::string PayForLocation(std::string_view location);
/// How often the location has been finished.
std::string FindGame(std::string_view location);
std::string LocationUnlocked(std::string_view location);
std::string MapInfoPanelShown(std::string_view sceneName);
std::string ShowOnMapPrescript(std::string_view step);
/// The version of a promoted game's cached pictures.
std::string PictureVersion(std::string_view packageName);
std::string FindInTime(int sceneNumber);
std::string Stars(int sceneNumber);
std::string MaxPlayedItemsCount(int sceneNumber);
std::string PlayedItemsCount(int sceneNumber);
std::string PlayedItems(int sceneNumber);

}  // namespace gp::keys
