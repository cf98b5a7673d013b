#pragma once

#include <string>

#include "platform/world/component.h"

namespace gp {

/// Plays the objects of a story screen, lets a tap hurry them on, and hands over to whatever follows the story.
class LoadSceneAnimationController : public Component {
public:
    static void Describe(Schema<LoadSceneAnimationController>& schema);

    /// A story without objects has ended at once.
    void StartAllAnimations();
    /// Lets every object go on from its waiting point.
    void StopAllWaitings();
    /// Hands over once every object has ended.
    void CheckForEndOfAllAnimations();
    Task LoadSceneAssync(int index);

    /// The start-up promotion, which only the start screen has. It starts the story when it is closed.
    Ref<SceneObject> crossPromoPanel;
    /// Each carries an AnimatedItemController.
    Objects activeElements;
    /// What the rules hear when the script has ended.
    std::string scriptName;
    bool isSkipable = false;
    bool loadSceneInProgress = false;

private:
    void OnStart() override;
    void Update() override;

    Task AllowSkippingLater();
    Task OpenLevelOrHidePrescriptCoroutine();
    void LeaveStartScreen();
    void LeaveLoadScreen();
    void ReturnToLevel();
    void ReportEnd() const;

    Ref<SceneObject> activityIndicator;
    TaskId skipDelay = 0;
    TaskId handOver = 0;
};

/// Switches the counting of misses back on, in a level that counts them, and lets the level clock start.
void LetLevelBegin();

}  // namespace gp
