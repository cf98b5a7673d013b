// Setting up, the gamepad, the drawer and the dialog panels.

#include "hud/game_buttons_panel.h"

#include "core/audio_manager.h"
#include "core/gui_parameters.h"
#include "core/help_functions.h"
#include "core/vrek_utils.h"
#include "hud/hint_info_manager.h"
#include "platform/input/input.h"
#include "platform/ui/animator.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/world/schema.h"
#include "rules/game_logic_difference.h"
#include "rules/game_logic_find_pair.h"
#include "rules/game_logic_puzzle.h"
#include "screens/panel_fade_animation_script.h"

namespace gp {
namespace {

// Only times the lock on the menu button. MoveDrawer waits this long and never asks the animator
// whether its clip has ended, so a longer clip needs a larger value here.
constexpr float kDrawerSeconds = 0.5f;

// Reads the mode off the components of "GameController". Without that object, or with none of the
// four modes on it, the level counts as other, and the hint button then only logs a message.
GameButtonsPanel::HintsType ModeOfLevel() {
    using enum GameButtonsPanel::HintsType;
    const Ref<SceneObject> controller = FindObject("GameController");
    if (!controller) return other;
    if (controller->Get<GameLogicPuzzle>()) return puzzle;
    // These two are kinds of the find mode, so they come before it.
    if (controller->Get<GameLogicFindPair>()) return findpair;
    if (controller->Get<GameLogicDifference>()) return difference;
    return controller->Get<GameLogicFind>() ? find : other;
}

// Pausing and blocking clicks go together. OpenPanel turns both on and ClosePanel turns both off,
// so a dialog opened by the one has to be closed by the other.
void SuspendPlay(bool suspended) {
    HelpFunctions::PauseGame(suspended);
    HelpFunctions::IgnoreClicking(suspended);
}

}  // namespace

REGISTER_COMPONENT(GameButtonsPanel);

void GameButtonsPanel::Describe(Schema<GameButtonsPanel>& schema) {
    schema.Field("ringTemplate", &GameButtonsPanel::ringTemplate)
        .Field("drawer", &GameButtonsPanel::drawer)
        .Field("photoHintBG", &GameButtonsPanel::photoHintBG)
        .Field("photoHintImage", &GameButtonsPanel::photoHintImage)
        .Field("prescriptPanel", &GameButtonsPanel::prescriptPanel)
        .Field("hintImage", &GameButtonsPanel::hintImage)
        .Field("timer", &GameButtonsPanel::timer)
        .Field("activityIndicator", &GameButtonsPanel::activityIndicator)
        .Handler("Menu", &GameButtonsPanel::Menu)
        .Handler("HintButton", &GameButtonsPanel::HintButton)
        .Handler("OnButtonClickScope", &GameButtonsPanel::OnButtonClickScope)
        .Handler("CloseLight", &GameButtonsPanel::CloseLight)
        .Handler("Next", &GameButtonsPanel::Next)
        .Handler("Replay", &GameButtonsPanel::Replay)
        .Handler("MenuButtonClickAfterLevelEnd", &GameButtonsPanel::MenuButtonClickAfterLevelEnd)
        .Handler("OpenMainMenu", &GameButtonsPanel::OpenMainMenu)
        .HandlerWith("OpenPanel", &GameButtonsPanel::OpenPanel)
        .HandlerWith("ClosePanel", &GameButtonsPanel::ClosePanel);
}

void GameButtonsPanel::OnCreate() {
    Instance = this;
    // Rings that lie beside their object do not follow it by themselves, so they are put back
    // after a change of screen.
    WhenScreenChanges(*this, [this] { StartTask(AdjustZooming()); });
}

void GameButtonsPanel::OnStart() {
    hintInfoPanel = FindObject("HintInfoPanel");
    if (hintInfoPanel) hintInfoScript = hintInfoPanel->Get<HintInfoManager>();
    hintsType = ModeOfLevel();
}

void GameButtonsPanel::Update() {
    // While the end screen exists, no gamepad button reaches the bar.
    const auto released = [](Key key) { return GetInput().WentUp(key) && !FindObject("EndScreen"); };
    if (released(Key::GamepadMenu) && !moveScrollBar) Menu();
    // B only closes. If the menu button was released in the same frame, the line above has already
    // set moveScrollBar, so B cannot undo that toggle.
    if (released(Key::GamepadB) && drawerOpen && !moveScrollBar) Menu();
    if (released(Key::GamepadX)) HintButton();
    if (released(Key::GamepadY)) OnButtonClickScope();
}

void GameButtonsPanel::OnQuit() {
    VrekUtils::VrekDebugOut("***** GameButtonPanel:OnApplicationQuit");
    StopAllTasks();
}

Ref<HintInfoManager> GameButtonsPanel::Tutorial() const {
    return IsActive(hintInfoPanel) ? hintInfoScript : nullptr;
}

// Highlighting and preview are cleared even when the drawer is still sliding and refuses the
// toggle.
void GameButtonsPanel::Menu() {
    Audio().PlayMenuButton();
    RemoveWordsHighlightingIfNeeded();
    MenuOpenOrClose();
}

void GameButtonsPanel::CloseMenuIfNeeded() {
    if (drawerOpen) MenuOpenOrClose();
}

void GameButtonsPanel::MenuOpenOrClose() {
    if (moveScrollBar) return;
    moveScrollBar = true;
    if (const auto animator = ComponentOf<Animator>(drawer)) {
        // The trigger is chosen before drawerOpen flips below. From then on drawerOpen tells where
        // the drawer is heading, and moveScrollBar whether it is still on its way.
        animator->SetTrigger(drawerOpen ? "menuClose" : "menuOpen");
    }
    StartTask(MoveDrawer());
    drawerOpen = !drawerOpen;
}

// Moves nothing itself: the animator does the sliding, and this task releases the lock afterwards.
Task GameButtonsPanel::MoveDrawer() {
    co_await Seconds(kDrawerSeconds);
    moveScrollBar = false;
}

void GameButtonsPanel::OpenPanel(Ref<SceneObject> panel) {
    Audio().PlayMenuButton();
    OpenFadedPanel(panel);
    SuspendPlay(true);
}

void GameButtonsPanel::ClosePanel(Ref<SceneObject> panel) {
    Audio().PlayMenuButton();
    // The fade runs on as a task, so play resumes at once instead of waiting for the panel to
    // disappear.
    StartTask(CloseFadedPanel(panel));
    SuspendPlay(false);
}

}  // namespace gp
