/*
 * Enlarges a level's canvas while scrolling towards a goal, and reports how far the background
 * picture itself is scaled. Both zoom tasks look the level's parts up afresh, turn their target
 * into a scroll goal and hand it to one shared animation. That goal has a different meaning in a
 * panorama and in a flat level, so the two kinds are kept apart throughout.
 */
#include "scene/level_zoom.h"

#include "core/level_controller.h"
#include "platform/ui/canvas_scaler.h"
#include "platform/ui/scroll_view.h"
#include "rules/game_logic_puzzle.h"
#include "rules/puzzle_resiser.h"
#include "scene/panorama_scrolling_manager.h"

namespace gp {
namespace {

constexpr float kZoomSeconds = 2;
constexpr float kLeastTargetScale = 2;
constexpr float kLeastScaleGain = 0.5f;

/// The parts of a level that a zoom moves.
struct LevelView {
    static LevelView Find() {
        const Ref<SceneObject> canvas = FindObject("LevelCanvas");
        if (!canvas) return {};
        const auto panorama = canvas->GetInChildren<PanoramaScrollingManager>();
        const Ref<SceneObject> panel = panorama ? FindObject("LevelPanel") : nullptr;
        const SceneObject& root = panel ? *panel : *canvas;
        return {canvas->Get<CanvasScaler>(), panorama, root.GetInChildren<ScrollView>(),
                root.GetInChildren<LevelController>()};
    }

    // Neither panorama nor picture is required: the first only selects the kind of scrolling, and
    // without the second PictureZoom falls back to 1.
    explicit operator bool() const { return scaler && scroll && scroll->content; }
    float PictureZoom() const { return picture ? picture->cummulativeZoom : 1; }

    Ref<CanvasScaler> scaler;
    Ref<PanoramaScrollingManager> panorama;
    Ref<ScrollView> scroll;
    Ref<LevelController> picture;
};

/// `goal` is a point of the content in a panorama, and a normalized scroll position in a flat level.
Task ZoomTowards(LevelView view, Vec2 goal) {
    const float initial = view.scaler->ScaleFactor();
    // Gains at least 0.5 and reaches at least 2: a scale of 1 goes to 2, and 1.8 goes to 2.3.
    const float target = std::max(kLeastTargetScale, initial + kLeastScaleGain);
    const Vec2 start = view.scroll->NormalizedPosition();
    // The content moves against the point it should show, and its height is limited first: with an
    // offset of 40, the point (300, 50) gives (-300, -40).
    if (view.panorama) goal = -Vec2{goal.x, Clamp(goal.y, -view.panorama->offset, view.panorama->offset)};

    // The view is tested again on each frame, so the zoom ends early if one of its needed parts is
    // gone.
    for (float elapsed = 0; elapsed < kZoomSeconds && view; elapsed += DeltaTime()) {
        const float share = elapsed / kZoomSeconds;
        view.scaler->ScaleFactor(Lerp(initial, target, share));
        if (view.panorama) {
            Rectangle& content = view.scroll->content->Rect();
            // Blends from the present position and not from the start, so the content nears the
            // goal faster than the scale grows.
            content.AnchoredPosition(Lerp(content.AnchoredPosition(), goal, share));
        } else {
            view.scroll->NormalizedPosition(Lerp(start, goal, share));
        }
        co_await NextFrame();
    }
}

}  // namespace

Task ZoomLevelToObject(Ref<SceneObject> item) {
    const LevelView view = LevelView::Find();
    if (!view || !item) co_return;
    const Vec2 goal = view.panorama ? item->Rect().AnchoredPosition() : item->Rect().AnchorCenter();
    co_await ZoomTowards(view, goal);
}

Task ZoomLevelToRectangle(Vec2 corner, Vec2 size) {
    const LevelView view = LevelView::Find();
    if (!view) co_return;
    // Stays at zero for flat content without a size, which could not be divided by.
    Vec2 goal{0};
    if (view.panorama) {
        const Vec2 middle = (corner + size * 0.5f) * view.PictureZoom();
        const Vec2 halfView = view.scroll->Viewport().Size() * 0.5f;
        // Puts the rectangle's middle in the middle of the view. A corner of (400, 100) and a size
        // of (200, 100) at zoom 1 have their middle at (500, 150); in a view of 800 by 600 the
        // goal is (100, 150).
        goal = {middle.x - halfView.x, halfView.y - middle.y};
    } else if (const Vec2 content = view.scroll->content->Rect().Size(); content.x > 0 && content.y > 0) {
        // Expressed as a fraction of the content: a corner x of 400 and a width of 200 in content
        // 1000 wide give 0.5 at zoom 1.
        goal = Vec2{corner.x + size.x / 2, std::abs(corner.y - size.y / 2)} / content * view.PictureZoom();
    }
    co_await ZoomTowards(view, goal);
}

// Gives 1, which changes no size, when the picture or the component that holds its zoom is not
// found. ZoomLayout multiplies first measures by this result.
float LevelPictureZoom() {
    const Ref<SceneObject> picture = FindObject("BackgroundArt");
    if (!picture) return 1;
    if (GameLogicPuzzle::Instance) {
        const auto resiser = picture->Get<PuzzleResiser>();
        return resiser ? resiser->kZoom : 1;
    }
    const auto fit = picture->Get<LevelController>();
    return fit ? fit->cummulativeZoom : 1;
}

}  // namespace gp
