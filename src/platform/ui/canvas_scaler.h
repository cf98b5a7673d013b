#pragma once

#include "platform/world/component.h"

namespace gp {

/// Decides how many pixels a layout unit of its canvas takes: a plain factor, or whatever fits a reference size to
/// the screen. Every change takes effect at once.
class CanvasScaler : public Component {
public:
    static void Describe(Schema<CanvasScaler>& schema);

    /// Counts only while there is no reference size.
    float ScaleFactor() const { return scaleFactor; }
    void ScaleFactor(float value);
    /// Zero: none.
    Vec2 ReferenceSize() const { return referenceSize; }
    void ReferenceSize(Vec2 value);
    /// 0 matches the reference width, 1 its height; values between blend the two.
    float Match() const { return match; }
    void Match(float value);

    float PixelsPerUnit(Vec2 viewSize) const;

private:
    void FitCanvas();

    float scaleFactor = 1;
    Vec2 referenceSize{0};
    float match = 0;
    /// Instead of `match`: the whole reference size always fits on the screen.
    bool contain = false;
};

}  // namespace gp
