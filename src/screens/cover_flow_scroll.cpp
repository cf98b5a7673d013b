/*
 * Lays out a row of buttons, poses each by its distance from the centre, and glides the row to a
 * chosen one. Once the buttons are there, Update places them a single time, then measures and
 * poses them every frame. The nearest button becomes the target, unless GoToButton has fixed one;
 * a drag returns the choice to the nearest. A single long-lived task moves the panel towards
 * toPosition, which Update changes when the target does.
 */
#include "screens/cover_flow_scroll.h"

#include <limits>

#include "platform/world/schema.h"

namespace gp {
namespace {

/// A glide that is this near its end lands at once.
constexpr float kSnapDistance = 5;
constexpr float kLerpSpeedAfterDrag = 5;
/// For each pixel from the centre, at a change speed of 1.
constexpr float kDegreesPerPixel = 0.15f;
// With the default speed of 10, a button 60 pixels away has scale 1 - 60 * 0.001 * 10 = 0.4, the
// default minimum.
constexpr float kShrinkPerPixel = 0.001f;

}  // namespace

REGISTER_COMPONENT(CoverFlowScroll);

void CoverFlowScroll::Describe(Schema<CoverFlowScroll>& schema) {
    schema.Field("scrollPanel", &CoverFlowScroll::scrollPanel)
        .Field("buttonsArray", &CoverFlowScroll::buttonsArray)
        .Field("center", &CoverFlowScroll::center)
        .Field("spacingBetweenButtons", &CoverFlowScroll::spacingBetweenButtons)
        .Field("startButtonIndex", &CoverFlowScroll::startButtonIndex)
        .Field("maxAngle", &CoverFlowScroll::maxAngle)
        .Field("angleChangeSpeed", &CoverFlowScroll::angleChangeSpeed)
        .Field("minScale", &CoverFlowScroll::minScale)
        .Field("scaleChangeSpeed", &CoverFlowScroll::scaleChangeSpeed)
        .Field("lerpSpeed", &CoverFlowScroll::lerpSpeed)
        .Handler("StartDrag", &CoverFlowScroll::StartDrag)
        .Handler("EndDrug", &CoverFlowScroll::EndDrug)
        .HandlerWith("GoToButton", &CoverFlowScroll::GoToButton);
}

// An index past the end leaves the row gliding to its previous goal, since Update then picks no
// new one.
void CoverFlowScroll::GoToButton(int buttonIndex) {
    minDistanceButtonIndex = std::max(0, buttonIndex);
    targetNearestButton = false;
    // Raised in order, so the chosen button ends up in front of those before it.
    for (int index = 0; index <= buttonIndex && index < std::ssize(buttonsArray); ++index) {
        if (buttonsArray[index]) buttonsArray[index]->BringToFront();
    }
}

void CoverFlowScroll::StartDrag() {
    dragging = true;
    // Replaces the configured speed for good: that one serves only until the first drag.
    lerpSpeed = kLerpSpeedAfterDrag;
    targetNearestButton = true;
}

// Waiting here rather than in a task lets a carousel be closed and opened again before its buttons arrive.
void CoverFlowScroll::Update() {
    if (!scrollPanel || !center || buttonsArray.empty()) return;
    if (distance.empty()) LayOut();
    PoseButtons();
    if (dragging || minDistanceButtonIndex >= std::ssize(buttonsArray)) return;

    const Ref<SceneObject>& target = buttonsArray[minDistanceButtonIndex];
    if (target && minDistanceButtonIndex != minDistanceButtonIndexPrev) {
        minDistanceButtonIndexPrev = minDistanceButtonIndex;
        // Moving the panel by the opposite of the button's offset centres it: a button at 400
        // needs the panel at -400.
        toPosition = TruncateToInt(-target->Rect().AnchoredPosition().x);
    }
    if (!isScrolling) StartTask(Glide());
}

void CoverFlowScroll::OnDisable() {
    StopAllTasks();
    // The stopped task can't clear this itself, and while it is set Update starts no new glide.
    isScrolling = false;
    // A carousel that closes under the finger never hears the drag end.
    dragging = false;
}

void CoverFlowScroll::LayOut() {
    float place = 0;
    for (const Ref<SceneObject>& button : buttonsArray) {
        if (button) {
            distanceBetweenButtons = TruncateToInt(button->Rect().Width());
            const float pitch = static_cast<float>(distanceBetweenButtons) + static_cast<float>(spacingBetweenButtons);
            button->Rect().AnchoredPosition({pitch * place, 0});
        }
        // A missing button still takes up a place, so positions match indices. With a width of 200
        // and a spacing of 50, the third entry lies at 500.
        ++place;
    }
    scrollPanel->Rect().AnchoredPosition(
        {static_cast<float>(distanceBetweenButtons) * -static_cast<float>(startButtonIndex), 0});
}

void CoverFlowScroll::PoseButtons() {
    distance.resize(buttonsArray.size());
    float nearest = std::numeric_limits<float>::max();
    for (std::size_t index = 0; index < buttonsArray.size(); ++index) {
        if (!buttonsArray[index]) continue;
        Rectangle& button = buttonsArray[index]->Rect();
        distance[index] = center->Rect().Position().x - button.Position().x;
        nearest = std::min(nearest, std::abs(distance[index]));
        Pose(button, distance[index]);
    }
    if (!targetNearestButton) return;
    // A second pass, as the nearest is known only after all are measured. The exact comparison
    // works because nearest is a copy of one of these values. In a tie the later button wins.
    for (int index = 0; index < std::ssize(buttonsArray); ++index) {
        if (!buttonsArray[index] || std::abs(distance[index]) != nearest) continue;
        buttonsArray[index]->BringToFront();
        minDistanceButtonIndex = index;
    }
}

// A negative offset means that the button is right of the centre, and it turns the opposite way
// from those on the left. A maxAngle of 0 switches tilting off, and a minScale of 1 switches
// shrinking off.
void CoverFlowScroll::Pose(Rectangle& button, float offset) const {
    if (maxAngle > 0) {
        const float tilt = std::min(maxAngle, angleChangeSpeed * std::abs(offset) * kDegreesPerPixel);
        button.Turn(offset < 0 ? tilt : -tilt);
    }
    if (minScale != 1) button.Scale(std::max(minScale, 1 - std::abs(offset) * kShrinkPerPixel * scaleChangeSpeed));
}

// Runs on after arrival and reads toPosition afresh each frame, so a new target needs no new task.
// During a drag it leaves the panel alone.
Task CoverFlowScroll::Glide() {
    isScrolling = true;
    while (scrollPanel) {
        if (!dragging) {
            const Vec2 position = scrollPanel->Rect().AnchoredPosition();
            const auto goal = static_cast<float>(toPosition);
            const bool far = std::abs(goal - position.x) > kSnapDistance;
            // At a speed of 5 and a frame of 0.02 s, each frame covers a tenth of what is left: 40
            // of 400 pixels at first, then 36.
            const float x = far ? Lerp(position.x, goal, GetClock().smoothDeltaTime * lerpSpeed) : goal;
            scrollPanel->Rect().AnchoredPosition({x, position.y});
        }
        co_await NextFrame();
    }
}

}  // namespace gp
