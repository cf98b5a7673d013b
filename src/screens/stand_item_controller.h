#pragma once

#include "platform/graphics/sprite.h"
#include "platform/world/component.h"
#include "screens/swapped_picture.h"

namespace gp {

class StandRowManager;

/// One award of the stand, somewhere below its StandRowManager. Its object's name is a preference key, so no other
/// slot may share it.
class StandItemController : public Component {
public:
    enum class StandItemType { FirstPass, SecondPass, ThreeStars, Timer };

    static void Describe(Schema<StandItemController>& schema);

    void LoadLevel();
    /// Replays against the clock.
    void LoadLevelWithTimer();
    /// Plays the effect, once in the life of the saved progress.
    void TryShowParticles();

private:
    void OnCreate() override;
    void OnEnable() override;
    Task Refresh();
    SwappedPicture SubPicture() const;
    bool IsReached() const;
    /// Plays the click; false when the tap is to be ignored.
    bool AcceptTap() const;

    StandItemType currentType = StandItemType::FirstPass;
    Sprite CompletedItemSprite;
    Sprite CompletedFirstPassSprite;
    Sprite CompletedSecondPassSprite;
    Sprite CompletedStarsSprite;
    Sprite CompletedClockSprite;
    Ref<SceneObject> FirstPass;
    Ref<SceneObject> SecondPass;
    Ref<SceneObject> StarsImage;
    Ref<SceneObject> ClockImage;
    Ref<SceneObject> LockImage;
    Ref<SceneObject> Particle;
    /// The limit of a timed replay, in seconds. 0: the location's limit in the rewards file.
    int time = 0;

    Ref<StandRowManager> row;
    SwappedPicture ownPicture;
    SwappedPicture subPicture;
};

}  // namespace gp
