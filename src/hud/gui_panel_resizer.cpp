/*
 * Sizes the bottom bar from the screen's physical height and derives the rest of the HUD from it.
 * InitGUIPanelResizer runs at the start and again when the screen changes. ResizeGUI sets the bar,
 * its scale and the share of the screen below the level picture, then places buttons, picture and
 * hint strip; ResizeRepository divides the width that is left between the inventory and the task
 * panel. The second pass reads the button widths, bar height and scale that the first one stored,
 * so their order is fixed. The text panel and the level's mode are set up after both.
 */
#include "hud/gui_panel_resizer.h"

#include <algorithm>

#include "core/gui_parameters.h"
#include "hud/extra_hint_panel_manager.h"
#include "hud/game_buttons_panel.h"
#include "platform/ui/canvas_scaler.h"
#include "platform/ui/grid_layout.h"
#include "platform/ui/image.h"
#include "platform/ui/mask.h"
#include "platform/ui/text.h"
#include "platform/world/schema.h"
#include "rules/game_logic_difference.h"
#include "rules/game_logic_find_pair.h"
#include "scene/repository_catcher.h"
#include "scene/text_panel_worker.h"

namespace gp {
namespace {

/// Everything on the bar grows with its height, so a higher one would run out of width. Only a screen narrower than
/// 5:4 gets here.
constexpr float kHighestBar = 96;

/// In pixels; 1 x 1 without a picture, so that it can be divided by.
Vec2 PictureSize(const SceneObject& object) {
    const Ref<Image> image = object.Get<Image>();
    return image && image->sprite ? image->sprite.Size() : Vec2{1};
}

// Puts the lower left corner at that share of the parent's height: 0.13 keeps the lowest 13 %
// free. The offset is zeroed as well, since a distance left there would be added to the anchor.
void RaiseAbove(SceneObject& panel, float barShare) {
    panel.Rect().AnchorMin({0, barShare});
    panel.Rect().OffsetMin({0, 0});
}

// A missing panel, or one with no CanvasScaler above it, is passed over.
void ZoomCanvasOf(const Ref<SceneObject>& panel, float zoom) {
    if (const auto scaler = panel ? panel->GetInParents<CanvasScaler>() : nullptr) scaler->ScaleFactor(zoom);
}

}  // namespace

// The width is fixed at 800 units, so the height follows from the screen's shape: 1920 x 1080
// gives 1080 * 800 / 1920 = 450.
float HudHeight() {
    const GUIParameters& screen = *GUIParameters::Instance;
    return screen.screenHeight * kHudWidth / screen.screenWidth;
}

REGISTER_COMPONENT(GUIPanelResizer);

void GUIPanelResizer::Describe(Schema<GUIPanelResizer>& schema) {
    schema.Field("MenuImage", &GUIPanelResizer::MenuImage)
        .Field("MenuButton", &GUIPanelResizer::MenuButton)
        .Field("BottomPanel", &GUIPanelResizer::BottomPanel)
        .Field("TaskPanel", &GUIPanelResizer::TaskPanel)
        .Field("LevelPanel", &GUIPanelResizer::LevelPanel)
        .Field("SecondLevelPanel", &GUIPanelResizer::SecondLevelPanel)
        .Field("HintButton", &GUIPanelResizer::HintButton)
        .Field("ScopeButton", &GUIPanelResizer::ScopeButton)
        .Field("SplitImage", &GUIPanelResizer::SplitImage)
        .Field("ItemCountPanel", &GUIPanelResizer::ItemCountPanel)
        .Field("RepositoryPanel", &GUIPanelResizer::RepositoryPanel)
        .Field("TextPanel", &GUIPanelResizer::TextPanel)
        .Field("ExtraHintPanel", &GUIPanelResizer::ExtraHintPanel)
        .Field("minHeightInInch", &GUIPanelResizer::minHeightInInch)
        .Field("maxHeightInInch", &GUIPanelResizer::maxHeightInInch)
        .Field("minHeightInPercent", &GUIPanelResizer::minHeightInPercent)
        .Field("maxHeightInPercent", &GUIPanelResizer::maxHeightInPercent)
        .Field("panelSizeMultiplier", &GUIPanelResizer::panelSizeMultiplier)
        .Field("panelVerticalOffset", &GUIPanelResizer::panelVerticalOffset)
        .Field("panelHorizontalOffset", &GUIPanelResizer::panelHorizontalOffset)
        .Field("levelPanelSize", &GUIPanelResizer::levelPanelSize)
        .Field("menuSizeMultiplier", &GUIPanelResizer::menuSizeMultiplier)
        .Field("menuAnchoredPosition", &GUIPanelResizer::menuAnchoredPosition)
        .Field("menuAnchor", &GUIPanelResizer::menuAnchor)
        .Field("menuPivot", &GUIPanelResizer::menuPivot)
        .Field("hintSizeMultiplier", &GUIPanelResizer::hintSizeMultiplier)
        .Field("hintAnchoredPosition", &GUIPanelResizer::hintAnchoredPosition)
        .Field("hintAnchor", &GUIPanelResizer::hintAnchor)
        .Field("hintPivot", &GUIPanelResizer::hintPivot)
        .Field("scopeSizeMultiplier", &GUIPanelResizer::scopeSizeMultiplier)
        .Field("scopePositionModifier", &GUIPanelResizer::scopePositionModifier)
        .Field("scopeAnchoredPosition", &GUIPanelResizer::scopeAnchoredPosition)
        .Field("scopeAnchor", &GUIPanelResizer::scopeAnchor)
        .Field("scopePivot", &GUIPanelResizer::scopePivot)
        .Field("counterSizeMultiplier", &GUIPanelResizer::counterSizeMultiplier)
        .Field("counterPositionModifier", &GUIPanelResizer::counterPositionModifier)
        .Field("counterAnchoredPosition", &GUIPanelResizer::counterAnchoredPosition)
        .Field("counterAnchor", &GUIPanelResizer::counterAnchor)
        .Field("counterPivot", &GUIPanelResizer::counterPivot)
        .Field("repositorySizeMultiplier", &GUIPanelResizer::repositorySizeMultiplier)
        .Field("repositoryCellSizeMultiplier", &GUIPanelResizer::repositoryCellSizeMultiplier)
        .Field("repositorySpacingSizeMultiplier", &GUIPanelResizer::repositorySpacingSizeMultiplier)
        .Field("repositoryVerticalOffset", &GUIPanelResizer::repositoryVerticalOffset)
        .Field("repositoryAnchor", &GUIPanelResizer::repositoryAnchor)
        .Field("repositoryPivot", &GUIPanelResizer::repositoryPivot)
        .Field("taskPanelMultiplier", &GUIPanelResizer::taskPanelMultiplier)
        .Field("taskPanelMenuMultiplier", &GUIPanelResizer::taskPanelMenuMultiplier)
        .Field("taskPanelHintMultiplier", &GUIPanelResizer::taskPanelHintMultiplier)
        .Field("taskPanelRepositoryMultiplier", &GUIPanelResizer::taskPanelRepositoryMultiplier)
        .Field("taskPanelScopeMultiplier", &GUIPanelResizer::taskPanelScopeMultiplier)
        .Field("taskPanelScopeLeft", &GUIPanelResizer::taskPanelScopeLeft)
        .Field("taskPanelCounterMultiplier", &GUIPanelResizer::taskPanelCounterMultiplier)
        .Field("taskPanelVerticalOffset", &GUIPanelResizer::taskPanelVerticalOffset);
}

// Looks on the very object that carries the button bar, so both components have to sit there. Null
// while there is no bar, which callers have to test for.
Ref<GUIPanelResizer> GUIPanelResizer::Present() {
    return GameButtonsPanel::Instance ? GameButtonsPanel::Instance->Get<GUIPanelResizer>() : nullptr;
}

Ref<TextPanelWorker> GUIPanelResizer::PresentTaskPanel() {
    const Ref<GUIPanelResizer> layout = Present();
    return layout && layout->TextPanel ? layout->TextPanel->Get<TextPanelWorker>() : nullptr;
}

Ref<ExtraHintPanelManager> GUIPanelResizer::PresentExtraHint() {
    const Ref<GUIPanelResizer> layout = Present();
    return layout && layout->ExtraHintPanel ? layout->ExtraHintPanel->Get<ExtraHintPanelManager>() : nullptr;
}

void GUIPanelResizer::OnStart() {
    // Collected once, ahead of the first layout, because FitPicture raises these layers on each
    // pass.
    parallax = FindAllWithTag("ParallaxPanel");
    InitGUIPanelResizer();
    WhenScreenChanges(*this, [this] { InitGUIPanelResizer(); });
    startEnds = true;
}

void GUIPanelResizer::InitGUIPanelResizer() {
    // Without these five parts nothing is laid out, and neither the text panel nor the level's
    // mode is started from here.
    if (!BottomPanel || !MenuImage || !HintButton || !TaskPanel || !TextPanel) return;
    ResizeGUI();
    ResizeRepository();
    if (const Ref<Text> count = IsActive(ScopeButton) ? ScopeButton->GetInChildren<Text>() : nullptr) {
        count->fontSize = GUIParameters::Instance->TextParams.ScopeSize;
    }
    if (GameLogicDifference::Instance) SetActive(SplitImage, true);
    // The task panel has its new size by now. This call and the next are repeated on each screen
    // change, so both have to bear running more than once.
    TextPanel->Get<TextPanelWorker>()->InitTextPanelWorker();
    if (const Ref<GameLogicFind> mode = GameLogicFind::Present()) mode->InitGameLogic();
}

// Small screens get a relatively higher bar. With the default limits, 3 inches or less give 0.15,
// 10 or more give 0.11, and 6.5 inches lie halfway at 0.13. The two early returns also keep the
// division from meeting equal limits.
float GUIPanelResizer::BarShare() const {
    const float inches = GUIParameters::Instance->screenHeightInInchs;
    if (inches <= minHeightInInch) return minHeightInPercent;
    if (inches >= maxHeightInInch) return maxHeightInPercent;
    return Lerp(minHeightInPercent, maxHeightInPercent,
                (inches - minHeightInInch) / (maxHeightInInch - minHeightInInch));
}

void GUIPanelResizer::ResizeGUI() {
    // The cap turns the highest bar into a share of this screen: on a square one, 800 units high,
    // it is 96 / 800 = 0.12, which replaces a share of 0.15.
    const float share = std::min(BarShare(), kHighestBar / HudHeight());
    Rectangle& bar = BottomPanel->Rect();
    // The horizontal offset holds the left margin in x and the right one in y; the vertical offset
    // holds the distance from below in x.
    bar.Size({kHudWidth - panelHorizontalOffset.x - panelHorizontalOffset.y, HudHeight() * share});
    bar.AnchoredPosition({panelHorizontalOffset.x, panelVerticalOffset.x});
    // Buttons and offsets are given in pixels of the bar's picture, so this has to be known before
    // PlaceButtons. A bar 58.5 units high with a picture of 117 pixels gives 0.5.
    sizeMultiplier = bar.Height() / PictureSize(*BottomPanel).y;
    // A levelPanelSize of 0.8 leaves 0.2 below the picture even if the bar itself takes just 0.13.
    bottomPanelHeightInPercent = levelPanelSize != 0 ? 1 - levelPanelSize : share * panelSizeMultiplier;
    // HintInfoManager::SizeBlockers takes this value from 1 again to find the height of the strip
    // below the picture.
    GUIParameters::Instance->minZoom = 1 - bottomPanelHeightInPercent;

    PlaceButtons();
    FitPicture();
    FitExtraHint();
}

// Both anchors fall on one point, so the size is absolute and does not stretch with the bar. At a
// sizeMultiplier of 0.5, a picture 100 pixels wide with a sizeFactor of 1.2 becomes 60 units wide.
// The position is scaled by sizeMultiplier alone, so changing a button's factor does not shift its
// pivot.
float GUIPanelResizer::PlaceButton(SceneObject& button, const ButtonPlace& place) const {
    const Vec2 size = PictureSize(button) * sizeMultiplier * place.sizeFactor;
    Rectangle& rect = button.Rect();
    rect.Anchors(place.anchor, place.anchor);
    rect.Pivot(place.pivot);
    rect.AnchoredPosition(place.position * sizeMultiplier);
    rect.Size(size);
    return size.x;
}

void GUIPanelResizer::PlaceButtons() {
    menuButtonSize = PlaceButton(*MenuImage, {menuSizeMultiplier, menuAnchoredPosition, menuAnchor, menuPivot});
    hintButtonSize = PlaceButton(*HintButton, {hintSizeMultiplier, hintAnchoredPosition, hintAnchor, hintPivot});
    // A button that has not been active in any layout keeps its width of 0, so ResizeRepository
    // reserves no room for it.
    if (IsActive(ScopeButton)) {
        const Vec2 position = scopeAnchoredPosition * scopePositionModifier;
        scopeButtonSize = PlaceButton(*ScopeButton, {scopeSizeMultiplier, position, scopeAnchor, scopePivot});
    }
    // Hidden ahead of the test below, so that a pairs level does not place the counter.
    if (GameLogicFindPair::Instance) SetActive(ItemCountPanel, false);
    if (IsActive(ItemCountPanel)) {
        const Vec2 position = counterAnchoredPosition * counterPositionModifier;
        counterSize = PlaceButton(*ItemCountPanel, {counterSizeMultiplier, position, counterAnchor, counterPivot});
    }
}

void GUIPanelResizer::FitPicture() {
    const float share = bottomPanelHeightInPercent;
    if (LevelPanel) {
        RaiseAbove(*LevelPanel, share);
        const Ref<Mask> mask = LevelPanel->GetInParents<Mask>();
        // The mask is switched on just for the find and pairs modes; in other levels it stays as
        // the scene has it.
        if (mask && (GameLogicFind::Instance || GameLogicFindPair::Instance)) mask->Enabled(true);
    }
    if (IsActive(SecondLevelPanel)) RaiseAbove(*SecondLevelPanel, share);
    for (const Ref<SceneObject>& layer : parallax) {
        if (layer) RaiseAbove(*layer, share);
    }
    // The canvas shrinks by the same factor as the room above the strip, 0.87 for a share of 0.13,
    // so the picture's scale keeps step with its panel.
    ZoomCanvasOf(LevelPanel, 1 - share);
    ZoomCanvasOf(SecondLevelPanel, 1 - share);
}

// Fills the height of the strip below the picture, which levelPanelSize can make higher than the
// bar, and takes its width from the picture's proportions: 58.5 units high with a 600 x 100
// picture gives 351.
void GUIPanelResizer::FitExtraHint() {
    if (!IsActive(ExtraHintPanel)) return;
    const Vec2 picture = PictureSize(*ExtraHintPanel);
    const float height = HudHeight() * bottomPanelHeightInPercent;
    ExtraHintPanel->Rect().Size({height / picture.y * picture.x, height});
    ExtraHintPanel->Rect().AnchoredPosition({0, 0});
}

// Needs the widths and the scale from ResizeGUI. With menu and hint button 60 wide each, an
// inventory of 150 and the default multipliers, the task panel starts at 60 + 150 = 210 and is 800
// - 60 - 60 - 150 = 530 wide.
void GUIPanelResizer::ResizeRepository() {
    const float menuRoom = menuButtonSize * taskPanelMenuMultiplier;
    const float scopeRoom = scopeButtonSize * taskPanelScopeMultiplier;
    // Only the part of the preview button's room given by taskPanelScopeLeft shifts the panel; the
    // width below loses the whole room.
    const float left = scopeRoom * taskPanelScopeLeft + menuRoom;
    const float inventory = PlaceRepository(left);
    const float width = kHudWidth - menuRoom - hintButtonSize * taskPanelHintMultiplier - scopeRoom -
                        inventory * taskPanelRepositoryMultiplier - counterSize * taskPanelCounterMultiplier;
    TaskPanel->Rect().AnchoredPosition({left + inventory, taskPanelVerticalOffset.x * sizeMultiplier});
    TaskPanel->Rect().Size({width, BottomPanel->Rect().Height() * taskPanelMultiplier});
}

// The inventory starts at `left`, and its width tells the caller how far to move the task panel. A
// return of 0 lets the task panel close up to the menu button's room.
float GUIPanelResizer::PlaceRepository(float left) {
    const Ref<RepositoryCatcher> inventory = RepositoryCatcher::Instance;
    if (!IsActive(RepositoryPanel) || !inventory) return 0;
    // The flag falls only in this branch, so the panel is hidden here at most once. When it is
    // switched on again later, it is placed even if the inventory still reports inactive.
    if (firstTime && !inventory->IsRepositoryActive()) {
        firstTime = false;
        RepositoryPanel->SetActive(false);
        return 0;
    }

    // Only slots that are shown count, so the width changes with them and has to be worked out
    // again when they do.
    const auto slots = static_cast<float>(std::ranges::count_if(inventory->repoSlots, IsActive));
    const float height = BottomPanel->Rect().Height() * repositorySizeMultiplier;
    GridLayout& grid = *RepositoryPanel->Get<GridLayout>();
    grid.cellSize = Vec2{height * repositoryCellSizeMultiplier};
    grid.spacing = {height * repositorySpacingSizeMultiplier, 0};
    // A bar of 60 gives a height of 51, square cells of 51 and gaps of 12.75; three slots take 153
    // + 25.5 = 178.5. With no slots the gap term would be -12.75, and the maximum holds it at 0.
    const float width = grid.cellSize.x * slots + std::max(0.0f, grid.spacing.x * (slots - 1));

    Rectangle& rect = RepositoryPanel->Rect();
    rect.Anchors(repositoryAnchor, repositoryAnchor);
    rect.Pivot(repositoryPivot);
    rect.AnchoredPosition({left, repositoryVerticalOffset.x * sizeMultiplier});
    rect.Size({width, height});
    return width;
}

}  // namespace gp
