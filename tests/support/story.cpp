#include "support/story.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/graphics/display.h"
#include "scene/animated_item_controller.h"
#include "screens/load_scene_animation_controller.h"

namespace gp {
namespace {

constexpr int kMostTaps = 200;
constexpr int kFramesBetweenTaps = 4;

bool HasEnded(const LoadSceneAnimationController& player) {
    return std::ranges::all_of(player.activeElements, [](const Ref<SceneObject>& element) {
        return !element || element->Get<AnimatedItemController>()->isEnded;
    });
}

}  // namespace

bool IsStoryShown() {
    return static_cast<bool>(FindObject("PresceneScriptCanvas"));
}

void TapThroughStory(Harness& game) {
    // A panel that has only just appeared may not have chosen its script yet.
    game.RunFrames();
    if (game.IsShown("LaunchPromoPanel")) game.Tap("LaunchPromoPanel/TopPanel/ContinueButton");
    const Ref<SceneObject> panel = FindObject("PresceneScriptCanvas");
    if (!panel) return;
    const Ref<LoadSceneAnimationController> player = panel->GetInChildren<LoadSceneAnimationController>();
    for (int taps = 0; IsActive(panel) && !HasEnded(*player); ++taps) {
        ASSERT_LT(taps, kMostTaps) << "the story in " << game.SceneName() << " does not end";
        game.Tap(ScreenSize() * 0.5f);
        game.RunFrames(kFramesBetweenTaps);
    }
    // The last story may be followed by a dialog, behind which its panel stays.
    static_cast<void>(game.WaitUntil([&] { return !IsActive(panel); }, 2));
}

}  // namespace gp
