// Playing from keypoint to keypoint, with the skips and holds that taps cause.

#include "core/audio_manager.h"
#include "core/game_settings.h"
#include "core/help_functions.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/transparency_group.h"
#include "scene/animated_item_controller.h"
#include "scene/level_zoom.h"
#include "screens/load_scene_animation_controller.h"

namespace gp {
namespace {

/// The value after `done` of `steps` steps towards a keypoint's scale or alpha.
float Towards(float start, float goal, int done, int steps) {
    // Otherwise the way is split evenly: from 1 to 0 in 4 steps, the value after the first is
    // 0.75.
    if (goal == Keypoint::kKeep) return start;
    return start + (goal - start) / static_cast<float>(steps) * static_cast<float>(done);
}

}  // namespace

void AnimatedItemController::StartAnimationCoroutine() {
    StartTask(PlayKeypoints());
}

// A tap does not release a waiting point; that takes StopWaiting.
void AnimatedItemController::NextKeypoint() {
    if (!waiting) RequestSkip();
}

void AnimatedItemController::StopWaiting() {
    // Swallows the one release that EndKeypoint announced, so that an object does not release
    // itself.
    if (std::exchange(notAffected, false)) return;
    waitEnded = false;
    // If the object is holding, clearing the flag lets HoldAtWaitingPoint go on. Otherwise the
    // animation hurries forward, and waitEnded makes the next waiting point pass without a stop.
    if (!std::exchange(waiting, false)) RequestSkip();
}

void AnimatedItemController::RequestSkip() {
    skipTillNextTimeWait = true;
    ++tryToIncreaseIndex;
}

// Serves one request and ends the skip, even if others are still counted; those cut short later
// keypoints in their turn.
bool AnimatedItemController::TakeSkipRequest() {
    if (tryToIncreaseIndex < 1) return false;
    --tryToIncreaseIndex;
    skipTillNextTimeWait = false;
    return true;
}

// Plays from currentKeypointIndex, which the two awaited tasks move on. After an unlooped run the
// index stays past the end, so a further start reports the end straight away. A looped empty list
// finishes without a report.
Task AnimatedItemController::PlayKeypoints() {
    std::optional<std::uint64_t> lapStart;
    while (true) {
        if (currentKeypointIndex >= std::ssize(keypointsList)) {
            if (!isLooped) break;
            if (keypointsList.empty()) co_return;
            // A whole lap in one frame: the skip has nothing to stop at, and would go round for ever.
            if (lapStart == GetClock().frame) {
                skipTillNextTimeWait = false;
                tryToIncreaseIndex = 0;
                co_await NextFrame();
            }
            lapStart = GetClock().frame;
            currentKeypointIndex = 0;
        }
        const Keypoint& keypoint = keypointsList[currentKeypointIndex];
        // Past the first keypoint, zero length alone makes a waiting point, whatever isFixed says.
        if (currentKeypointIndex != 0 && keypoint.deltaTime == 0) {
            co_await HoldAtWaitingPoint();
        } else {
            co_await MoveToNextKeypoint(keypoint);
        }
    }
    ReportEnd(StoryScreen());
}

Task AnimatedItemController::HoldAtWaitingPoint() {
    waiting = waitEnded;
    while (waiting) co_await NextFrame();
    // A release in advance also counted a skip request. If that is still open it is used up here,
    // or it would cut into the keypoint after the hold.
    TakeSkipRequest();
    waitEnded = true;
    ++currentKeypointIndex;
}

// The keypoint is passed by value, so this task keeps its own copy across frames even if
// keypointsList is replaced meanwhile.
Task AnimatedItemController::MoveToNextKeypoint(Keypoint currentKeypoint) {
    Segment segment = BeginSegment(currentKeypoint);
    if (currentKeypointIndex == 0) {
        // A panorama rescales its objects only once the picture has settled.
        if (isPanorama) co_await Seconds(kPictureSettleSeconds);
        ApplyStartState(currentKeypoint);
    } else if (currentKeypoint.hasX || currentKeypoint.hasY) {
        segment.moves = true;
        AimAt(currentKeypoint, 0);
        // A way of 90 in 30 steps gives 3 for each step.
        movePerStep = (toPosition - fromPosition) / static_cast<float>(segment.steps);
        // Moved on at the start, so the next keypoint's offsets count from this one's goal and not
        // from where a skip happens to leave the object.
        fromPosition = toPosition;
    }
    // Comes before the skip test, so keypoints that are skipped still start or stop their sounds.
    PlaySound(currentKeypoint);

    // During a skip a timed keypoint plays no steps and EndKeypoint puts it straight into its end
    // state. A free one is where the skip stops: it holds for its length without moving.
    if (!skipTillNextTimeWait) {
        for (int step = 0; step < segment.steps && PlayStep(currentKeypoint, segment, step); ++step) {
            co_await Seconds(GameSettings::animationTimePerFrame);
        }
    } else if (!currentKeypoint.isFixed) {
        // The skip has arrived where it was going; only a further request cuts this hold short.
        TakeSkipRequest();
        for (int step = 0; step < segment.steps && tryToIncreaseIndex < 1; ++step) {
            co_await Seconds(GameSettings::animationTimePerFrame);
        }
    }
    EndKeypoint(currentKeypoint, segment);
}

AnimatedItemController::Segment AnimatedItemController::BeginSegment(const Keypoint& keypoint) const {
    // Rounded up so that a short segment still gets a step: at 30 frames a second, 0.45 seconds is
    // 13.5 and becomes 14. Zero length is raised to 1 below, since the step count is a divisor and
    // the first keypoint needs one step to play.
    const int steps = CeilToInt(keypoint.deltaTime * static_cast<float>(GameSettings::targetFrameRate));
    const Ref<TransparencyGroup> caption = ActiveCaptionGroup();
    const float pictureAlpha = thisImage ? thisImage->color.a : 0;
    return {.steps = steps == 0 ? 1 : steps,
            .startAlpha = caption ? caption->alpha : pictureAlpha,
            .startScale = Rect().Scale().x};
}

void AnimatedItemController::ApplyStartState(const Keypoint& keypoint) {
    if (thisImage) thisImage->sprite = firstSprite;
    if (keypoint.alpha != Keypoint::kKeep) ShowAlpha(keypoint.alpha, ActiveCaptionGroup());
    if (keypoint.scale != Keypoint::kKeep) Rect().Scale(keypoint.scale);
    // Read before AimAt, which leaves an axis without a value at fromPosition and adds offsets to
    // it.
    fromPosition = Rect().LocalPosition();
    AimAt(keypoint, positionOffset);
    if (keypoint.hasX || keypoint.hasY) Rect().LocalPosition(toPosition);
    fromPosition = toPosition;
}

void AnimatedItemController::AimAt(const Keypoint& keypoint, float shiftX) {
    toPosition = fromPosition;
    const auto aim = [this](int axis, float value, bool isOffset) {
        // At zoom 1.5 a value of 200 becomes 300; as an offset from 80 it ends at 380.
        toPosition[axis] = value * kZoom + (isOffset ? fromPosition[axis] : 0);
        // An absolute goal is zoomed as a whole, so this axis has no unzoomed part left for
        // AdjustZooming to spare.
        if (!isOffset) unzoomedPosition[axis] = 0;
    };
    if (keypoint.hasX) aim(0, shiftX + keypoint.pos.x, keypoint.isDeltaDistanceX);
    if (keypoint.hasY) aim(1, keypoint.pos.y, keypoint.isDeltaDistanceY);
}

void AnimatedItemController::PlaySound(const Keypoint& keypoint) const {
    if (keypoint.sound == "stop") {
        Audio().StopSpecificSound(objectIndex);
    } else if (!keypoint.sound.empty()) {
        Audio().PlaySpecificSound(keypoint.sound, objectIndex, keypoint.soundVolume, keypoint.isLoopSound);
    }
}

/// False when a skip request ends the segment here.
bool AnimatedItemController::PlayStep(const Keypoint& keypoint, const Segment& segment, int step) {
    if (keypoint.isFixed) {
        ShowAlpha(Towards(segment.startAlpha, keypoint.alpha, step + 1, segment.steps), ActiveCaptionGroup());
        Rect().Angle(Rect().Angle() + keypoint.rotate / static_cast<float>(segment.steps));
        Rect().Scale(Towards(segment.startScale, keypoint.scale, step + 1, segment.steps));
        // The picture changes halfway, at step 15 of 30. A single step gives 0 on both sides, so
        // it changes there too.
        if (step == segment.steps / 2 && thisImage && !keypoint.image.empty()) {
            thisImage->sprite = HelpFunctions::LoadAsset<Sprite>("Images/" + keypoint.image);
        }
        // The request is left open on purpose of the skip: the timed keypoints that follow are
        // passed over until a free one or a waiting point takes it.
        if (tryToIncreaseIndex >= 1) return false;
    } else if (TakeSkipRequest()) {
        return false;
    }
    if (segment.moves) Rect().AnchoredPosition(Rect().AnchoredPosition() + movePerStep);
    return true;
}

void AnimatedItemController::EndKeypoint(const Keypoint& keypoint, const Segment& segment) {
    ++currentKeypointIndex;
    if (!keypoint.isFixed) {
        // Has to be set before the call, because StopAllWaitings may come back to this object's
        // own StopWaiting.
        notAffected = true;
        if (const auto storyScreen = StoryScreen()) storyScreen->StopAllWaitings();
        return;
    }
    // Sets the exact end values, which removes rounding left by the steps and stands in for steps
    // that a skip left out.
    if (keypoint.alpha != Keypoint::kKeep) {
        const bool storyCaption = (isText || isImageWithText) && thisText;
        ShowAlpha(keypoint.alpha, storyCaption ? thisText->Get<TransparencyGroup>() : nullptr);
    }
    if (keypoint.scale != Keypoint::kKeep) Rect().Scale(keypoint.scale);
    if (segment.moves) Rect().LocalPosition(toPosition);
}

void AnimatedItemController::ShowAlpha(float alpha, const Ref<TransparencyGroup>& caption) {
    // Replaces the picture's whole colour, so a tint it had turns white.
    if (thisImage) thisImage->color = kWhite.WithAlpha(alpha);
    if (caption) caption->alpha = alpha;
}

Ref<TransparencyGroup> AnimatedItemController::ActiveCaptionGroup() const {
    return IsActive(text) ? text->Get<TransparencyGroup>() : nullptr;
}

}  // namespace gp
