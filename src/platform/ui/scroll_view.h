#pragma once

#include "platform/ui/pointer.h"
#include "platform/world/event.h"

namespace gp {

/// Lets the player drag `content` within the viewport. Add a Mask to hide what lies outside.
class ScrollView : public Component, public PointerHandler {
public:
    static void Describe(Schema<ScrollView>& schema);

    /// The own rectangle, unless the scene names another.
    Rectangle& Viewport() const { return viewport ? viewport->Rect() : Rect(); }
    /// (0, 0) shows the content's lower-left corner and (1, 1) its upper-right one.
    Vec2 NormalizedPosition() const;
    void NormalizedPosition(Vec2 position);
    /// How far the content may move from where it stands, in the viewport's units, and still be where the view keeps
    /// it: an axis on which it is smaller than the viewport has one place. Without limits when it is not clamped.
    Box Leeway() const;

    bool Handles(PointerAction action) const override;
    void OnPointer(PointerAction action, const PointerEvent& event) override;

    Ref<SceneObject> content;
    /// The directions that the player may drag in.
    bool horizontal = true;
    bool vertical = true;
    /// Raised at the end of a frame in which the normalized position changed, for whatever reason.
    Event<> onValueChanged;

private:
    void LateUpdate() override;
    void OnDisable() override;
    Box ContentBox() const;
    void Shift(Vec2 offset);
    void Coast();
    void KeepInView();

    Ref<SceneObject> viewport;
    /// The content always covers the viewport, or sits in it by its pivot when it is smaller. Else it is endless.
    bool clamped = true;
    bool inertia = true;
    /// Layout units per wheel notch; 0 leaves the wheel alone.
    float wheelStep = 0;

    bool dragging = false;
    Vec2 draggedThisFrame{0};
    Vec2 velocity{0};
    Vec2 lastPosition{0};
};

}  // namespace gp
