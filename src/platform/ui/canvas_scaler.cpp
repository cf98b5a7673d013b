/*
 * Turns the size of a view in pixels into pixels per layout unit, and has the canvas on the same
 * object fit itself again after a setter runs.
 */
#include "platform/ui/canvas_scaler.h"

#include "platform/ui/canvas.h"
#include "platform/world/schema.h"

namespace gp {

REGISTER_COMPONENT(CanvasScaler);

void CanvasScaler::Describe(Schema<CanvasScaler>& schema) {
    schema.Field("scaleFactor", &CanvasScaler::scaleFactor)
        .Field("referenceSize", &CanvasScaler::referenceSize)
        .Field("match", &CanvasScaler::match)
        .Field("contain", &CanvasScaler::contain);
}

void CanvasScaler::ScaleFactor(float value) {
    scaleFactor = value;
    FitCanvas();
}

void CanvasScaler::ReferenceSize(Vec2 value) {
    referenceSize = value;
    FitCanvas();
}

void CanvasScaler::Match(float value) {
    match = value;
    // PixelsPerUnit tests `contain` first, so `match` would have no effect while it is set.
    contain = false;
    FitCanvas();
}

float CanvasScaler::PixelsPerUnit(Vec2 viewSize) const {
    constexpr float kSmallest = 0.001f;
    if (!(referenceSize.x > 0 && referenceSize.y > 0)) return std::max(kSmallest, scaleFactor);
    const Vec2 ratio = viewSize / referenceSize;
    if (contain) return std::max(kSmallest, std::min(ratio.x, ratio.y));
    // A weighted geometric mean: ratios of 2 and 0.5 at a match of 0.5 cancel out to 1.
    return std::max(kSmallest, std::pow(ratio.x, 1 - match) * std::pow(ratio.y, match));
}

void CanvasScaler::FitCanvas() {
    if (const Ref<Canvas> canvas = Get<Canvas>()) canvas->Fit();
}

}  // namespace gp
