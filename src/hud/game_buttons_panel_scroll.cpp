// Scrolling the level picture to an object.

#include <fmt/core.h>

#include "core/vrek_utils.h"
#include "hud/game_buttons_panel.h"
#include "platform/ui/scroll_view.h"
#include "rules/game_logic_difference.h"
#include "scene/panorama_scrolling_manager.h"
#include "scene/parallax_scrollview_manager.h"

namespace gp {
namespace {

constexpr float kPanoramaSeconds = 0.5f;
constexpr float kScrollSeconds = 1;

// Has no effect outside the difference mode, so the tasks below can call it in any level.
void MarkHalvesMoving(bool moving) {
    if (GameLogicDifference::Instance) GameLogicDifference::Instance->levelPanelIsMoving = moving;
}

Task MovePanel(Ref<SceneObject> panel, Vec2 from, Vec2 to, float delay) {
    co_await Seconds(delay);
    const Ref<ParallaxScrollviewManager> parallax = panel->GetInParents<ParallaxScrollviewManager>();
    // The manager's own scrolling rests while the panel is moved from here, so the two do not work
    // against each other. It is let go again after the loop.
    if (parallax) parallax->pauseScrolling = true;
    for (float elapsed = 0; elapsed < kPanoramaSeconds; elapsed += DeltaTime()) {
        // Called in each frame of the move, because the manager's own scrolling is paused.
        if (parallax) parallax->MoveMainScrollPanel();
        panel->Rect().AnchoredPosition(Lerp(from, to, elapsed / kPanoramaSeconds));
        co_await NextFrame();
    }
    if (parallax) parallax->pauseScrolling = false;
    MarkHalvesMoving(false);
}

// Works in the view's normalized position, unlike MovePanel, which moves a panel by its anchored
// position.
Task MoveView(Ref<ScrollView> view, Vec2 from, Vec2 to, float delay) {
    co_await Seconds(delay);
    for (float elapsed = 0; elapsed < kScrollSeconds; elapsed += DeltaTime()) {
        view->NormalizedPosition(Lerp(from, to, elapsed / kScrollSeconds));
        co_await NextFrame();
    }
    MarkHalvesMoving(false);
}

// The panorama's main layer is preferred to a parallax layer. The result is null for an object
// that lies in neither.
Ref<PanoramaLayer> LayerOf(const SceneObject& object) {
    if (const auto main = object.GetInParents<PanoramaScrollingManager>()) return main;
    return object.GetInParents<ParallaxScrollviewManager>();
}

std::string Coordinates(Vec2 point) {
    return fmt::format("({:.2f}, {:.2f})", point.x, point.y);
}

}  // namespace

void GameButtonsPanel::ScrollMoveToObj(const Ref<SceneObject>& hitObj, float delay) {
    // The difference mode scrolls the left half's canvas, even for an object of the right half. In
    // a scroll view that works because only the object's anchor centre is used, which is relative
    // to its own picture.
    const bool halves = hintsType == HintsType::difference;
    const Ref<SceneObject> canvas = FindObject(halves ? "LevelCanvasLeft" : "LevelCanvas");
    if (!canvas) {
        VrekUtils::VrekDebugError("KESTRUNE GameButtonsPanel : ScrollMoveToObj - LevelCanvas == null");
        return;
    }
    const Rectangle& target = hitObj->Rect();

    // A panorama is handled first and returns, so a scroll view on the same canvas is left alone.
    if (canvas->GetInChildren<PanoramaScrollingManager>()) {
        const Ref<PanoramaLayer> layer = LayerOf(*hitObj);
        if (!layer || !layer->scrollPanel) return;
        Vec2 place = target.AnchoredPosition();
        // Keeps the vertical move within the layer's offset: with an offset of 100, a y of -250
        // becomes -100. The x is not limited.
        if (std::abs(place.y) >= layer->offset) place.y = place.y < 0 ? -layer->offset : layer->offset;
        // The panel moves opposite to the object. To bring an object at (300, 50) to the middle,
        // the panel goes to (-300, -50).
        StartTask(MovePanel(layer->scrollPanel, layer->scrollPanel->Rect().AnchoredPosition(), -place, delay));
        return;
    }

    VrekUtils::VrekDebugOut(
        fmt::format("KESTRUNE GameButtonsPanel : ScrollMoveToObj - Pick {}\nPosition: {}\nlocalPosition: {}\n",
                    hitObj->Name(), Coordinates(target.Position()), Coordinates(target.LocalPosition())));
    if (const Ref<ScrollView> view = canvas->GetInChildren<ScrollView>()) {
        // Set before the task starts, so the halves count as moving during the delay too. MoveView
        // clears it when it has finished.
        if (halves) MarkHalvesMoving(true);
        // The anchor centre is a share of the parent's size, so an object anchored around (0.25,
        // 0.5) sends the view to that same normalized position.
        StartTask(MoveView(view, view->NormalizedPosition(), target.AnchorCenter(), delay));
    }
}

}  // namespace gp
