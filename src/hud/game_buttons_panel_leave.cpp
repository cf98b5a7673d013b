// The ways out of a level.

#include "core/analytics_manager.h"
#include "core/app_controller.h"
#include "core/audio_manager.h"
#include "core/progress.h"
#include "core/scene_numbers.h"
#include "core/vrek_utils.h"
#include "hud/game_buttons_panel.h"
#include "platform/preferences/preferences.h"
#include "platform/world/scenes.h"

namespace gp {

// Sets showMenu before the move, unlike the other ways to the main menu scene in this file.
void GameButtonsPanel::OpenMainMenu() {
    App().showMenu = true;
    Audio().PlayMenuButton();
    App().MoveToLevel(kMainMenuScene, "", false);
}

void GameButtonsPanel::Replay() {
    Audio().PlayMenuButton();
    VrekUtils::VrekDebugOut("GameButtonsPanel : Replay");
    // While a scene is loading, a further press makes its sound but neither logs an event nor
    // starts a second load.
    if (App().loadSceneInProgress) return;

    // Unlike the other events of a level, this one carries the scene's own number.
    const Scene& scene = ActiveScene();
    AnalyticsManager::LogEvent("ReplayLevel",
                               {{"LevelName", scene.name}, {"LevelIndex", scene.index}, {"From", "WinScreen Replay"}});
    App().MoveToLevel(scene.index, "", false);
}

void GameButtonsPanel::MenuButtonClickAfterLevelEnd() {
    Audio().PlayMenuButton();
    VrekUtils::VrekDebugOut("GameButtonsPanel : MenuButtonClickAfterLevelEnd");
    AnalyticsManager::LogEvent("LoadMenuAfterEndLevel");
    App().MoveToLevel(kMainMenuScene, "", false);
}

void GameButtonsPanel::Next() {
    AppController& app = App();
    Audio().PlayMenuButton();
    VrekUtils::VrekDebugOut("GameButtonsPanel : Next");
    if (app.loadSceneInProgress) return;

    // The map scene comes between two levels unless the map is skipped or the route has ended. In
    // those cases the following scene is loaded directly, provided AnnounceNextLevel agrees.
    if (!app.IsSkipMap() && app.CurrentStep() != kRouteEnded) {
        AnalyticsManager::LogEvent("LoadMenu");
        app.MoveToLevel(kMainMenuScene, "", false);
    } else if (AnnounceNextLevel()) {
        app.MoveToLevel(ActiveScene().index + 1, app.GetLocationOnRoute(), false);
    }
}

// Logs the move and marks the next location as entered if it was not yet. With no next location,
// or one already entered, there is nothing to mark and the answer is true.
bool GameButtonsPanel::AnnounceNextLevel() {
    const std::string next = App().GetNextNotBridgeLocation(0);
    if (next.empty() || IsLocationEntered(next)) {
        AnalyticsManager::LogEvent("LoadNextLevel");
        return true;
    }
    // One location at most is marked from this panel. If a later press finds yet another that is
    // not entered, Next stays in the level.
    if (payForLocation) return false;

    const Route* point = App().CurrentRoutePoint();
    // Without a route point, or with one that shows no end screen, the move goes ahead unmarked
    // and unlogged.
    if (point && App().ShowEndscreen(point->location)) {
        AnalyticsManager::LogEvent("LoadNextLevel");
        MarkLocationEntered(next);
        // Saved at once, before Next leaves the scene.
        Prefs().Save();
        payForLocation = true;
    }
    return true;
}

}  // namespace gp
