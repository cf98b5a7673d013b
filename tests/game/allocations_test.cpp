/*
 * Checks that frames in which nothing of note happens allocate no memory, once for each scene
 * named at the end. Progress() is a snapshot taken before and after every frame; frames whose two
 * snapshots differ are passed over, and the rest must count zero allocations. A scene must first
 * be entered and its opening story tapped away, or too few quiet frames would be left to judge.
 */
#include "platform/world/world.h"
#include "scene/animated_item_controller.h"
#include "support/find_player.h"
#include "support/game_test.h"
#include "support/story.h"

namespace gp {
namespace {

class Allocations : public GameTest, public testing::WithParamInterface<std::string> {
protected:
    /// Changes whenever an object comes, goes, shows or hides, or an animation reaches a keypoint or its end.
    static std::vector<std::uint64_t> Progress() {
        std::vector<std::uint64_t> progress{GetWorld().StructureVersion()};
        for (const Ref<SceneObject>& root : GetWorld().Roots()) {
            for (const auto& item : root->GetAllInChildren<AnimatedItemController>(Among::All)) {
                progress.push_back(item->currentKeypointIndex);
                progress.push_back(item->isEnded);
            }
        }
        return progress;
    }
};

TEST_P(Allocations, NoneInAFrameInWhichNothingStartsOrEnds) {
    FindPlayer(*this).SkipTutorials();
    Start();
    RunFrames();
    if (GetParam() != "PreMenu") {
        Goto(GetParam());
        ASSERT_TRUE(WaitForScene(GetParam()));
    }
    if (GetParam() != "PreMenu" && GetParam() != "LoadScreen") {
        TapThroughStory(*this);
        // Until the opening scripts and hints have come and gone.
        Wait(30);
    }
    Wait(3);

    constexpr int kFrames = 450;
    int quietFrames = 0;
    for (int frame = 0; frame < kFrames; ++frame) {
        const auto before = Progress();
        // The result is dropped on purpose: Progress() has just filled a vector, and that must not
        // count towards the frame below.
        Stats();
        // The strides sweep the pointer over the whole screen: frame 40 lands on (200, 200), from
        // 1480 % 1280 and 920 % 720.
        Move(Vec2{frame * 37 % 1280, frame * 23 % 720});
        if (Progress() != before) continue;
        ++quietFrames;
        EXPECT_EQ(Stats().allocations, 0) << "frame " << frame;
    }
    // At least 226 of the 450 frames must be quiet, or the test would pass by skipping them.
    EXPECT_GT(quietFrames, kFrames / 2);
}

INSTANTIATE_TEST_SUITE_P(, Allocations,
                         testing::Values("PreMenu", "MainMenu", "Harbour", "Chandlery", "Cottage", "CliffPath",
                                         "Garden", "Chart", "Attic", "Shore", "Lens", "Lantern", "LoadScreen"),
                         [](const auto& scene) { return scene.param; });

}  // namespace
}  // namespace gp
