// The controller's start, the back key, and the scan for installed games.

#include "core/app_controller.h"

#include <fmt/core.h>

#include "core/analytics_manager.h"
#include "core/audio_manager.h"
#include "core/gui_parameters.h"
#include "core/help_functions.h"
#include "core/progress.h"
#include "core/tags_manager.h"
#include "core/vrek_utils.h"
#include "platform/base/strings.h"
#include "platform/input/input.h"
#include "platform/runtime.h"
#include "platform/services/services.h"
#include "platform/world/scenes.h"
#include "platform/world/schema.h"

namespace gp {
namespace {

constexpr int kDeletePressesToErase = 20;

// Looks the component up on first use and keeps it in the caller's field, which is why `cached` is
// a reference. A lookup that finds nothing leaves the field empty, so the next call tries again.
template <class T>
Ref<T> Sibling(const Component& component, Ref<T>& cached) {
    if (!cached) cached = component.Get<T>();
    return cached;
}

/// Sends an event the first time that a promoted game is seen installed.
void ReportInstalled(const std::string& id) {
    // The key is written only at the end of CheckWhatAppsInstalled(), so the whole first scan sees
    // it missing and files each installed game as preinstalled. Later scans report just the games
    // that are in neither list.
    const bool firstScan = !Prefs().HasKey(keys::kFirstLaunch);
    const bool known =
        Contains(Prefs().GetString(keys::kPreInstalled), id) || Contains(Prefs().GetString(keys::kNewInstalled), id);
    if (!firstScan && known) return;

    // The key is also the event's name.
    const std::string_view kind = firstScan ? keys::kPreInstalled : keys::kNewInstalled;
    VrekUtils::VrekDebugOut(fmt::format("{} game {}", kind, id));
    AnalyticsManager::LogEvent(kind, {{"GameID", id}});
    // The list grows by a separator and an id: from an empty value, the ids a and b leave ";a;b".
    Prefs().SetString(kind, Prefs().GetString(kind) + ";" + id);
}

}  // namespace

REGISTER_COMPONENT(AppController);

void AppController::Describe(Schema<AppController>& schema) {
    schema
        .Enum("subPlatform", &AppController::subPlatform,
              {"GooglePlay", "Amazon", "AmazonUnderground", "SamsungGalaxyApps"})
        .Field("isSkipMap", &AppController::isSkipMap)
        .Field("rateDialogPrefab", &AppController::rateDialogPrefab)
        .Field("dialogPrefab", &AppController::dialogPrefab)
        .Field("popupBubblePrefab", &AppController::popupBubblePrefab)
        .Field("hintBonusPanelPrefab", &AppController::hintBonusPanelPrefab);
}

Ref<TAGsManager> AppController::TAGsManager() {
    return Sibling(*this, tagsManager);
}

Ref<AudioManager> AppController::AudioManager() {
    return Sibling(*this, audioManager);
}

Ref<GUIParameters> AppController::GUIParameters() {
    return Sibling(*this, guiParameters);
}

void AppController::OnCreate() {
    VrekUtils::VrekDebugOut("VREK AppController : Create");
    // A second controller removes its own object and leaves before it can replace Instance, count
    // another session or subscribe to scene loads.
    if (Instance) return Object().Destroy();
    Instance = this;
    isDebugBuild = GetRuntime().IsDebugBuild();
    reviewManager = GetServices().review.get();

    // The game map has to be read first: LastLocationScene(), LoadScreenScene() and the range
    // checks on saved progress all count its locations.
    ReadGameMap();
    hasRoute = LoadRoute();
    SessionCount(SessionCount() + 1);
    PlayedLevelsRateCount(0);
    GetScenes().sceneLoaded.Subscribe(*this, [this](const Scene& scene) { OnSceneWasLoaded(scene); });
    VrekUtils::VrekDebugOut("VREK AppController : Create - end");
}

void AppController::OnStart() {
    VrekUtils::VrekDebugOut("VREK AppController : Start");
    Object().KeepAcrossScenes();
    StartTask(CheckWhatAppsInstalled());

    PushNotifications& push = *GetServices().push;
    if (push.Start({.appId = GameSettings::pushAppId, .onOpened = [] {}, .showWhileFocused = true})) push.ClearShown();
}

void AppController::OnFocusChanged(bool focused) {
    VrekUtils::VrekDebugOut(fmt::format("VREK AppController : OnApplicationFocused = {}", BoolText(focused)));
}

bool WasBackKeyReleased() {
    return GetInput().WentUp(Key::GamepadB) || GetInput().WentUp(Key::Cancel);
}

void AppController::CheckBackButtonPressed() {
    if (WasBackKeyReleased()) {
        VrekUtils::VrekDebugOut("VREK AppController : CheckBackButtonPressed - \"Back\" button pressed");
        HelpFunctions::CloseDialogsIfNeeded();
    }
    // The count is touched only in a frame where the key goes down. Presses add up over the whole
    // run, with no time limit and no reset by other keys; the 20th erases the preferences and
    // counting starts again from 0.
    if (GetInput().WentDown(Key::Delete) && ++deletePlayerPrefsCount == kDeletePressesToErase) {
        deletePlayerPrefsCount = 0;
        Prefs().DeleteAll();
    }
}

Task AppController::CheckWhatAppsInstalled() {
    // The task keeps its own list, which stays valid while it is suspended between frames.
    const std::vector<std::string> promoted = TAGsManager()->PromotedList();
    for (const std::string& id : promoted) {
        if (HelpFunctions::IsAppInstalled(id)) ReportInstalled(id);
        // One id is checked per frame, so a long list does not hold up a single frame.
        co_await NextFrame();
    }
    // Has to stay after the loop. Written earlier, it would make ReportInstalled() treat the
    // remaining ids of a first scan as newly installed.
    Prefs().SetString(keys::kFirstLaunch, "true");
}

}  // namespace gp
