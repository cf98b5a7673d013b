#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/graphics/sprite.h"
#include "platform/resources/xml.h"
#include "platform/world/component.h"
#include "scene/keypoint.h"

namespace gp {

class Image;
class LoadSceneAnimationController;
class Text;
class TransparencyGroup;

/// Plays a picture or caption along keypoints, or through a list of frames, on levels and story screens.
/// Keypoint positions are local positions: give the parent the pivot (0, 1) to count from its top-left corner.
/// StopAllTasks() stops the animation where it is.
class AnimatedItemController : public Component {
public:
    static void Describe(Schema<AnimatedItemController>& schema);

    /// Reads the keypoints and takes the object's present look as its first. Runs on creation, except for a story
    /// object, whose builder calls it; calling it again starts over.
    void Initialize();
    /// Empty, with an error line, when a number does not parse.
    std::vector<Keypoint> CreateKeyPointList(const XmlElement& currentXmlNode) const;

    /// Plays on from the current keypoint.
    void StartAnimationCoroutine();
    /// Shows the frames round and round, whatever `isLooped` says, and never reports an end.
    void LoopFrames();
    /// A tap: hurries on to the end of the next free keypoint.
    void NextKeypoint();
    /// Releases the waiting point, in advance if it has not been reached.
    void StopWaiting();
    /// Stops where it is and ignores triggers, for when something else takes over the object's look.
    void Halt();

    /// Makes the place that the scene gave the object grow with the picture, as its way does. For a panorama, whose
    /// objects are placed in the picture's pixels. A second call changes nothing.
    void ZoomPlacement();
    /// Whole background widths by which a panorama has carried the object round.
    float PositionOffset() const { return positionOffset; }
    void PositionOffset(float value);

    /// The caption's object, which fades through its transparency group.
    Ref<SceneObject> text;
    /// The scripted group that hears of the end.
    Ref<SceneObject> parent;
    std::string xmlPath;
    std::string textKey;
    std::string textHighlightColor;
    std::optional<XmlElement> xmlNode;
    /// Which `object` element of the file; also the sound slot.
    int objectIndex = 0;
    bool isLooped = true;
    bool isEnded = false;
    bool playOnStart = true;
    /// Starts the animation on its next frame, unless it plays on start.
    bool triggerActive = false;
    // Any of these makes it a story object, which the story screen sets up and starts.
    bool isImage = false;
    bool isText = false;
    bool isImageWithText = false;
    bool waiting = false;
    int currentKeypointIndex = 0;
    int currentSpriteIndex = 0;
    float kZoom = 1;
    Vec2 startPosition{0};
    std::vector<Sprite> animationSpritesList;
    /// Hundredths of a second for each frame.
    std::vector<int> frameDelayList;
    std::vector<Keypoint> keypointsList;

private:
    /// The measures before any zoom, from which every screen size is worked out afresh.
    struct FirstLayout {
        Vec2 size{0};
        Vec2 captionOffsetMin{0};
        Vec2 captionOffsetMax{0};
        int captionMaxSize = 0;
    };

    /// The way to one keypoint.
    struct Segment {
        int steps = 1;
        float startAlpha = 0;
        float startScale = 1;
        bool moves = false;
    };

    void OnCreate() override;
    void OnStart() override;
    void Update() override;
    bool IsStoryObject() const { return isImage || isText || isImageWithText; }

    void ReadKeypoints();
    void RememberLayout();
    void ZoomLayout();
    void AdjustZooming();

    Task PlayKeypoints();
    Task HoldAtWaitingPoint();
    Task MoveToNextKeypoint(Keypoint currentKeypoint);
    Segment BeginSegment(const Keypoint& keypoint) const;
    void ApplyStartState(const Keypoint& keypoint);
    void AimAt(const Keypoint& keypoint, float shiftX);
    void PlaySound(const Keypoint& keypoint) const;
    bool PlayStep(const Keypoint& keypoint, const Segment& segment, int step);
    void EndKeypoint(const Keypoint& keypoint, const Segment& segment);
    void ShowAlpha(float alpha, const Ref<TransparencyGroup>& caption);
    Ref<TransparencyGroup> ActiveCaptionGroup() const;
    bool TakeSkipRequest();
    void RequestSkip();

    Task AnimationCoroutine(bool endless);
    float FrameSeconds() const;

    Ref<LoadSceneAnimationController> StoryScreen() const;
    void ReportEnd(const Ref<LoadSceneAnimationController>& storyScreen);

    bool skipTillNextTimeWait = false;
    /// False while the next waiting point is released in advance.
    bool waitEnded = true;
    /// The next release comes from this object itself.
    bool notAffected = false;
    bool isPanorama = false;
    /// Skip requests that are still to be served.
    int tryToIncreaseIndex = 0;

    Ref<Image> thisImage;
    Ref<Text> thisText;
    Sprite firstSprite;
    FirstLayout first;
    Vec2 toPosition{0};
    Vec2 fromPosition{0};
    Vec2 movePerStep{0};
    /// The part of the position that comes from the scene file, and so does not grow with the picture.
    Vec2 unzoomedPosition{0};
    float positionOffset = 0;
};

}  // namespace gp
