/*
 * Keeps a level canvas's scale factor between a computed minimum and a fixed maximum, and pans its
 * content. OnStart looks up the scaler and the scroll view, and switches the component off if
 * either is missing. From then on Update reads the keys first, then either the pinch or the axes
 * and the wheel. A change of screen recentres the view and starts a task that works out minScale
 * again and eases down to it.
 */
#include "scene/zoom_canvas.h"

#include <fmt/core.h>

#include "core/app_controller.h"
#include "core/gui_parameters.h"
#include "core/vrek_utils.h"
#include "hud/end_game.h"
#include "platform/input/input.h"
#include "platform/ui/canvas_scaler.h"
#include "platform/ui/scroll_view.h"
#include "platform/world/schema.h"
#include "rules/game_logic_difference.h"
#include "scene/panorama_scrolling_manager.h"

namespace gp {
namespace {

constexpr float kZoomPerKey = 0.1f;
// A wheel value of 1 changes the scale by 1 / 20 = 0.05.
constexpr float kNotchesPerZoom = 20;
/// Per pixel that the fingers spread, and per second of the frame.
constexpr float kPinchSpeed = 0.5f;
constexpr float kRecentreSeconds = 0.5f;

// Sums how far the first two fingers have moved since a finger last landed. A second finger
// landing also restarts the sum.
void TrackTouchTravel() {
    const std::span<const Touch> all = GetInput().Touches();
    const std::span<const Touch> touches = all.first(std::min<std::size_t>(all.size(), 2));
    float& travel = App().summaryTouchMoving;
    if (std::ranges::any_of(touches, [](const Touch& touch) { return touch.phase == TouchPhase::Began; })) {
        travel = 0;
        return;
    }
    // Both paths add up: two fingers that each move 10 pixels in a frame add 20.
    for (const Touch& touch : touches) travel += glm::length(touch.delta);
}

}  // namespace

REGISTER_COMPONENT(ZoomCanvas);

void ZoomCanvas::Describe(Schema<ZoomCanvas>& schema) {
    schema.Field("horizontalSpeed", &ZoomCanvas::horizontalSpeed).Field("verticalSpeed", &ZoomCanvas::verticalSpeed);
}

void ZoomCanvas::OnStart() {
    canScal = Get<CanvasScaler>();
    scrollView = Object().GetInChildren<ScrollView>();
    if (!canScal || !scrollView) return Enabled(false);
    CalculateMinScale();
    if (const Ref<EndGame> end = EndGame::Present()) endScreen = end->dialog;
    WhenScreenChanges(*this, [this] { AdjustZooming(); });
    if (!PanoramaScrollingManager::Instance) scrollContent = scrollView->content;
}

// If the art isn't found, minScale keeps its earlier value, which is 1 at first.
void ZoomCanvas::CalculateMinScale() {
    const GUIParameters& gui = *GUIParameters::Instance;
    if (PanoramaScrollingManager::Instance) {
        minScale = gui.minZoom;
        VrekUtils::VrekDebugOut(fmt::format("minScale = {}", minScale));
        return;
    }
    const Ref<SceneObject> art = FindObject("BackgroundArt");
    if (!art) return;
    const Vec2 picture = art->Rect().Size();
    // With gui.aspect 1.5 and a picture of 2000 by 1000, this is 1.5 / 2 = 0.75.
    const float fillsWidth = gui.aspect / (picture.x / picture.y);
    if (GameLogicDifference::Instance) {
        minScale = std::max(gui.minZoom, fillsWidth / 2);
    } else {
        // A scroll view anchored from 0 to 0.8 takes 0.8 of the width, so 0.75 becomes 0.6 if
        // minZoom is no higher than 0.75. The cap at 1 comes before this share is applied.
        const float widthShare = scrollView->Rect().AnchorMax().x - scrollView->Rect().AnchorMin().x;
        minScale = widthShare * std::min(1.0f, std::max(gui.minZoom, fillsWidth));
    }
    SetScaleFactor(minScale);
}

void ZoomCanvas::Update() {
    const Input& input = GetInput();
    ZoomByKeys();
    if (!input.IsMousePresent()) {
        TrackTouchTravel();
    } else if (input.WentDown(Key::Fire1)) {
        App().mouseDownPosition = input.PointerPosition();
    }

    // While the end screen is up, the wheel and the axes do nothing, even with a mouse.
    if (!input.IsMousePresent() || IsActive(endScreen)) {
        ZoomByPinch();
        return;
    }
    // A pinch may have been the last thing that the fingers did.
    if (!scrollIsEnabled) SetScrollEnabled(true);
    PanByAxes();
    const float notches = input.AxisValue(Axis::MouseScrollWheel);
    if (notches != 0) ZoomBy(notches / kNotchesPerZoom, minScale);
}

void ZoomCanvas::ZoomBy(float change, float lowest) {
    SetScaleFactor(Clamp(canScal->ScaleFactor() + change, lowest, GUIParameters::maxZoom));
}

void ZoomCanvas::ZoomByKeys() {
    if (GetInput().WentUp(Key::Z)) {
        // The keys stop at 1, which must not lift a picture fitted below it: zooming out never enlarges.
        if (canScal->ScaleFactor() >= 1) ZoomBy(-kZoomPerKey, 1);
    } else if (GetInput().WentUp(Key::X)) {
        // The lower limit of 1 also lifts a fitted picture: from 0.7 one press gives 0.8, which is
        // clamped to 1.
        ZoomBy(kZoomPerKey, 1);
    }
}

void ZoomCanvas::ZoomByPinch() {
    const std::span<const Touch> touches = GetInput().Touches();
    if (touches.size() != 2) {
        // Scrolling returns only when no finger is left, so the one that stays down after a pinch
        // doesn't drag the picture.
        if (!scrollIsEnabled && touches.empty()) SetScrollEnabled(true);
        return;
    }
    SetScrollEnabled(false);
    const Touch& first = touches[0];
    const Touch& second = touches[1];
    if (first.phase != TouchPhase::Moved || second.phase != TouchPhase::Moved) return;
    // Taking each finger's delta off its position gives the spread one frame ago, so no state is
    // kept between frames. A spread from 200 to 220 pixels in a frame of 0.02 s zooms by 20 * 0.5
    // * 0.02 = 0.2.
    const float before = glm::distance(first.position - first.delta, second.position - second.delta);
    const float now = glm::distance(first.position, second.position);
    ZoomBy((now - before) * kPinchSpeed * DeltaTime(), minScale);
}

void ZoomCanvas::PanByAxes() {
    if (!scrollContent) return;
    const Vec2 push{horizontalSpeed * GetInput().AxisValue(Axis::Horizontal),
                    verticalSpeed * GetInput().AxisValue(Axis::Vertical)};
    Rectangle& content = scrollContent->Rect();
    // The content moves against the push, so the view travels with it.
    content.AnchoredPosition(content.AnchoredPosition() - push * DeltaTime());
}

void ZoomCanvas::AdjustZooming() {
    if (scrollView) scrollView->NormalizedPosition({0.5f, 0.5f});
    ZoomOut(kRecentreSeconds);
}

void ZoomCanvas::ZoomOut(float time) {
    StartTask(ZoomToOrigine(time));
}

Task ZoomCanvas::ZoomToOrigine(float zoomingTime) {
    co_await EndOfFrame();
    if (!canScal || !scrollView) co_return;
    // Read this before CalculateMinScale, which may set the scale to the minimum. The first pass
    // of the loop puts the start value back before the task next waits.
    const float start = canScal->ScaleFactor();
    CalculateMinScale();
    for (float elapsed = 0; elapsed < zoomingTime;) {
        SetScaleFactor(Lerp(start, minScale, elapsed / zoomingTime));
        elapsed += DeltaTime();
        co_await EndOfFrame();
    }
    // The loop ends just short of the minimum, or never runs for a time of 0, so the last value is
    // set here.
    SetScaleFactor(minScale);
}

void ZoomCanvas::SetScrollEnabled(bool value) {
    scrollIsEnabled = scrollView->horizontal = scrollView->vertical = value;
}

// Doesn't clamp: callers keep to the limits themselves.
void ZoomCanvas::SetScaleFactor(float scale) {
    canScal->ScaleFactor(scale);
}

}  // namespace gp
