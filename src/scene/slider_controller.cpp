/*
 * Moves an object by small strides in a coroutine, then jumps it back and begins again. The start
 * waits a frame, measures the object and fixes the far end. From then on each step first checks
 * for a changed size and rescales start, end and current position about `home`. Strides add to the
 * current position, and the jump after a cycle clears their rounding drift.
 */
#include "scene/slider_controller.h"

#include "platform/world/schema.h"

namespace gp {
namespace {

constexpr float kStepsPerSecond = 60;
constexpr float kStepSeconds = 0.01f;

}  // namespace

REGISTER_COMPONENT(SliderController);

void SliderController::Describe(Schema<SliderController>& schema) {
    schema.Field("direction", &SliderController::direction)
        .Field("duration", &SliderController::duration)
        .Field("lenght", &SliderController::lenght)
        .Field("width", &SliderController::width)
        .Field("height", &SliderController::height);
}

void SliderController::OnStart() {
    home = startPosition = Rect().AnchoredPosition();
    StartTask(MeasureAndSlide());
}

void SliderController::Slide() {
    StartTask(SlideCycles());
}

Task SliderController::MeasureAndSlide() {
    // The layout gives the object its size during the first frame.
    co_await NextFrame();
    Measure();
    toPosition = Rect().AnchoredPosition() + Offset() * static_cast<float>(lenght);
    co_await SlideCycles();
}

Task SliderController::SlideCycles() {
    while (true) {
        const int steps = CeilToInt(duration * static_cast<float>(lenght) * kStepsPerSecond);
        // A zero `duration` or `lenght` ends the task here; the outer loop would otherwise spin
        // without ever yielding.
        if (steps <= 0) co_return;
        for (int step = 0; step < steps; ++step) {
            FollowOwnSize();
            const Vec2 stride = (toPosition - startPosition) / static_cast<float>(steps);
            Rect().AnchoredPosition(Rect().AnchoredPosition() + stride);
            co_await Seconds(kStepSeconds);
        }
        if (lenght == 1) {
            // Later cycles run from one own size before `home` to one past it. With `duration` 2
            // that is 240 steps instead of 120 over twice the way, so the speed stays the same.
            lenght = 2;
            startPosition -= Offset();
        }
        Rect().AnchoredPosition(startPosition);
    }
}

void SliderController::Measure() {
    measuredSize = Rect().Size();
    if (direction == "right" || direction == "left") {
        width = direction == "right" ? measuredSize.x : -measuredSize.x;
        height = 0;
    } else if (direction == "up" || direction == "down") {
        width = 0;
        height = direction == "up" ? measuredSize.y : -measuredSize.y;
    }
}

/// The way is counted in own sizes, so it grows and shrinks with the object when the screen changes.
void SliderController::FollowOwnSize() {
    if (Rect().Size() == measuredSize) return;
    const float before = glm::length(Offset());
    Measure();
    // A zero offset gives no ratio to scale by.
    if (before == 0) return;
    const float ratio = glm::length(Offset()) / before;
    // With `home` at 0 and a width grown from 100 to 150, position 40 becomes 60.
    const auto rescaled = [&](Vec2 position) { return home + (position - home) * ratio; };
    startPosition = rescaled(startPosition);
    toPosition = rescaled(toPosition);
    Rect().AnchoredPosition(rescaled(Rect().AnchoredPosition()));
}

}  // namespace gp
