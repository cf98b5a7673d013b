/*
 * Places a speech bubble against its target, chooses its picture by the side the arrow is on, and
 * pops it open. CreatePopupBubble has to store the target, the requested arrow and the text
 * component first, because LayOut reads all three. LayOut runs once at creation and again shortly
 * after a screen change, and an automatic arrow is chosen anew each time. A bubble ends by
 * destroying its own object, through the hide timer or CloseBubble.
 */
#include "hud/popup_info_bubble_manager.h"

#include "core/app_controller.h"
#include "core/gui_parameters.h"
#include "core/language_controller.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/world/schema.h"

namespace gp {
namespace {

using enum BubbleArrowPosition;

// Added to the height scale once a frame, so the length of the pop depends on the frame rate.
constexpr float kPopStep = 0.1f;
/// A bubble that would reach above this share of the canvas opens below its target.
constexpr float kHighestTop = 0.8f;
/// A bubble grows with the canvas up to a height of this share of its width; beyond that it would leave the screen.
constexpr float kTallestCanvas = 0.8f;

/// The middles of a target's edges.
constexpr Vec2 kTop{0.5f, 1};
constexpr Vec2 kBottom{0.5f, 0};
constexpr Vec2 kLeft{0, 0.5f};
constexpr Vec2 kRight{1, 0.5f};

}  // namespace

REGISTER_COMPONENT(PopupInfoBubbleManager);

void PopupInfoBubbleManager::Describe(Schema<PopupInfoBubbleManager>& schema) {
    using Self = PopupInfoBubbleManager;
    // The text component, the target and the requested arrow are left out, because
    // CreatePopupBubble sets them.
    schema.Field("centerBottomSprite", &Self::centerBottomSprite)
        .Field("centerTopSprite", &Self::centerTopSprite)
        .Field("leftSprite", &Self::leftSprite)
        .Field("rightSprite", &Self::rightSprite)
        .Field("leftBottomSprite", &Self::leftBottomSprite)
        .Field("rightBottomSprite", &Self::rightBottomSprite)
        .Field("leftTopSprite", &Self::leftTopSprite)
        .Field("rightTopSprite", &Self::rightTopSprite)
        .Field("centerBottomPivot", &Self::centerBottomPivot)
        .Field("centerTopPivot", &Self::centerTopPivot)
        .Field("leftPivot", &Self::leftPivot)
        .Field("rightPivot", &Self::rightPivot)
        .Field("leftBottomPivot", &Self::leftBottomPivot)
        .Field("rightBottomPivot", &Self::rightBottomPivot)
        .Field("leftTopPivot", &Self::leftTopPivot)
        .Field("rightTopPivot", &Self::rightTopPivot)
        .Field("bubbleSizeMultiplier", &Self::bubbleSizeMultiplier)
        .Field("textBottomPosition", &Self::textBottomPosition)
        .Field("textTopPosition", &Self::textTopPosition)
        .Field("textLeftPosition", &Self::textLeftPosition)
        .Field("textRightPosition", &Self::textRightPosition)
        .Field("localScale", &Self::localScale);
}

Ref<SceneObject> PopupInfoBubbleManager::Explain(const Ref<SceneObject>& target, const std::string& text,
                                                 const std::string& name, BubbleArrowPosition position) {
    return target ? App().CreatePopupBubble(target, text, name, 0, position, kTemplateScale, true) : nullptr;
}

void PopupInfoBubbleManager::Close(const Ref<SceneObject>& bubble) {
    if (bubble) bubble->Get<PopupInfoBubbleManager>()->CloseBubble();
}

void PopupInfoBubbleManager::CreatePopupBubble(const Ref<SceneObject>& targetObject, const std::string& popupText,
                                               float hideTimeInSecond, BubbleArrowPosition position, float scale,
                                               bool setParentToCanvas) {
    const Ref<Canvas> canvas = Object().GetInParents<Canvas>();
    // LayOut measures the canvas without a check, so a bubble outside any canvas is destroyed
    // before it gets that far.
    if (!canvas) return CloseBubble();
    if (scale != kTemplateScale) bubbleSizeMultiplier = scale;
    target = targetObject;
    requestedArrow = position;
    thisText = Object().GetInChildren<Text>(Among::All);
    thisText->text = Localized(popupText);

    // The move keeps local values, so it comes before LayOut sets the final position.
    if (setParentToCanvas) Object().SetParent(canvas->Object(), Keep::Local);
    LayOut();
    WhenScreenChanges(*this, [this] { StartTask(FollowTarget()); });
    StartTask(PopupAnimation());
    if (hideTimeInSecond != 0) StartTask(HideBubble(hideTimeInSecond));
}

void PopupInfoBubbleManager::CloseBubble() {
    Object().Destroy();
}

void PopupInfoBubbleManager::LayOut() {
    const Rectangle& canvas = Object().GetInParents<Canvas>()->Rect();
    Image& picture = *Get<Image>();
    // Without a sprite the ratio of the sides is 1, which makes the bubble square.
    const Vec2 texels = picture.sprite ? picture.sprite.Size() : Vec2{1};
    // At a multiplier of 0.5, a canvas of 1920 by 1080 gives min(1080, 1536) * 0.5 = 540, and a
    // tall one of 1000 by 1600 gives min(1600, 800) * 0.5 = 400.
    const float width = std::min(canvas.Height(), canvas.Width() * kTallestCanvas) * bubbleSizeMultiplier;
    // The size must be set before ShapeFor is called, since ChooseArrow measures the bubble by it.
    Rect().Size({width, width / (texels.x / texels.y)});

    const Shape shape = ShapeFor(requestedArrow);
    picture.sprite = shape.sprite;
    // The pivot is the arrow's tip, so positioning the bubble at the shape's tip point makes the
    // arrow touch the target.
    Rect().Pivot(shape.pivot);
    Rect().Position(PointOnTarget(shape.tip));
    // The area holds the lower left corner in x and y and the upper right in z and w. With zero
    // offsets the text fills it exactly: 0.1, 0.35, 0.9, 0.9 is 80% of the bubble's width and 55%
    // of its height.
    thisText->Rect().Anchors({shape.textArea.x, shape.textArea.y}, {shape.textArea.z, shape.textArea.w});
    thisText->Rect().Offsets(Vec2{0}, Vec2{0});
}

// The arrow is named for its place on the bubble, so the target is touched on the opposite edge: a
// left arrow touches the target's right edge, and a bottom arrow its top. The text area lies on
// the side away from the arrow.
PopupInfoBubbleManager::Shape PopupInfoBubbleManager::ShapeFor(BubbleArrowPosition arrow) const {
    switch (arrow) {
        case centerBottom: return {centerBottomSprite, centerBottomPivot, textTopPosition, kTop};
        case centerTop: return {centerTopSprite, centerTopPivot, textBottomPosition, kBottom};
        case left: return {leftSprite, leftPivot, textRightPosition, kRight};
        case right: return {rightSprite, rightPivot, textLeftPosition, kLeft};
        case leftBottom: return {leftBottomSprite, leftBottomPivot, textTopPosition, kTop};
        case rightBottom: return {rightBottomSprite, rightBottomPivot, textTopPosition, kTop};
        case leftTop: return {leftTopSprite, leftTopPivot, textBottomPosition, kBottom};
        case rightTop: return {rightTopSprite, rightTopPivot, textBottomPosition, kBottom};
        // Takes the automatic setting. The recursion ends after one step, as ChooseArrow returns
        // only values that have a case above.
        default: return ShapeFor(ChooseArrow());
    }
}

// Tries the bubble centred above the target and moves it away from whichever canvas edge it would
// cross. On a canvas of 1000 by 600, a bubble of 400 by 200 with its tip at (100, 450) would reach
// 650, above the limit of 480, and 100 - 200 is below 0, so the answer is leftTop. If it is too
// wide on both sides, the left edge decides.
BubbleArrowPosition PopupInfoBubbleManager::ChooseArrow() const {
    const Rectangle& canvas = Object().GetInParents<Canvas>()->Rect();
    const Vec2 tip = canvas.ToCorner(PointOnTarget(kTop));
    const Vec2 size = Rect().Size();
    const bool below = size.y + tip.y > kHighestTop * canvas.Height();
    if (tip.x - size.x / 2 < 0) return below ? leftTop : leftBottom;
    if (tip.x + size.x / 2 > canvas.Width()) return below ? rightTop : rightBottom;
    return below ? centerTop : centerBottom;
}

Vec2 PopupInfoBubbleManager::PointOnTarget(Vec2 fractions) const {
    // The target's own scale and turn are left out: it may be pulsing.
    const Rectangle& rect = target->Rect();
    // Measures from the target's pivot: with size 100 by 40 and pivot (0.5, 0.5), the fractions
    // (0.5, 1) lie (0, 20) from its local position. The parent's frame then carries the point into
    // the world, so the target must have a parent.
    return target->Parent()->Rect().ToWorld().Apply(rect.LocalPosition() + rect.Size() * (fractions - rect.Pivot()));
}

Task PopupInfoBubbleManager::FollowTarget() {
    // Some targets, such as the drawer, take their new place a frame after the change.
    co_await NextFrame();
    co_await EndOfFrame();
    // The target may have been destroyed during the two waits, and LayOut would then have nothing
    // to point at.
    if (target) LayOut();
}

// Only the height grows; the width has its full scale from the first frame.
Task PopupInfoBubbleManager::PopupAnimation() {
    for (float height = 0; height < localScale; height += kPopStep) {
        Rect().Scale({localScale, height});
        co_await NextFrame();
    }
    // The loop stops at or past the limit without applying that step, so the exact final scale is
    // set here.
    Rect().Scale(localScale);
}

Task PopupInfoBubbleManager::HideBubble(float time) {
    co_await Seconds(time);
    CloseBubble();
}

}  // namespace gp
