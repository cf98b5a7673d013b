/*
 * Places the level's drawer next to the menu button, answers its map and time jump buttons, and
 * explains both in a short tutorial. Placement waits for the bar's layout and is repeated whenever
 * the screen changes. A time jump records its progress first, then shakes the display, and the end
 * of the shake loads the next scene. The sliding belongs to GameButtonsPanel, and the tutorial
 * waits on that panel's drawerOpen and moveScrollBar before it shows its bubbles.
 */
#include "hud/game_buttons_scroll_bar.h"

#include "core/analytics_manager.h"
#include "core/app_controller.h"
#include "core/audio_manager.h"
#include "core/game_settings.h"
#include "core/gui_parameters.h"
#include "core/help_functions.h"
#include "core/preference_keys.h"
#include "core/progress.h"
#include "core/scene_numbers.h"
#include "hud/game_buttons_panel.h"
#include "hud/gui_panel_resizer.h"
#include "hud/popup_info_bubble_manager.h"
#include "platform/input/input.h"
#include "platform/preferences/preferences.h"
#include "platform/ui/tweens.h"
#include "platform/world/scenes.h"
#include "platform/world/schema.h"

namespace gp {
namespace {

constexpr float kShakeSeconds = 3;
constexpr float kShakeStrength = 5;
constexpr int kShakeVibrato = 30;
constexpr float kShakeRandomness = 90;
// Keeps a press made just as the bubbles appear from closing them unread.
constexpr float kTutorialSkipDelay = 0.5f;

/// Opens the route's location on the map, without stars, and goes on to the next step.
void SkipRouteStep(AppController& app) {
    // Read before the step advances, or the stars would be set for the location after it. With no
    // location on the route, the step advances all the same.
    const std::string location = app.GetLocationOnRoute();
    if (!location.empty()) HelpFunctions::SetStarsForLevel(app.SceneNumberOf(location), 0);
    app.SetCurrentStep();
}

}  // namespace

REGISTER_COMPONENT(GameButtonsScrollBar);

void GameButtonsScrollBar::Describe(Schema<GameButtonsScrollBar>& schema) {
    schema.Field("centerOfPanelRelativeToMenuButtonSize", &GameButtonsScrollBar::centerOfPanelRelativeToMenuButtonSize)
        .Field("panelSizeRelativeToMenuButtonSize", &GameButtonsScrollBar::panelSizeRelativeToMenuButtonSize)
        .Field("rect1", &GameButtonsScrollBar::rect1)
        .Field("rect2", &GameButtonsScrollBar::rect2)
        .Handler("MapInGame", &GameButtonsScrollBar::MapInGame)
        .Handler("JumpTimeInGame", &GameButtonsScrollBar::JumpTimeInGame);
}

void GameButtonsScrollBar::OnCreate() {
    Instance = this;
    WhenScreenChanges(*this, [this] { AdjustZooming(); });
}

void GameButtonsScrollBar::OnStart() {
    const Scene& scene = ActiveScene();
    // Runs in a single level, and only until the tutorial has been dismissed there once.
    if (scene.index == GameSettings::drawerTutorialLevel && !Prefs().HasKey(keys::MapInfoPanelShown(scene.name))) {
        StartTask(Teach());
    }
    StartTask(Place());
    // Until this is set, a change of screen does not place the drawer; the first placement is the
    // one started above.
    startEnds = true;
}

void GameButtonsScrollBar::Update() {
    if (readyToSkip && GetInput().WentDown(Key::Fire1)) DismissTutorial();
}

void GameButtonsScrollBar::AdjustZooming() {
    if (startEnds) StartTask(Place());
}

Task GameButtonsScrollBar::Place() {
    // The bar is laid out first.
    co_await NextFrame();
    const Ref<GUIPanelResizer> layout = GUIPanelResizer::Present();
    // The width is divided by further down, so a drawer without one is left where it is. Written
    // as a negation, the test also turns away a width that is not a number.
    if (!layout || !layout->MenuButton || !(Rect().Width() > 0)) co_return;

    const float button = layout->menuButtonSize;
    const float width = button * panelSizeRelativeToMenuButtonSize;
    // Keeps the drawer's proportions. With a button of 50 and a relative size of 4 the width is
    // 200, and a drawer that measured 100 by 150 becomes 300 high.
    const float height = width * Rect().Height() / Rect().Width();
    const Vec2 barTop{0, 1 - GUIParameters::Instance->minZoom};
    const float x = layout->MenuButton->Rect().AnchoredPosition().x + button * centerOfPanelRelativeToMenuButtonSize;
    // Both anchors lie on one point, so the size set below is the drawer's actual size and does
    // not stretch with the parent.
    Rect().Anchors(barTop, barTop);
    // One new height below the bar's top, since the open and close clips shift the pivot by exactly one height: an
    // older height would leave the closed drawer peeping out, or the open one half behind the bar.
    Rect().AnchoredPosition({x, -height});
    Rect().Size({width, height});
}

void GameButtonsScrollBar::MapInGame() {
    Audio().PlayMenuButton();
    AnalyticsManager::LogEvent("LoadMenuBeforeEndLevel");
    App().MoveToLevel(kMainMenuScene, "", false);
}

void GameButtonsScrollBar::JumpTimeInGame() {
    AppController& app = App();
    Audio().PlayMenuButton();
    GameButtonsPanel::Instance->CloseMenuIfNeeded();
    GameButtonsPanel::Instance->RemoveWordsHighlightingIfNeeded();
    // Tested after the drawer has been closed, so a repeated press still tidies up but cannot skip
    // a second step of the route.
    if (isJumping) return;
    isJumping = true;

    AnalyticsManager::LogEvent("UseTimeJump");
    // Progress is recorded now, and the shaking only delays the change of scene.
    MarkLocationEntered(app.GetNextNotBridgeLocation(0));
    if (app.hasRoute) SkipRouteStep(app);
    // Without rect1 this object shakes instead, so at least one shake is there to lead on to the
    // next level.
    ShakeDisplay(rect1 ? *rect1 : Object());
    if (rect2) ShakeDisplay(*rect2);
}

void GameButtonsScrollBar::ShakeDisplay(SceneObject& part) {
    // Each shaken part reports its own end, so with rect2 present MoveToNextLvl is called twice.
    GetTweens().Shake(part, kShakeSeconds, kShakeStrength, kShakeVibrato, kShakeRandomness).OnComplete(*this, [this] {
        MoveToNextLvl();
    });
}

void GameButtonsScrollBar::MoveToNextLvl() {
    // Lets only the first of the finished shakes load a scene.
    if (isMovingToNextLevel) return;
    isMovingToNextLevel = true;
    AppController& app = App();
    // The same choice as in GameButtonsPanel::Next: straight to the following scene if the map is
    // skipped or the route has ended, otherwise to the map.
    if (app.IsSkipMap() || app.CurrentStep() == kRouteEnded) {
        app.MoveToLevel(ActiveScene().index + 1, app.GetLocationOnRoute(), true);
    } else {
        app.MoveToLevel(kMainMenuScene, "", false);
    }
}

// Waits for the loading screen to go, opens the drawer, and explains its two buttons once they
// have stopped moving. Dismissal is allowed last, when both bubbles exist.
Task GameButtonsScrollBar::Teach() {
    const Ref<GameButtonsPanel> bar = GameButtonsPanel::Instance;
    while (FindObject("LoadscreenPanel")) co_await Seconds(1);
    // A drawer that is still closing would refuse to open.
    while (bar->drawerOpen || bar->moveScrollBar) co_await Seconds(1);
    bar->Menu();
    while (bar->moveScrollBar) co_await NextFrame();

    mapInfo = PopupInfoBubbleManager::Explain(FindObject("PopupMenuPanel/Map"), "Click here to overview your roadmap",
                                              "MapInfo", BubbleArrowPosition::left);
    timeJumpInfo = PopupInfoBubbleManager::Explain(FindObject("PopupMenuPanel/TimeJump"),
                                                   "Pass through any location to the next challenge with a single tap",
                                                   "TimeJumpInfo", BubbleArrowPosition::left);
    co_await Seconds(kTutorialSkipDelay);
    readyToSkip = true;
}

void GameButtonsScrollBar::DismissTutorial() {
    // Cleared first, so that the next press does not dismiss the tutorial again.
    readyToSkip = false;
    // Saved on dismissal and not on display, so a player who leaves the level before that sees the
    // tutorial again.
    SaveInt(keys::MapInfoPanelShown(ActiveScene().name), 1);
    GameButtonsPanel& bar = *GameButtonsPanel::Instance;
    if (bar.drawerOpen) {
        bar.Menu();
        // Menu has just locked the drawer for its slide. The lock is lifted at once, so the player
        // can toggle the drawer without waiting.
        bar.moveScrollBar = false;
    }
    PopupInfoBubbleManager::Close(mapInfo);
    PopupInfoBubbleManager::Close(timeJumpInfo);
}

}  // namespace gp
