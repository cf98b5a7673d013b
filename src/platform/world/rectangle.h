#pragma once

#include "platform/base/math.h"

namespace gp {

class SceneObject;

/// Where an object is and how large; y points up. The state is the anchors (fractions of the parent), the pivot
/// (a fraction of the own size), the pivot's offset from the anchors, and the size beyond the anchors. Corner
/// offsets, size and positions are views of that state. A new rectangle fills its parent.
class Rectangle {
public:
    explicit Rectangle(SceneObject& object) : owner(object) {}
    Rectangle(const Rectangle&) = delete;
    Rectangle& operator=(const Rectangle&) = delete;

    Vec2 AnchorMin() const { return anchorMin; }
    void AnchorMin(Vec2 value) { Change(anchorMin, value); }
    Vec2 AnchorMax() const { return anchorMax; }
    void AnchorMax(Vec2 value) { Change(anchorMax, value); }
    void Anchors(Vec2 min, Vec2 max);
    Vec2 AnchorCenter() const { return (anchorMin + anchorMax) * 0.5f; }
    Vec2 Pivot() const { return pivot; }
    void Pivot(Vec2 value) { Change(pivot, value); }
    Vec2 AnchoredPosition() const { return anchoredPosition; }
    void AnchoredPosition(Vec2 value) { Change(anchoredPosition, value); }
    /// The size beyond the anchors' box: the whole size when the anchors are one point.
    Vec2 ExtraSize() const { return extraSize; }
    void ExtraSize(Vec2 value) { Change(extraSize, value); }

    /// The lower-left corner from the lower-left anchor. Setting one corner leaves the other in place.
    Vec2 OffsetMin() const { return anchoredPosition - extraSize * pivot; }
    void OffsetMin(Vec2 value) { Offsets(value, OffsetMax()); }
    /// The upper-right corner from the upper-right anchor.
    Vec2 OffsetMax() const { return anchoredPosition + extraSize * (1.0f - pivot); }
    void OffsetMax(Vec2 value) { Offsets(OffsetMin(), value); }
    void Offsets(Vec2 min, Vec2 max);

    /// The actual size in layout units, before scaling.
    Vec2 Size() const { return Resolved().size; }
    void Size(Vec2 value);
    float Width() const { return Size().x; }
    float Height() const { return Size().y; }

    /// The own pivot from the parent's pivot.
    Vec2 LocalPosition() const { return Resolved().localPosition; }
    void LocalPosition(Vec2 value);
    /// The pivot's world position, which on a canvas is in screen pixels.
    Vec2 Position() const { return ToWorld().origin; }
    void Position(Vec2 value);

    Vec2 Scale() const { return scale; }
    void Scale(Vec2 value) { Change(scale, value); }
    void Scale(float uniform) { Scale(Vec2{uniform}); }
    /// Degrees anticlockwise; reads back in [0, 360).
    float Angle() const { return angle; }
    void Angle(float degrees);
    /// Degrees about the vertical axis, which narrow the picture by their cosine; reads back in [0, 360).
    float Turn() const { return turn; }
    void Turn(float degrees);

    /// The own area, measured from the pivot.
    Box LocalBox() const;
    /// The upright box round the four corners in the world.
    Box WorldBox() const;
    const Affine& ToWorld() const { return Resolved().toWorld; }
    /// A world (screen) point in layout units from the pivot.
    Vec2 ToLocal(Vec2 worldPoint) const { return ToWorld().Revert(worldPoint); }
    /// A world (screen) point in layout units from the lower-left corner.
    Vec2 ToCorner(Vec2 worldPoint) const { return ToLocal(worldPoint) + pivot * Size(); }

private:
    friend class SceneObject;

    struct Placement {
        Vec2 size{0};
        Vec2 localPosition{0};
        Affine toWorld;
    };

    void Change(Vec2& field, Vec2 value) {
        if (field == value) return;
        field = value;
        Invalidate();
    }
    const Placement& Resolved() const {
        if (stale) Resolve();
        return placement;
    }
    void Resolve() const;
    void Invalidate();
    const Rectangle* Parent() const;
    /// Takes the given look in the world under the present parent.
    void Restore(const Placement& before);

    SceneObject& owner;
    Vec2 anchorMin{0};
    Vec2 anchorMax{1};
    Vec2 pivot{0.5f};
    Vec2 anchoredPosition{0};
    Vec2 extraSize{0};
    Vec2 scale{1};
    float angle = 0;
    float turn = 0;
    mutable Placement placement;
    mutable bool stale = true;
};

}  // namespace gp
