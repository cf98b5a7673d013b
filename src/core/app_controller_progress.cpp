// Saved progress. The file may be from another edition, or edited: what is read is brought into range.

#include <algorithm>

#include "core/app_controller.h"
#include "core/progress.h"

namespace gp {
namespace {

/// The first location when the stored number is not that of a scene from there to `highest`.
int StoredScene(std::string_view key, int highest) {
    const int stored = Prefs().GetInt(key);
    // A number that is too high falls back to the first location, not to `highest`.
    // MaxPlayedLevel() differs: it clamps to the nearer end.
    return stored >= kFirstLocationScene && stored <= highest ? stored : kFirstLocationScene;
}

float CachedVolume(float& cache, std::string_view key, float fallback) {
    // A negative cache means "not read yet". Clamping also guarantees that the value is not
    // negative after the first read, so the preferences are read once; a stored 1.7 becomes 1 and
    // a stored -3 becomes 0.
    if (cache < 0) cache = Clamp(Prefs().GetFloat(key, fallback), 0, 1);
    return cache;
}

void SaveVolume(float& cache, std::string_view key, float value) {
    // The value is stored as given, so callers should pass 0 to 1. A negative one would count as
    // "not read yet" and send the next getter back to the preferences.
    cache = value;
    Prefs().SetFloat(key, value);
    Prefs().Save();
}

}  // namespace

int AppController::LastPlayedLevel() {
    // The limit is the load screen's scene, one past the last location, so that scene is accepted
    // here. LastPlayedGameLevel() stops at the last location.
    if (lastPlayedLevel < kFirstLocationScene) lastPlayedLevel = StoredScene(keys::kLastPlayedLevel, LoadScreenScene());
    return lastPlayedLevel;
}

void AppController::LastPlayedLevel(int value) {
    // This also protects the cache, because the getter takes a number below the first location for
    // "not read yet".
    if (value < kFirstLocationScene) return;
    lastPlayedLevel = value;
    SaveInt(keys::kLastPlayedLevel, value);
}

int AppController::LastPlayedGameLevel() {
    if (lastPlayedGameLevel <= 0) lastPlayedGameLevel = StoredScene(keys::kLastPlayedGameLevel, LastLocationScene());
    return lastPlayedGameLevel;
}

void AppController::LastPlayedGameLevel(int value) {
    lastPlayedGameLevel = value;
    SaveInt(keys::kLastPlayedGameLevel, value);
}

int AppController::MaxPlayedLevel() {
    if (maxPlayedLevel <= 0) {
        // Needs the game map, which sets the upper limit. An excessive number becomes the load
        // screen's scene; being above LastLocationScene(), it makes GetNextLocation() choose a
        // location to replay.
        maxPlayedLevel = std::clamp(Prefs().GetInt(keys::kMaxPlayedLevel), kFirstLocationScene, LoadScreenScene());
    }
    return maxPlayedLevel;
}

void AppController::MaxPlayedLevel(int value) {
    // Compares through the getter so that the saved value is loaded first. Against the bare field,
    // still 0 at the start of a run, a lower level could overwrite a higher saved one.
    if (value <= MaxPlayedLevel()) return;
    maxPlayedLevel = value;
    SaveInt(keys::kMaxPlayedLevel, value);
}

float AppController::SoundVolume() {
    return CachedVolume(soundVolume, keys::kSoundVolume, GameSettings::startSoundVolume);
}

void AppController::SoundVolume(float value) {
    SaveVolume(soundVolume, keys::kSoundVolume, value);
}

float AppController::MusicVolume() {
    return CachedVolume(musicVolume, keys::kMusicVolume, GameSettings::startMusicVolume);
}

void AppController::MusicVolume(float value) {
    SaveVolume(musicVolume, keys::kMusicVolume, value);
}

// This count and those below have no cached copy: each getter asks StoredCount() again, so
// ResetProgress() has nothing to clear for them.
int AppController::SessionCount() const {
    return StoredCount(keys::kSessionsCount);
}

void AppController::SessionCount(int value) {
    SaveInt(keys::kSessionsCount, value);
}

int AppController::PlayedLevelsRateCount() const {
    return StoredCount(keys::kPlayedLevelsRateCount);
}

void AppController::PlayedLevelsRateCount(int value) {
    SaveInt(keys::kPlayedLevelsRateCount, value);
}

int AppController::PlayerRatedGame() const {
    return StoredCount(keys::kPlayerRatedGame);
}

void AppController::PlayerRatedGame(int value) {
    SaveInt(keys::kPlayerRatedGame, value);
}

int AppController::AchivMaxStarsLevels() const {
    return StoredCount(keys::kAchivMaxStarsLevels);
}

void AppController::AchivMaxStarsLevels(int value) {
    SaveInt(keys::kAchivMaxStarsLevels, value);
}

int AppController::AchivLevelsWithoutHint() const {
    return StoredCount(keys::kAchivLevelsWithoutHint);
}

void AppController::AchivLevelsWithoutHint(int value) {
    SaveInt(keys::kAchivLevelsWithoutHint, value);
}

int AppController::AchivLevelsWithoutBlackScreen() const {
    return StoredCount(keys::kAchivLevelsWithoutBlackScreen);
}

void AppController::AchivLevelsWithoutBlackScreen(int value) {
    SaveInt(keys::kAchivLevelsWithoutBlackScreen, value);
}

void AppController::ResetProgress() {
    // Set directly because the setter only raises the value. 0 means "not read yet", so the next
    // getter call goes back to the preferences.
    maxPlayedLevel = 0;
    // These two go through their setters, which update the cache and save the first location at
    // once.
    LastPlayedLevel(kFirstLocationScene);
    LastPlayedGameLevel(kFirstLocationScene);
    firstOpenMenu = true;
    // An index of -1 and an empty step are the starting values, which mark the route position as
    // not read yet.
    currentStepIndex = -1;
    currentStep.clear();
}

}  // namespace gp
