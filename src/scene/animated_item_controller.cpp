// Setting up, following the screen, and frame lists.

#include "scene/animated_item_controller.h"

#include "core/gui_parameters.h"
#include "core/help_functions.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/world/schema.h"
#include "rules/game_logic_puzzle.h"
#include "rules/game_play_manager.h"
#include "rules/script_controller.h"
#include "scene/level_zoom.h"
#include "scene/panorama_scrolling_manager.h"
#include "screens/load_scene_animation_controller.h"

namespace gp {
namespace {

constexpr float kFrameDelayUnit = 0.01f;

}  // namespace

REGISTER_COMPONENT(AnimatedItemController);

void AnimatedItemController::Describe(Schema<AnimatedItemController>& schema) {
    using Self = AnimatedItemController;
    schema.Field("text", &Self::text)
        .Field("parent", &Self::parent)
        .Field("xmlPath", &Self::xmlPath)
        .Field("textKey", &Self::textKey)
        .Field("textHighlightColor", &Self::textHighlightColor)
        .Field("objectIndex", &Self::objectIndex)
        .Field("isLooped", &Self::isLooped)
        .Field("playOnStart", &Self::playOnStart)
        .Field("triggerActive", &Self::triggerActive)
        .Field("isImage", &Self::isImage)
        .Field("isText", &Self::isText)
        .Field("isImageWithText", &Self::isImageWithText)
        .Field("startPosition", &Self::startPosition)
        .Field("animationSpritesList", &Self::animationSpritesList)
        .Field("frameDelayList", &Self::frameDelayList);
}

void AnimatedItemController::OnCreate() {
    if (!IsStoryObject()) Initialize();
}

// Keypoints and frames run as separate tasks, so an object that has both lists plays both at once;
// a trigger in Update picks only one of them.
void AnimatedItemController::OnStart() {
    if (IsStoryObject() || !playOnStart) return;
    if (!keypointsList.empty()) StartAnimationCoroutine();
    if (!animationSpritesList.empty()) StartTask(AnimationCoroutine(false));
}

// A trigger is used up by the start it causes. Frames take precedence over keypoints and begin
// again at frame 0, while keypoints go on from currentKeypointIndex. If both lists are empty the
// trigger stays set and is looked at again on the next update.
void AnimatedItemController::Update() {
    if (playOnStart || !triggerActive) return;
    if (!animationSpritesList.empty()) {
        triggerActive = false;
        currentSpriteIndex = 0;
        StartTask(AnimationCoroutine(false));
    } else if (!keypointsList.empty()) {
        triggerActive = false;
        StartAnimationCoroutine();
    }
}

void AnimatedItemController::Initialize() {
    ReadKeypoints();
    thisImage = Get<Image>();
    thisText = Object().GetInChildren<Text>();
    // Keypoints can swap the sprite, so ApplyStartState needs this one to put the picture back at
    // the start of a lap.
    if (thisImage) firstSprite = thisImage->sprite;

    // Has to come before ZoomLayout, which writes zoomed sizes over the measures taken here.
    RememberLayout();
    if (GUIParameters::Instance) GUIParameters::Instance->ScreenSizeChanged.Unsubscribe(*this);
    WhenScreenChanges(*this, [this] { AdjustZooming(); });
    ZoomLayout();
    if (thisText && !textKey.empty()) thisText->text = HelpFunctions::GetText(textKey, textHighlightColor);
}

void AnimatedItemController::RememberLayout() {
    first.size = Rect().ExtraSize();
    unzoomedPosition = Rect().AnchoredPosition();
    if (text) {
        first.captionOffsetMin = text->Rect().OffsetMin();
        first.captionOffsetMax = text->Rect().OffsetMax();
    }
    if (thisText) first.captionMaxSize = thisText->maxSize;
}

void AnimatedItemController::ZoomLayout() {
    if (StoryScreen()) {
        kZoom = 1;
        return;
    }
    isPanorama = static_cast<bool>(PanoramaScrollingManager::Instance);
    kZoom = LevelPictureZoom();
    // A panorama sizes its objects itself.
    if (!isPanorama) Rect().ExtraSize(first.size * kZoom);
    if (text && !GameLogicPuzzle::Instance) {
        text->Rect().Offsets(first.captionOffsetMin * kZoom, first.captionOffsetMax * kZoom);
    }
    // The fraction is cut off: a first maximum of 30 at zoom 1.25 gives 37.5 and so becomes 37.
    if (thisText) thisText->maxSize = TruncateToInt(kZoom * static_cast<float>(first.captionMaxSize));
}

void AnimatedItemController::AdjustZooming() {
    // A jigsaw's canvas scales as a whole.
    if (GameLogicPuzzle::Instance) return;
    // ZoomLayout overwrites kZoom, so the old value is kept to work out by how much a way already
    // begun must grow. An old zoom of 0 gives no usable ratio and leaves the positions alone.
    const float before = kZoom;
    ZoomLayout();
    if (kZoom == before || before == 0) return;
    const float ratio = kZoom / before;
    // Only the part beyond unzoomedPosition grows. With 100 unzoomed, a position of 300 and a
    // ratio of 1.5, the result is 100 + 200 * 1.5 = 400.
    const auto rescaled = [&](Vec2 position) { return unzoomedPosition + (position - unzoomedPosition) * ratio; };
    Rect().AnchoredPosition(rescaled(Rect().AnchoredPosition()));
    toPosition = rescaled(toPosition);
    fromPosition = rescaled(fromPosition);
    // A segment under way adds this on each step still to come, so it must grow with the goal or
    // the object would leave its way.
    movePerStep *= ratio;
}

// Turns the unzoomed part into a zoomed one: a placement of 100 at zoom 1.5 shifts by 50 and ends
// at 150. The exchange leaves zero behind, so a repeated call shifts by nothing and AdjustZooming
// scales the whole position from then on.
void AnimatedItemController::ZoomPlacement() {
    const Vec2 shift = std::exchange(unzoomedPosition, Vec2{0}) * (kZoom - 1);
    Rect().AnchoredPosition(Rect().AnchoredPosition() + shift);
    toPosition += shift;
    fromPosition += shift;
}

// Applies just the difference from the last offset, so setting the same value twice adds nothing.
// Going from 0 to 1000 at zoom 0.5 moves both ends of the way by 500. The object's own rectangle
// is left to the caller.
void AnimatedItemController::PositionOffset(float value) {
    const float shift = (value - std::exchange(positionOffset, value)) * kZoom;
    toPosition.x += shift;
    fromPosition.x += shift;
}

void AnimatedItemController::Halt() {
    StopAllTasks();
    Enabled(false);
}

void AnimatedItemController::LoopFrames() {
    if (!animationSpritesList.empty()) StartTask(AnimationCoroutine(true));
}

// Goes on from currentSpriteIndex, which stays at the list's size after an unlooped run; unless it
// is reset first, as Update does, another start shows nothing and reports the end at once.
Task AnimatedItemController::AnimationCoroutine(bool endless) {
    while (currentSpriteIndex < std::ssize(animationSpritesList)) {
        if (thisImage) thisImage->sprite = animationSpritesList[currentSpriteIndex];
        co_await Seconds(FrameSeconds());
        if (++currentSpriteIndex >= std::ssize(animationSpritesList) && (isLooped || endless)) currentSpriteIndex = 0;
    }
    ReportEnd(nullptr);
}

/// A frame without a delay of its own takes the last one given.
float AnimatedItemController::FrameSeconds() const {
    // Returning here also keeps the size() - 1 below from wrapping round on an empty list.
    if (frameDelayList.empty()) return 0;
    // With delays {10, 20}, frame 5 is held to index 1 and lasts 20 hundredths, which is 0.2
    // seconds.
    const std::size_t frame = std::min<std::size_t>(currentSpriteIndex, frameDelayList.size() - 1);
    return static_cast<float>(frameDelayList[frame]) * kFrameDelayUnit;
}

Ref<LoadSceneAnimationController> AnimatedItemController::StoryScreen() const {
    return Object().GetInParents<LoadSceneAnimationController>();
}

// Tells one listener: the parent's group first, then the story screen, and a rule event if there
// is neither. A parent without a ScriptController still rules out the other two. isEnded is set
// beforehand, so whoever is called already finds it true.
void AnimatedItemController::ReportEnd(const Ref<LoadSceneAnimationController>& storyScreen) {
    isEnded = true;
    if (parent) {
        if (const auto group = parent->Get<ScriptController>()) group->CheckForEndOfAllAnimations();
    } else if (storyScreen) {
        storyScreen->CheckForEndOfAllAnimations();
    } else {
        RaiseRuleEvent(Rule::ET_didScriptFinished, Object().Name());
    }
}

}  // namespace gp
