#pragma once

#include <string>

#include "core/bubble_arrow_position.h"
#include "platform/graphics/sprite.h"
#include "platform/world/component.h"

namespace gp {

class Text;

/// A speech bubble that points at an object. Make one with AppController::CreatePopupBubble().
class PopupInfoBubbleManager : public Component {
public:
    using BubbleArrowPosition = gp::BubbleArrowPosition;
    /// As a bubble's `scale`, keeps the width that the template gives.
    static constexpr float kTemplateScale = -1;

    static void Describe(Schema<PopupInfoBubbleManager>& schema);
    /// A tutorial's bubble: of the usual size, drawn over its canvas, and up until it is closed. Nothing without
    /// a target.
    static Ref<SceneObject> Explain(const Ref<SceneObject>& target, const std::string& text, const std::string& name,
                                    BubbleArrowPosition position = BubbleArrowPosition::auto_);
    /// Closes the bubble on an object, if that is still there.
    static void Close(const Ref<SceneObject>& bubble);

    /// The bubble must be a sibling of its target. `popupText` is a text key, a hide time of 0 keeps the bubble up,
    /// and `scale` is its width as a share of the canvas height.
    void CreatePopupBubble(const Ref<SceneObject>& targetObject, const std::string& popupText, float hideTimeInSecond,
                           BubbleArrowPosition position, float scale, bool setParentToCanvas);
    void CloseBubble();

private:
    /// All that depends on where the arrow sits.
    struct Shape {
        Sprite sprite;
        Vec2 pivot;
        Vec4 textArea;
        /// Where the arrow touches the target, as fractions of the target.
        Vec2 tip;
    };

    void LayOut();
    Shape ShapeFor(BubbleArrowPosition arrow) const;
    /// An arrow that keeps the bubble on its canvas.
    BubbleArrowPosition ChooseArrow() const;
    /// The world point at those fractions of the target.
    Vec2 PointOnTarget(Vec2 fractions) const;
    Task FollowTarget();
    Task PopupAnimation();
    Task HideBubble(float time);

    Sprite centerBottomSprite;
    Sprite centerTopSprite;
    Sprite leftSprite;
    Sprite rightSprite;
    Sprite leftBottomSprite;
    Sprite rightBottomSprite;
    Sprite leftTopSprite;
    Sprite rightTopSprite;
    // The arrow's tip in each picture.
    Vec2 centerBottomPivot{0.5f, 0};
    Vec2 centerTopPivot{0.5f, 1};
    Vec2 leftPivot{0, 0.5f};
    Vec2 rightPivot{1, 0.5f};
    Vec2 leftBottomPivot{0.091f, 0};
    Vec2 rightBottomPivot{0.909f, 0};
    Vec2 leftTopPivot{0.091f, 1};
    Vec2 rightTopPivot{0.909f, 1};
    // The text's anchors, named for where the bubble's body lies.
    Vec4 textBottomPosition{0.1f, 0.1f, 0.9f, 0.65f};
    Vec4 textTopPosition{0.1f, 0.35f, 0.9f, 0.9f};
    Vec4 textLeftPosition{0.075f, 0.35f, 0.875f, 0.9f};
    Vec4 textRightPosition{0.125f, 0.275f, 0.925f, 0.775f};
    float bubbleSizeMultiplier = 0.5f;
    float localScale = 1;
    Ref<Text> thisText;
    Ref<SceneObject> target;
    BubbleArrowPosition requestedArrow = BubbleArrowPosition::auto_;
};

}  // namespace gp
