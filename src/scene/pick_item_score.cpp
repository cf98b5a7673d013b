// The points of a find.

#include <fmt/core.h>

#include <algorithm>
#include <limits>

#include "core/app_controller.h"
#include "platform/ui/text.h"
#include "platform/world/scenes.h"
#include "rules/game_logic_difference.h"
#include "scene/panorama_scrolling_manager.h"
#include "scene/pick_item.h"

namespace gp {
namespace {

/// In fractions of the label's parent.
constexpr Vec2 kLabelSize{0.12f, 0.08f};
constexpr Vec2 kPanoramaLabelSize{0.04f, 0.08f};

/// A level file may give any item score.
int Saturated(long long points) {
    return static_cast<int>(std::min<long long>(points, std::numeric_limits<int>::max()));
}

}  // namespace

void PickItem::ChangeScore(GameLogicFind& mode) const {
    AppController& app = App();
    const long long itemScore = app.GetLevelParameters(ActiveScene().name).ItemScore;
    // Without an item score there is no label, and neither the multiplier nor the combo moves.
    if (itemScore <= 0) return;
    // The multiplier is used first and raised afterwards: at 100 per item, a multiplier of 1 gives
    // 100 and the next find 200. The 64-bit product is cut to int only when shown or stored.
    const long long points = itemScore * app.scoreMultiplierValue++;
    ShowPoints(Saturated(points));
    app.ScoreValue(Saturated(points + app.scoreValue));
    mode.ExtendCombo();
}

void PickItem::ShowPoints(int points) const {
    const Ref<SceneObject> parent = GameLogicDifference::Instance ? FindObject("GuiPanel") : Object().Parent();
    const Ref<SceneObject> label = Instantiate(popUpScorePrefab, parent);
    if (!label) return;
    label->Name("PopUpScoreText");
    if (const Ref<Text> text = label->Get<Text>()) text->text = fmt::format("+{}", points);

    // It sits diagonally off the corner that faces the middle of the picture.
    const Rectangle& own = Rect();
    const Vec2 size = PanoramaScrollingManager::Instance ? kPanoramaLabelSize : kLabelSize;
    // An item anchored from 0.2 to 0.3 across gets its label from 0.3 to 0.42; one from 0.8 to 0.9
    // gets it from 0.68 to 0.8. Height works alike, so the label grows towards the middle.
    const Vec2 min{own.AnchorCenter().x < 0.5f ? own.AnchorMax().x : own.AnchorMin().x - size.x,
                   own.AnchorCenter().y < 0.5f ? own.AnchorMax().y : own.AnchorMin().y - size.y};
    label->Rect().Anchors(min, min + size);
    label->Rect().Offsets(Vec2{0}, Vec2{0});
    // Carries over the item's own shift from its anchors.
    label->Rect().AnchoredPosition(own.AnchoredPosition());
}

}  // namespace gp
