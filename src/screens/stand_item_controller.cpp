/*
 * Shows whether the player has earned one award of a location and lets a tap replay that location.
 * Each time the slot is enabled, a task waits a frame, asks the row above for the lock state and
 * the scene number, and then switches the effect and two pictures to match. Taps pass one common
 * check before the row's Enter makes the move. The row is looked up once on creation, and both
 * paths depend on it. Saved preferences remember which slots have already played their effect.
 */
#include "screens/stand_item_controller.h"

#include "core/app_controller.h"
#include "core/audio_manager.h"
#include "core/help_functions.h"
#include "core/progress.h"
#include "platform/ui/button.h"
#include "platform/world/schema.h"
#include "screens/stand_row_manager.h"

namespace gp {

REGISTER_COMPONENT(StandItemController);

void StandItemController::Describe(Schema<StandItemController>& schema) {
    // The names stand in the same order as the enumerators of StandItemType.
    schema.Enum("currentType", &StandItemController::currentType, {"FirstPass", "SecondPass", "ThreeStars", "Timer"})
        .Field("CompletedItemSprite", &StandItemController::CompletedItemSprite)
        .Field("CompletedFirstPassSprite", &StandItemController::CompletedFirstPassSprite)
        .Field("CompletedSecondPassSprite", &StandItemController::CompletedSecondPassSprite)
        .Field("CompletedStarsSprite", &StandItemController::CompletedStarsSprite)
        .Field("CompletedClockSprite", &StandItemController::CompletedClockSprite)
        .Field("FirstPass", &StandItemController::FirstPass)
        .Field("SecondPass", &StandItemController::SecondPass)
        .Field("StarsImage", &StandItemController::StarsImage)
        .Field("ClockImage", &StandItemController::ClockImage)
        .Field("LockImage", &StandItemController::LockImage)
        .Field("Particle", &StandItemController::Particle)
        .Field("time", &StandItemController::time)
        .Handler("LoadLevel", &StandItemController::LoadLevel)
        .Handler("LoadLevelWithTimer", &StandItemController::LoadLevelWithTimer);
}

void StandItemController::OnCreate() {
    row = Object().GetInParents<StandRowManager>();
    ownPicture = {Object(), CompletedItemSprite};
    // Chosen once from currentType; changing the type afterwards would alter IsReached but not
    // this picture.
    subPicture = SubPicture();
}

void StandItemController::OnEnable() {
    // Refresh and IsReached use the row without checking it, so a slot outside a row must not
    // start the task.
    if (row) StartTask(Refresh());
}

SwappedPicture StandItemController::SubPicture() const {
    switch (currentType) {
        case StandItemType::FirstPass: return {FirstPass, CompletedFirstPassSprite};
        case StandItemType::SecondPass: return {SecondPass, CompletedSecondPassSprite};
        case StandItemType::ThreeStars: return {StarsImage, CompletedStarsSprite};
        case StandItemType::Timer: return {ClockImage, CompletedClockSprite};
    }
    return {};
}

Task StandItemController::Refresh() {
    // The end screen opens before the level's results are stored.
    co_await NextFrame();
    // Only a slot with a lock picture has its button enabled or disabled here.
    if (LockImage) {
        const bool open = row->IsOpen();
        if (const Ref<Button> button = Get<Button>()) button->interactable = open;
        LockImage->SetActive(!open);
    }
    // An effect left on from the last opening would play again.
    SetActive(Particle, false);
    const bool reached = IsReached();
    // Comes after the effect was switched off, which would otherwise hide it again at once.
    if (reached) TryShowParticles();
    ownPicture.Show(reached);
    subPicture.Show(reached);
}

bool StandItemController::IsReached() const {
    const int scene = row->SceneNumber();
    // A pass count of 1 reaches FirstPass only; a count of 2 reaches both pass awards.
    switch (currentType) {
        case StandItemType::FirstPass: return PassCount(row->levelName) >= 1;
        case StandItemType::SecondPass: return PassCount(row->levelName) >= 2;
        case StandItemType::ThreeStars: return HelpFunctions::GetStarsForLevel(scene) == kMostStars;
        case StandItemType::Timer: return WasFoundInTime(scene);
    }
    return false;
}

void StandItemController::TryShowParticles() {
    // The object's name is the key: once it is stored, later openings return here and the effect
    // stays off.
    if (!Particle || Prefs().HasKey(Object().Name())) return;
    Particle->SetActive(true);
    Prefs().SetInt(Object().Name(), 1);
}

bool StandItemController::AcceptTap() const {
    // The click sounds even for a tap that is then refused because there is no row or a scene is
    // already loading.
    Audio().PlayMenuButton();
    return row && !App().loadSceneInProgress;
}

void StandItemController::LoadLevel() {
    // Reports the scene number, whereas the row's own LoadLevel reports its levelIndex.
    if (AcceptTap()) row->Enter(row->SceneNumber());
}

void StandItemController::LoadLevelWithTimer() {
    if (!AcceptTap()) return;
    // Stored before Enter starts the move. A time of 90 is stored as 90; 0 takes the limit from
    // GetTimeoutForLevel.
    Prefs().SetInt(keys::kTimer, time != 0 ? time : App().GetTimeoutForLevel(row->levelName));
    row->Enter(row->SceneNumber());
    Prefs().Save();
}

}  // namespace gp
