/*
 * Decides whether a location's row is locked or shown, and carries out the move to that location
 * for itself and its slots. Rows with a picture refresh their lock on every enabling; rows without
 * one decide at the start whether to stay active. Both the row's own button and the slots' taps
 * end in Enter, which reports or marks the visit before moving.
 */
#include "screens/stand_row_manager.h"

#include "core/app_controller.h"
#include "core/audio_manager.h"
#include "core/help_functions.h"
#include "core/progress.h"
#include "platform/ui/button.h"
#include "platform/world/schema.h"
#include "screens/replay_event.h"

namespace gp {

REGISTER_COMPONENT(StandRowManager);

void StandRowManager::Describe(Schema<StandRowManager>& schema) {
    schema.Field("buttons", &StandRowManager::buttons)
        .Field("levelImage", &StandRowManager::levelImage)
        .Field("levelImageLock", &StandRowManager::levelImageLock)
        .Field("split", &StandRowManager::split)
        .Field("levelName", &StandRowManager::levelName)
        .Field("levelIndex", &StandRowManager::levelIndex)
        .Handler("LoadLevel", &StandRowManager::LoadLevel);
}

int StandRowManager::SceneNumber() const {
    return App().SceneNumberOf(levelName);
}

bool StandRowManager::IsOpen() const {
    // Without a route the furthest level counts as open: with a highest played level of 5, scene 5
    // is open and 6 is locked.
    return App().hasRoute ? App().IsLocationOpened(levelName) : SceneNumber() <= App().MaxPlayedLevel();
}

// On every opening, since the progress may have been erased meanwhile.
void StandRowManager::OnEnable() {
    if (levelImage) ShowLock();
}

void StandRowManager::OnStart() {
    if (levelImage) return;
    SetActive(split, false);
    // A row that does not belong switches off its whole object, slots included.
    Object().SetActive(BelongsOnEndScreen());
}

void StandRowManager::ShowLock() const {
    const bool open = IsOpen();
    if (const Ref<Button> button = levelImage->Get<Button>()) button->interactable = open;
    SetActive(levelImageLock, !open);
}

bool StandRowManager::BelongsOnEndScreen() const {
    AppController& app = App();
    if (levelName != HelpFunctions::GetSceneName(-1) || !app.HaveAchievements(levelName)) return false;
    // Stricter than IsOpen when there is no route: with a highest played level of 5, scene 4
    // qualifies but 5 does not.
    return app.hasRoute ? app.IsLocationOpened(levelName) : SceneNumber() < app.MaxPlayedLevel();
}

void StandRowManager::LoadLevel() {
    Audio().PlayMenuButton();
    Enter(levelIndex);
    Prefs().Save();
}

void StandRowManager::Enter(int reportedIndex) const {
    // The first entry is only marked; analytics hear of the location from the second entry on,
    // with the stand it was started from.
    if (IsLocationEntered(levelName)) {
        SendReplayEvent(levelName, reportedIndex, HelpFunctions::IsMenu() ? "Map Stand" : "WinScreen Stand");
    } else {
        MarkLocationEntered(levelName);
    }
    App().MoveToLevel(SceneNumber(), levelName, false);
}

}  // namespace gp
