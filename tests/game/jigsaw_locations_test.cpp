/*
 * Solves the two jigsaw levels on several screens, at several speeds and by hints alone. Play()
 * quits and starts the game afresh each time, so one test can go through several passes with
 * changed options. The player moves pieces until none is wrong, and the end screen confirms it.
 */
#include <gmock/gmock.h>

#include <set>

#include "platform/world/scenes.h"
#include "support/find_player.h"
#include "support/game_test.h"
#include "support/jigsaw_player.h"

namespace gp {
namespace {

class JigsawLocation : public GameTest, public testing::WithParamInterface<std::string> {
protected:
    void Play() {
        Quit();
        FindPlayer(*this).SkipTutorials();
        Start();
        player.Enter(GetParam());
    }

    JigsawPlayer player{*this};
};

TEST_P(JigsawLocation, EachPassHasItsOwnPictureAndCanBeSolvedOnAnyScreen) {
    const Vec2 screens[] = {{1280, 720}, {2048, 1536}, {2340, 1080}};
    std::set<std::string> pictures;
    for (const Vec2 screen : screens) {
        options.screen = screen;
        // Only the first screen, 1280 wide, is played with a mouse.
        options.touch = screen.x > 1280;
        Play();
        // The sprite of piece 1 stands for the whole picture.
        pictures.insert(*View("Items/1").sprite);
        player.Solve();
        ASSERT_TRUE(WaitForObject("EndScreen"));
    }
    // Three passes show three pictures in Chart but two in Lens, where one must come back.
    EXPECT_EQ(pictures.size(), GetParam() == "Chart" ? 3u : 2u);
    EXPECT_THAT(Errors(), testing::IsEmpty());
}

TEST_P(JigsawLocation, AWindowThatNarrowsKeepsEveryPieceInReach) {
    Play();
    // The window turns from wide to upright after the pieces have been laid out, so they must be
    // brought back within reach.
    Resize({700, 900});
    player.Solve();
    EXPECT_TRUE(WaitForObject("EndScreen"));
}

TEST_P(JigsawLocation, SlowPlayEarnsOneStarSteadyPlayTwoAndBriskPlayThree) {
    int stars = 0;
    for (const float seconds : {240.0f, GetParam() == "Chart" ? 130.0f : 100.0f, 0.0f}) {
        Play();
        player.PutRight(*JigsawPlayer::WrongPiece());
        Wait(seconds - 20);
        player.Solve(0.2f);
        ASSERT_TRUE(WaitForObject("EndScreen"));
        EXPECT_EQ(Prefs().GetInt("Stars_L" + std::to_string(ActiveScene().index)), ++stars);
    }
}

TEST_P(JigsawLocation, TheHintAloneLeadsThrough) {
    for (const bool touch : {false, true}) {
        options.touch = touch;
        Play();
        // The loop ends once no piece is wrong, or after 24 hints if they don't help.
        for (int hints = 0; hints < 24 && JigsawPlayer::WrongPiece(); ++hints) {
            Tap("HintButton");
            Wait(5.5f);
        }
        EXPECT_TRUE(IsShown("EndScreen"));
    }
}

INSTANTIATE_TEST_SUITE_P(Shipped, JigsawLocation, testing::Values("Chart", "Lens"),
                         [](const auto& location) { return location.param; });

}  // namespace
}  // namespace gp
