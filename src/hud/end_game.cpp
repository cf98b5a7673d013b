/*
 * Ends a level once its items are found, then opens the end screen or leaves a bridge location
 * directly. Update() polls the game modes and schedules DialogTrue() after a delay; other code may
 * call DialogTrue() itself. Two flags keep this to one ending: `stop` limits the scheduling and
 * `levelEnded` the ending.
 */
#include "hud/end_game.h"

#include "core/app_controller.h"
#include "core/help_functions.h"
#include "core/scene_numbers.h"
#include "core/vrek_utils.h"
#include "hud/end_screen_controller.h"
#include "hud/game_buttons_panel.h"
#include "hud/gui_panel_resizer.h"
#include "platform/preferences/preferences.h"
#include "platform/world/scenes.h"
#include "platform/world/schema.h"
#include "rules/game_logic_difference.h"
#include "rules/game_logic_find_pair.h"
#include "rules/game_logic_puzzle.h"
#include "rules/game_play_manager.h"
#include "scene/text_panel_worker.h"

namespace gp {
namespace {

constexpr float kEndDelay = 3;
constexpr int kBridgeStars = 3;

// A mode that is not in the scene has no Instance and is passed over; with none of the three the
// answer is false. GameLogicPuzzle is not asked, so this watch does not end a puzzle.
bool IsAllFound() {
    return (GameLogicFind::Instance && GameLogicFind::Instance->isNullItems) ||
           (GameLogicFindPair::Instance && GameLogicFindPair::Instance->isNullItems) ||
           (GameLogicDifference::Instance && GameLogicDifference::Instance->selectedItemsCount == 0);
}

// A missing mode or bar earns nothing, as there is no counter to prove that the help went unused.
void CountAchievements(AppController& app) {
    const Ref<GameLogicFind> mode = GameLogicFind::Present();
    if (mode && mode->countBlackScreen == 0) app.AchivLevelsWithoutBlackScreen(app.AchivLevelsWithoutBlackScreen() + 1);
    const Ref<GameButtonsPanel> bar = GameButtonsPanel::Instance;
    if (bar && bar->countHint == 0) app.AchivLevelsWithoutHint(app.AchivLevelsWithoutHint() + 1);
}

/// The end screen has a title of its own. On a tall screen the bar stands higher than the prompt that covers its
/// middle, so a message left there would show around the prompt.
void ClearBarMessage() {
    if (const Ref<TextPanelWorker> panel = GUIPanelResizer::PresentTaskPanel()) panel->DisplayText(true, "");
}

void LeaveBridge(AppController& app) {
    const int scene = ActiveScene().index;
    HelpFunctions::SetStarsForLevel(scene, kBridgeStars);
    // Without an end screen, EndScreenController::OnCreate() does not run, so the progress it
    // would record is recorded here.
    app.MaxPlayedLevel(app.LastPlayedLevel() + 1);

    const bool skipsMap = app.IsSkipMap();
    // Read before SetCurrentStep() so that the choices below rest on the state in which the level
    // ended.
    const bool onRoute = app.CheckOnRoute();
    // SetCurrentStep() is called only on the route, and its false result takes precedence over
    // skipping the map.
    if (onRoute && !app.SetCurrentStep()) {
        app.MoveToLevel(app.LoadScreenScene(), "", false);
    } else if (skipsMap) {
        // Preferences are saved only if the mark was made, and before the move to the next scene.
        if (onRoute && app.MarkRouteLocationEntered()) Prefs().Save();
        app.MoveToLevel(scene + 1, app.GetLocationOnRoute(), false);
    } else {
        app.MoveToLevel(kMainMenuScene, "", false);
    }
}

}  // namespace

REGISTER_COMPONENT(EndGame);

void EndGame::Describe(Schema<EndGame>& schema) {
    schema.Field("dialog", &EndGame::dialog).Field("readyToShowEndscreen", &EndGame::readyToShowEndscreen);
}

Ref<EndGame> EndGame::Present() {
    return FindComponent<EndGame>("GameController");
}

void EndGame::Update() {
    if (stop || !readyToShowEndscreen || !IsAllFound()) return;
    // The items stay found during the delay, so without this flag every further frame would
    // schedule another ending.
    stop = true;
    DialogTrueAfter(kEndDelay);
}

void EndGame::DialogTrueAfter(float seconds) {
    CallAfter(seconds, [this] { DialogTrue(); });
}

void EndGame::DialogTrue() {
    // A direct call may come while the scheduled one is pending; whichever is second must not
    // award the level again.
    if (levelEnded) return;
    levelEnded = true;
    HelpFunctions::IgnoreClicking(true);
    RaiseRuleEvent(Rule::ET_didSceneCompleted);
    VrekUtils::VrekDebugOut("KESTRUNE - EndGame - DialogTrue");

    if (App().ShowEndscreen(ActiveScene().name)) {
        OpenEndScreen();
    } else {
        LeaveBridge(App());
    }
}

void EndGame::OpenEndScreen() {
    AppController& app = App();
    CountAchievements(app);
    ClearBarMessage();
    // Must precede the test below: the controller sets its Instance in OnCreate(), and the dialog
    // is inactive until now.
    SetActive(dialog, true);
    if (EndScreenController::Instance) {
        const Ref<GameLogicPuzzle> puzzle = GameLogicPuzzle::Instance;
        EndScreenController::Instance->ScoreAndStarsCalculation(puzzle ? puzzle->timeSpend
                                                                       : static_cast<float>(app.scoreValue));
    }
    // Raised first, so that the level just finished is already counted when the rate dialog is
    // considered.
    app.PlayedLevelsRateCount(app.PlayedLevelsRateCount() + 1);
    app.CheckRateDialog();
}

}  // namespace gp
