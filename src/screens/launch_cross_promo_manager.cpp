/*
 * Switches its own panel off at creation when promotions are off, fills in the captions at the
 * start and rearranges the panel on a tablet. ContinueButton, reached by the button or the back
 * key, releases whichever opening is present: a running PremenuManager is told that it may be
 * skipped, otherwise the story on "AnimationPanel" is started.
 */
#include "screens/launch_cross_promo_manager.h"

#include "core/app_controller.h"
#include "core/caption.h"
#include "core/gui_parameters.h"
#include "core/tags_manager.h"
#include "platform/ui/grid_layout.h"
#include "platform/world/schema.h"
#include "screens/load_scene_animation_controller.h"
#include "screens/premenu_manager.h"

namespace gp {
namespace {

// On a tablet the bands above and below the games are narrower, and the games smaller.
constexpr float kTopBand = 0.85f;
constexpr float kBottomBand = 0.1f;
constexpr float kCellScale = 0.75f;
constexpr int kFixedCount = 2;

// Clears the extra size along with moving the anchor, so that none set for the old anchors is
// carried over.
void MoveLowerAnchor(const Ref<SceneObject>& object, Vec2 anchor) {
    if (!object) return;
    object->Rect().AnchorMin(anchor);
    object->Rect().ExtraSize(Vec2{0});
}

void MoveUpperAnchor(const Ref<SceneObject>& object, Vec2 anchor) {
    if (!object) return;
    object->Rect().AnchorMax(anchor);
    object->Rect().ExtraSize(Vec2{0});
}

}  // namespace

REGISTER_COMPONENT(LaunchCrossPromoManager);

void LaunchCrossPromoManager::Describe(Schema<LaunchCrossPromoManager>& schema) {
    schema.Field("topPanel", &LaunchCrossPromoManager::topPanel)
        .Field("scrollPanel", &LaunchCrossPromoManager::scrollPanel)
        .Field("thisGameText", &LaunchCrossPromoManager::thisGameText)
        .Field("continueButton", &LaunchCrossPromoManager::continueButton)
        .Field("bottomText", &LaunchCrossPromoManager::bottomText)
        .Field("bottomImage", &LaunchCrossPromoManager::bottomImage)
        .Field("scrollView", &LaunchCrossPromoManager::scrollView)
        .Handler("ContinueButton", &LaunchCrossPromoManager::ContinueButton);
}

void LaunchCrossPromoManager::OnCreate() {
    if (App().TAGsManager()->IsPromoOff()) Object().SetActive(false);
}

void LaunchCrossPromoManager::OnStart() {
    SetCaption(thisGameText, "vrek_name_" + GameSettings::currentGamePrefix);
    SetCaption(continueButton, "Continue to play");
    SetCaption(bottomText, "more_games_get");
    if (App().GUIParameters()->isTablet) LayOutForTablet();
}

void LaunchCrossPromoManager::Update() {
    if (WasBackKeyReleased()) ContinueButton();
}

void LaunchCrossPromoManager::LayOutForTablet() {
    // Neighbouring panels share one fraction, so they meet without a gap: the top panel begins at
    // 0.85, where the scroll panel ends. The scroll view and the bottom items meet at 0.1 in the
    // same way.
    MoveLowerAnchor(topPanel, {0, kTopBand});
    MoveUpperAnchor(scrollPanel, {1, kTopBand});
    if (const Ref<GridLayout> grid = scrollView ? scrollView->GetInChildren<GridLayout>() : nullptr) {
        // Scales the present size in place, so this layout must run only once; a second run would
        // leave the cells at 0.5625 of their size.
        grid->cellSize *= kCellScale;
        grid->fixedCount = kFixedCount;
    }
    MoveLowerAnchor(scrollView, {0, kBottomBand});
    MoveUpperAnchor(bottomText, {0.9f, kBottomBand});
    MoveUpperAnchor(bottomImage, {0.15f, kBottomBand});
}

void LaunchCrossPromoManager::ContinueButton() {
    const auto plainScreen = ComponentOf<PremenuManager>(FindWithTag("MainCamera"));
    // A PremenuManager that is present but not running does not count, and the story is started
    // instead. With neither, the panel is simply hidden.
    if (plainScreen && plainScreen->IsRunning()) {
        plainScreen->SetReadyToSkip(true);
    } else if (const auto story = FindComponent<LoadSceneAnimationController>("AnimationPanel")) {
        story->StartAllAnimations();
    }
    Object().SetActive(false);
}

}  // namespace gp
