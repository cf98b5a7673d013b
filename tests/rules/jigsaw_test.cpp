/*
 * Plays jigsaws on a scene called Chart that the fixture writes itself, and checks how the picture
 * is cut, scaled and chosen, how pieces turn and swap, and when the puzzle ends or counts as in
 * time. Tests set the screen, seed, preferences or touch mode in options, then call Play, which
 * restarts the game and enters the scene. After that they act through taps and drags or directly
 * on the mode, and compare piece angles and positions with the expected cells.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <set>

#include "core/preference_keys.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/world/scenes.h"
#include "rules/game_logic_puzzle.h"
#include "rules/puzzle_resiser.h"
#include "support/find_player.h"
#include "support/game_test.h"
#include "support/jigsaw_player.h"

namespace gp {
namespace {

using testing::Contains;
using testing::HasSubstr;

constexpr const char* kSwap = R"(isSwapable="true")";

/// A jigsaw that stands in for "Chart": by default 3 x 2 pieces that are turned, with a limit of 70 s.
class JigsawTest : public GameTest {
protected:
    // Quits first, so a test can call it repeatedly with changed options. The mode attributes go
    // into a second edit of GameLogicPuzzle after the defaults, which lets a test replace
    // puzzleSize or add to it. All files have to be written before Start and Enter.
    void Play(const std::string& mode = "", const std::string& rules = "", const std::string& edits = "") {
        Quit();
        options.files["Scenes/Chart.xml"] = fmt::format(R"(
            <scene template="Templates/JigsawLevel" arg.folder="Chart">
              <edit path="GameController">
                <GameLogicPuzzle puzzleSize="480" fonTexturesList="Images/Story/title Images/Story/homecoming"/>
              </edit>
              <edit path="GameController"><GameLogicPuzzle {}/></edit>
              <edit path="Items"><object name="First"/><object name="Second"/></edit>
              {}
            </scene>)",
                                                        mode, edits);
        options.files["Levels/Chart.xml"] = R"(<scene name="Chart" itemScore="-1"/>)";
        options.files["Images/Chart/gameplay.xml"] = "<rules>" + rules + "</rules>";
        options.files["Images/Map/stand.xml"] = R"(<stand><reward location="Chart" timeout="70"/></stand>)";
        FindPlayer(*this).SkipTutorials();
        Start();
        player.Enter("Chart");
    }

    static GameLogicPuzzle& Mode() { return *GameLogicPuzzle::Instance; }
    static PuzzlePick& Piece(int number) { return JigsawPlayer::Piece(number); }
    static Vec2 At(int number) { return Piece(number).Rect().Position(); }
    static bool IsAt(int number, Vec2 point) { return glm::distance(At(number), point) < 0.5f; }
    // The key depends on the scene that is active at the time of the call, so ask while the jigsaw
    // is still open.
    static bool InTime() { return Prefs().HasKey(keys::FindInTime(ActiveScene().index)); }
    std::string ClockLabel() const { return *View("ScoreHolder/Score").text; }

    // Counts the pieces lying within one unit of each home position. Requiring exactly one catches
    // both an empty cell and two pieces stacked in one, without saying which piece belongs there.
    static void ExpectOnePieceInEveryCell() {
        for (const Ref<PuzzlePick>& owner : Mode().Pieces()) {
            const auto inCell = [&](const Ref<PuzzlePick>& piece) {
                return glm::distance(piece->Rect().AnchoredPosition(), owner->startPosition) < 1;
            };
            EXPECT_EQ(std::ranges::count_if(Mode().Pieces(), inCell), 1) << "cell " << owner->Object().Name();
        }
    }

    JigsawPlayer player{*this};
};

TEST_F(JigsawTest, NarrowScreensLoseColumnsAndTheBoardStaysCentred) {
    struct Case {
        Vec2 screen;
        int columns;
        float left;
    };
    // Losing a column moves the left edge by half a piece, 128 pixels, so the middle of the board
    // stays put: 188 + 7 x 128 = 1084 and 444 + 5 x 128 = 1084. The number of rows stays at three.
    for (const Case& c : {Case{{1280, 720}, 7, 188}, Case{{1280, 800}, 6, 316}, Case{{1024, 768}, 5, 444}}) {
        SCOPED_TRACE(c.columns);
        options.screen = c.screen;
        Play(R"(puzzleSize="256" left="120" right="0" top="0" bottom="100")");
        ASSERT_EQ(std::ssize(Mode().allActiveItems), c.columns * 3);
        EXPECT_EQ(Piece(1).Get<Image>()->sprite.region, (Box{{c.left, 178}, {c.left + 256, 434}}));
        // Pieces are numbered row by row, so the one after the last column opens the second row,
        // at 178 + 256 = 434.
        EXPECT_EQ(Piece(c.columns + 1).Get<Image>()->sprite.region.min, (Vec2{c.left, 434}));
        EXPECT_NEAR(Mode().puzzleBack->Rect().AnchoredPosition().x, c.left, 0.1f);
        EXPECT_FALSE(Mode().puzzleBack->Get<PuzzlePick>());
    }
}

TEST_F(JigsawTest, ThePlayCountChoosesThePictureUntilAllHaveBeenSeen) {
    const auto pictureAfter = [&](int passes) {
        options.prefs[keys::FindGame("Chart")] = passes;
        Play();
        // Exactly one of the two item groups may be visible, and it has to be the one that goes
        // with the picture on the pieces.
        EXPECT_NE(IsShown("Items/First"), IsShown("Items/Second"));
        EXPECT_EQ(IsShown("Items/First"), *View("Items/1").sprite == "title");
        return *View("Items/1").sprite;
    };
    EXPECT_EQ(pictureAfter(0), "title");
    EXPECT_EQ(pictureAfter(1), "homecoming");
    std::set<std::string> later;
    // Two pictures are used up by counts 0 and 1. From 2 on, and for a negative count, the seed
    // decides, and eight seeds must bring up both.
    for (options.seed = 1; options.seed <= 8; ++options.seed) later.insert(pictureAfter(options.seed % 2 ? 2 : -1));
    EXPECT_EQ(later.size(), 2u);
}

TEST_F(JigsawTest, TheFitScalesPlatePiecesAndHomesAlike) {
    // The odd reference size forces a zoom that is not a round number. Three columns of 240 have
    // to equal the plate's 720, and solving by swaps works only if the home positions were scaled
    // with them.
    Play(kSwap, "", R"(<edit path="LevelCanvas"><CanvasScaler referenceSize="750 624.39"/></edit>)");
    EXPECT_NEAR(FindComponent<PuzzleResiser>("BackgroundArt")->kZoom, 720 / 512.0f, 0.001f);
    EXPECT_NEAR(Piece(1).Rect().Width(), 240, 0.01f);
    EXPECT_NEAR(Mode().puzzleBack->Rect().Width(), 720, 0.01f);
    ExpectOnePieceInEveryCell();
    player.Solve();
    EXPECT_TRUE(Mode().endGame);
}

TEST_F(JigsawTest, ATallPictureIsFittedToTheReferenceWidth) {
    // The width decides the factor, although the height then goes far beyond the screen: 1000 x
    // 2000 grows by 1.5 to 1500 x 3000, and a 480 piece becomes 720 wide.
    Play("", "", R"(<edit path="BackgroundArt" anchor="0.5 0.5" size="1000 2000"/>)");
    EXPECT_EQ(FindObject("BackgroundArt")->Rect().Size(), Vec2(1500, 3000));
    EXPECT_NEAR(Piece(1).Rect().Width(), 720, 0.01f);
}

TEST_F(JigsawTest, EveryFormStartsWrongAndTurnsByItsOwnStep) {
    for (const auto& [form, step] : {std::pair{"triangle", 120}, {"hexagonal", 60}, {"circle", 45}, {"square", 90}}) {
        SCOPED_TRACE(form);
        Play(fmt::format(R"(currentForm="{}")", form));
        for (const Ref<PuzzlePick>& piece : Mode().Pieces()) {
            // No piece may start at 0, the solved angle, and each start angle must be a whole
            // number of steps or the piece could not be turned right by taps.
            EXPECT_GT(piece->Rect().Angle(), 0);
            EXPECT_EQ(std::fmod(piece->Rect().Angle(), step), 0);
        }
        const float first = Piece(1).Rect().Angle();
        const float last = Piece(6).Rect().Angle();
        // The second tap on piece 1 falls into its turn and must be lost, so the piece moves on by
        // one step, not two. Piece 6 may turn at the same time. The fmod below wraps a full turn
        // back to 0.
        for (const int number : {1, 1, 6}) Tap(At(number));
        player.Settle();
        EXPECT_EQ(Piece(1).Rect().Angle(), std::fmod(first + step, 360)) << "a tap during the turn is ignored";
        EXPECT_EQ(Piece(6).Rect().Angle(), std::fmod(last + step, 360));

        player.PutRight(Piece(1));
        EXPECT_EQ(Piece(1).Rect().Angle(), 0);
        EXPECT_EQ(Piece(1).Rect().Scale(), Vec2{1});
    }
}

TEST_F(JigsawTest, APieceTurningAwayFromRightKeepsThePuzzleOpen) {
    Play();
    for (int number = 1; number <= 5; ++number) player.PutRight(Piece(number));
    // Setting the angle directly leaves piece 6 one step from right: 270 + 90 = 360.
    Piece(6).Rect().Angle(270);
    // The order matters. Piece 6 arrives at its right angle while piece 1 is still on its way from
    // 0 to 90, so the check made at that moment must not take piece 1 for a right one.
    Tap(At(6));
    Tap(At(1));
    player.Settle();
    EXPECT_FALSE(Mode().endGame);
}

TEST_F(JigsawTest, ADropOnAPieceSwapsAndAnyOtherDropGoesBack) {
    for (const bool touch : {false, true}) {
        options.touch = touch;
        Play(kSwap);
        const Vec2 first = At(1), second = At(2);
        // No piece lies at this point, so the dragged one has nothing to swap with and glides
        // home.
        Drag(first, {20, 400});
        player.Settle();
        EXPECT_TRUE(IsAt(1, first));
        Drag(first, second);
        player.Settle();
        EXPECT_TRUE(IsAt(1, second));
        EXPECT_TRUE(IsAt(2, first));
    }
}

TEST_F(JigsawTest, ADropOnAGlidingPieceGoesBack) {
    Play(kSwap);
    const Vec2 start = At(1), other = At(2);
    Down(start);
    Move(other);
    // Piece 2 is set gliding while piece 1 is held over it, so at the moment of the drop the
    // target has no settled place to give up.
    Piece(2).MoveToPosition(Piece(2).Rect().AnchoredPosition() + Vec2{0, 150});
    Up(other);
    player.Settle();
    EXPECT_TRUE(IsAt(1, start));
}

TEST_F(JigsawTest, HintsInTheMiddleOfDragsLeaveOnePieceInEveryCell) {
    // The smaller size makes enough pieces for every drag to have a target seven numbers further
    // on.
    Play(R"(isSwapable="true" puzzleSize="300")");
    for (int number = 1; number <= 8; ++number) {
        const Vec2 target = At(number + 7);
        Down(At(number));
        Move(target);
        // The hint fires while a piece is held, and the drop follows at once, so both may want to
        // move the same pieces. The long wait lets the hint and the glides finish before the cells
        // are counted.
        TapKey(Key::GamepadX);
        Up(target);
        Wait(5.5f);
        ExpectOnePieceInEveryCell();
    }
    player.Solve();
    EXPECT_TRUE(Mode().endGame);
}

TEST_F(JigsawTest, ASolvedPuzzleLocksAndEndsTwoSecondsLater) {
    Play(kSwap);
    player.Solve();
    EXPECT_EQ(View("TextPanel").text, "Well done!");
    // The pointer now reaches the plate behind piece 1, so solved pieces can no longer be picked
    // up.
    EXPECT_THAT(*Hit(At(1)), testing::EndsWith("/back"));
    Wait(1.8f);
    EXPECT_FALSE(IsShown("EndScreen"));
    Wait(0.4f);
    EXPECT_TRUE(IsShown("EndScreen"));
    EXPECT_TRUE(InTime());
}

TEST_F(JigsawTest, ARuleTakesOverTheEndAndHearsOfItOnce) {
    Play("", R"(<rule event="didFindLastItem" scene="" cancelstd="yes">
                  <action type="playsoundfile" file="door"/>
                </rule>)");
    player.Solve();
    // A further check of an already solved puzzle must not raise the event again, so the door
    // sounds once. With the standard reaction cancelled, no end screen follows.
    Mode().CheckPuzzleRotation();
    Wait(5);
    EXPECT_EQ(std::ranges::count(Drain().sounds, "door"), 1);
    EXPECT_FALSE(IsShown("EndScreen"));
}

TEST_F(JigsawTest, TheClockCountsUpNeverShowsSixtyAndStopsWhenPaused) {
    Play();
    ASSERT_TRUE(WaitUntil(
        [&] {
            // Runs at each poll on the way to 01:11, so a wrongly rounded minute would be caught
            // whenever it appeared.
            EXPECT_NE(ClockLabel(), "00:60");
            return ClockLabel() == "01:11";
        },
        72));
    // The pause freezes the label while timeSpend goes on counting. As 71 s is past the limit of
    // 70, solving now must not leave the in-time mark.
    Mode().pauseTimer = true;
    const float spent = Mode().timeSpend;
    Wait(2);
    EXPECT_EQ(ClockLabel(), "01:11");
    EXPECT_NEAR(Mode().timeSpend, spent + 2, 0.05f);
    player.Solve();
    RunFrames();
    EXPECT_FALSE(InTime());
}

TEST_F(JigsawTest, ATimedChallengeCountsOnlyWhileTimeIsLeft) {
    for (const bool late : {true, false}) {
        // The value 1 merely asks for a countdown here: the label begins near the 70 s from the
        // reward file, at 01:10 or 01:09, and the request is reset to 0.
        options.prefs[std::string(keys::kTimer)] = 1;
        Play();
        EXPECT_EQ(Prefs().GetInt(keys::kTimer), 0);
        EXPECT_THAT(ClockLabel(), testing::AnyOf("01:10", "01:09"));
        if (late) Wait(70);
        EXPECT_EQ(FindComponent<Text>("ScoreHolder/Score")->color == kRed, late);
        player.Solve();
        // The mark is written on solving, so a frame is enough and the two seconds up to the end
        // screen need not pass.
        RunFrames();
        EXPECT_EQ(InTime(), !late);
    }
}

TEST_F(JigsawTest, AnUnusablePieceSizeIsLogged) {
    // Zero, a negative size, one far too small to cut by and a text that is no number must all
    // give an empty board and an error that names the scene, not a crash or endless cutting.
    for (const char* size : {"0", "-5", "0.01", "#missing"}) {
        Play(fmt::format(R"(puzzleSize="{}")", size));
        EXPECT_TRUE(Mode().allActiveItems.empty()) << size;
        EXPECT_THAT(TakeErrors(), Contains(HasSubstr("GameLogicPuzzle : Chart has"))) << size;
    }
}

TEST_F(JigsawTest, AfterACancelledStartThePiecesIgnoreThePlayer) {
    for (const char* mode : {"", kSwap}) {
        Play(mode, R"(<rule event="didSceneLoad" scene="" cancelstd="yes"/>)");
        const Vec2 start = At(1);
        Tap(start);
        Drag(start, At(2));
        Wait(3);
        // Without the standard start the pieces are never turned, so they lie at 0, the solved
        // angle. The puzzle must nevertheless neither react nor count as finished.
        EXPECT_EQ(Piece(1).Rect().Angle(), 0);
        EXPECT_TRUE(IsAt(1, start));
        EXPECT_FALSE(Mode().endGame);
    }
}

}  // namespace
}  // namespace gp
