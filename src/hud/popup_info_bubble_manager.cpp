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

constexpr float kTemplateScale = -1;
constexpr float kPopStep = 0.1f;
/// A bubble that would reach above this share of the canvas opens below its target.
constexpr float kHighestTop = 0.8f;

bool PointsUp(BubbleArrowPosition arrow) {
    return arrow == centerTop || arrow == leftTop || arrow == rightTop;
}

}  // namespace

REGISTER_COMPONENT(PopupInfoBubbleManager);

void PopupInfoBubbleManager::Describe(Schema<PopupInfoBubbleManager>& schema) {
    using Self = PopupInfoBubbleManager;
    const std::array<std::string, kShapes> shapes{"centerBottom", "centerTop",   "left",    "right",
                                                  "leftBottom",   "rightBottom", "leftTop", "rightTop"};
    for (std::size_t shape = 0; shape < kShapes; ++shape) {
        schema.Field((shapes[shape] + "Sprite").c_str(), [shape](Self& self) -> Sprite& { return self.sprites[shape]; });
        schema.Field((shapes[shape] + "Pivot").c_str(), [shape](Self& self) -> Vec2& { return self.pivots[shape]; });
    }
    schema.Field("bubbleSizeMultiplier", &Self::bubbleSizeMultiplier)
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
    if (!canvas) return CloseBubble();
    if (scale != kTemplateScale) bubbleSizeMultiplier = scale;
    target = targetObject;
    requestedArrow = position;
    thisText = Object().GetInChildren<Text>(Among::All);
    thisText->text = Localized(popupText);

    if (setParentToCanvas) Object().SetParent(canvas->Object(), Keep::Local);
    LayOut();
    GUIParameters::Instance->ScreenSizeChanged.Subscribe(*this, [this](const auto&) { StartTask(FollowTarget()); });
    StartTask(PopupAnimation());
    if (hideTimeInSecond != 0) StartTask(HideBubble(hideTimeInSecond));
}

void PopupInfoBubbleManager::CloseBubble() {
    Object().Destroy();
}

void PopupInfoBubbleManager::LayOut() {
    const Rectangle& canvas = Object().GetInParents<Canvas>()->Rect();
    Image& picture = *Get<Image>();
    const Vec2 texels = picture.sprite ? picture.sprite.Size() : Vec2{1};
    const float width = canvas.Height() * bubbleSizeMultiplier;
    Rect().Size({width, width / (texels.x / texels.y)});

    const bool isGiven = static_cast<std::size_t>(requestedArrow) < kShapes;
    const BubbleArrowPosition arrow = isGiven ? requestedArrow : ChooseArrow(canvas);
    picture.sprite = sprites[static_cast<std::size_t>(arrow)];
    Rect().Pivot(pivots[static_cast<std::size_t>(arrow)]);
    Rect().Position(TipFor(arrow));

    const Vec4 area = TextAreaFor(arrow);
    thisText->Rect().Anchors({area.x, area.y}, {area.z, area.w});
    thisText->Rect().Offsets(Vec2{0}, Vec2{0});
}

BubbleArrowPosition PopupInfoBubbleManager::ChooseArrow(const Rectangle& canvas) const {
    const Vec2 tip = canvas.ToCorner(TipFor(centerBottom));
    const Vec2 size = Rect().Size();
    const bool below = size.y + tip.y > kHighestTop * canvas.Height();
    if (tip.x - size.x / 2 < 0) return below ? leftTop : leftBottom;
    if (tip.x + size.x / 2 > canvas.Width()) return below ? rightTop : rightBottom;
    return below ? centerTop : centerBottom;
}

Vec2 PopupInfoBubbleManager::TipFor(BubbleArrowPosition arrow) const {
    Vec2 spot{0.5f, PointsUp(arrow) ? 0 : 1};
    if (arrow == left) spot = {1, 0.5f};
    if (arrow == right) spot = {0, 0.5f};
    // The target's own scale and turn are left out: it may be pulsing.
    const Rectangle& rect = target->Rect();
    return target->Parent()->Rect().ToWorld().Apply(rect.LocalPosition() + rect.Size() * (spot - rect.Pivot()));
}

Vec4 PopupInfoBubbleManager::TextAreaFor(BubbleArrowPosition arrow) const {
    if (arrow == left) return textRightPosition;
    if (arrow == right) return textLeftPosition;
    return PointsUp(arrow) ? textBottomPosition : textTopPosition;
}

Task PopupInfoBubbleManager::FollowTarget() {
    // Some targets, such as the drawer, take their new place a frame after the change.
    co_await NextFrame();
    co_await EndOfFrame();
    if (target) LayOut();
}

Task PopupInfoBubbleManager::PopupAnimation() {
    for (float height = 0; height < localScale; height += kPopStep) {
        Rect().Scale({localScale, height});
        co_await NextFrame();
    }
    Rect().Scale(localScale);
}

Task PopupInfoBubbleManager::HideBubble(float time) {
    co_await Seconds(time);
    CloseBubble();
}

}  // namespace gp
