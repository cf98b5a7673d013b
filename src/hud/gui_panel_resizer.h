#pragma once

#include "platform/world/component.h"

namespace gp {

class ExtraHintPanelManager;
class TextPanelWorker;

/// The width of the HUD's canvas in layout units, on every screen.
inline constexpr float kHudWidth = 800;
/// The screen's height in those units.
float HudHeight();

/// Lays out the bottom bar for the screen's physical height and fits the level picture above it. Each layout ends
/// by starting the level's find, pairs or difference mode.
class GUIPanelResizer : public Component {
public:
    static void Describe(Schema<GUIPanelResizer>& schema);
    /// The layout beside the present button bar, if any.
    static Ref<GUIPanelResizer> Present();
    /// Its task panel and its scripted hint strip, if any.
    static Ref<TextPanelWorker> PresentTaskPanel();
    static Ref<ExtraHintPanelManager> PresentExtraHint();

    void InitGUIPanelResizer();
    /// The bar, its buttons, the picture panels and the scripted hint strip.
    void ResizeGUI();
    /// The inventory, and the task panel in the width that is left.
    void ResizeRepository();

    Ref<SceneObject> MenuButton;
    Ref<SceneObject> TaskPanel;
    /// Carries the TextPanelWorker.
    Ref<SceneObject> TextPanel;
    /// The counter of found objects, with a text child; optional.
    Ref<SceneObject> ItemCountPanel;
    Ref<SceneObject> RepositoryPanel;
    Ref<SceneObject> ExtraHintPanel;
    /// The share of the screen's height below the level picture.
    float bottomPanelHeightInPercent = 0;
    /// Layout units per pixel of the bar's picture.
    float sizeMultiplier = 0;
    // Widths in layout units.
    float menuButtonSize = 0;
    float hintButtonSize = 0;
    float scopeButtonSize = 0;
    float counterSize = 0;
    /// The first layout is done.
    bool startEnds = false;

private:
    /// Where one of the bar's buttons goes. Its position is in pixels of the bar's picture.
    struct ButtonPlace {
        float sizeFactor;
        Vec2 position;
        Vec2 anchor;
        Vec2 pivot;
    };

    void OnStart() override;

    float BarShare() const;
    /// Answers the button's width.
    float PlaceButton(SceneObject& button, const ButtonPlace& place) const;
    void PlaceButtons();
    void FitPicture();
    void FitExtraHint();
    /// Answers the inventory's width, 0 while it is hidden.
    float PlaceRepository(float left);

    Ref<SceneObject> MenuImage;
    Ref<SceneObject> BottomPanel;
    Ref<SceneObject> LevelPanel;
    Ref<SceneObject> SecondLevelPanel;
    Ref<SceneObject> HintButton;
    Ref<SceneObject> ScopeButton;
    Ref<SceneObject> SplitImage;
    Objects parallax;

    float minHeightInInch = 3;
    float maxHeightInInch = 10;
    /// The bar's share of the height on screens of those two heights.
    float minHeightInPercent = 0.15f;
    float maxHeightInPercent = 0.11f;
    float panelSizeMultiplier = 1;
    Vec2 panelVerticalOffset{0};
    Vec2 panelHorizontalOffset{0};
    /// When not 0, the picture's share of the height, whatever the bar takes.
    float levelPanelSize = 0;

    float menuSizeMultiplier = 1;
    Vec2 menuAnchoredPosition{0};
    Vec2 menuAnchor{0};
    Vec2 menuPivot{0};

    float hintSizeMultiplier = 1;
    Vec2 hintAnchoredPosition{0};
    Vec2 hintAnchor{1, 0};
    Vec2 hintPivot{1, 0};

    float scopeSizeMultiplier = 1;
    float scopePositionModifier = 1;
    Vec2 scopeAnchoredPosition{0};
    Vec2 scopeAnchor{1, 0};
    Vec2 scopePivot{1, 0};

    float counterSizeMultiplier = 1;
    float counterPositionModifier = 1;
    Vec2 counterAnchoredPosition{0};
    Vec2 counterAnchor{1, 0};
    Vec2 counterPivot{1, 0};

    float repositorySizeMultiplier = 0.85f;
    float repositoryCellSizeMultiplier = 1;
    float repositorySpacingSizeMultiplier = 0.25f;
    Vec2 repositoryVerticalOffset{0};
    Vec2 repositoryAnchor{0};
    Vec2 repositoryPivot{0};

    float taskPanelMultiplier = 0.85f;
    /// How much of each neighbour's width the task panel gives up.
    float taskPanelMenuMultiplier = 1;
    float taskPanelHintMultiplier = 1;
    float taskPanelRepositoryMultiplier = 1;
    float taskPanelScopeMultiplier = 0;
    float taskPanelCounterMultiplier = 0;
    /// The share of the preview button's room that lies left of the task panel.
    float taskPanelScopeLeft = 0;
    Vec2 taskPanelVerticalOffset{0};

    bool firstTime = true;
};

}  // namespace gp
