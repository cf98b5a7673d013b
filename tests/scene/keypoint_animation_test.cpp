/*
 * Drives an AnimatedItemController through keypoints read from an XML file and checks where the
 * object stands after a counted number of frames. Play writes the XML, restarts the room and sets
 * the trigger, so a test may call it several times. The tests then steer the actor with
 * NextKeypoint or StopWaiting and read the result from its rectangle, its keypoint index and a
 * flag. Frame counts matter: the expected figures fit 45 frames to a second.
 */
#include <gmock/gmock.h>

#include "platform/ui/text.h"
#include "rules/game_play_manager.h"
#include "scene/animated_item_controller.h"
#include "support/places.h"
#include "support/room_test.h"

namespace gp {
namespace {

class KeypointAnimation : public RoomTest {
protected:
    /// Leaves the actor with its start state applied.
    void Play(const std::string& object, const std::string& fields = "isLooped='false'") {
        Quit();
        // The empty object takes index 0 and the tested one lies a level deeper, so objectIndex 1
        // reaches it by counting nested objects in document order.
        options.files["Images/Room/moves.xml"] = "<moves><object/><more>" + object + "</more></moves>";
        EnterRoom(R"(<object name="stage" pivot="0 1"><object name="actor" anchor="0 1" position="7 -9" size="80 40">
                       <Image sprite="Images/Harbour/crab"/>
                       <AnimatedItemController xmlPath="Images/Room/moves" objectIndex="1" playOnStart="false" )" +
                      fields + "/></object></object>",
                  R"(<rule scene="" event="didScriptFinished"><action type="setflag"/></rule>)");
        // With playOnStart off, nothing moves before this trigger; the frame that follows applies
        // the start state.
        Actor().triggerActive = true;
        RunFrames();
    }

    static AnimatedItemController& Actor() { return The<AnimatedItemController>("actor"); }
    static Vec2 Place() { return RectOf("actor").LocalPosition(); }
    static bool Reported() { return GamePlayManager::Instance->isFlag("actor"); }
};

TEST_F(KeypointAnimation, ReadsEveryWayOfWritingTime) {
    // Columns are the attributes, deltaTime and isFixed. An absolute time becomes the difference
    // from the sum of the fixed points before it: 1 + 2 + 2 = 5, so time 6 gives 1. The holds in
    // between add nothing to that sum. The last row gives 2 - 6 = -4, so a negative step is kept.
    const std::tuple<const char*, float, bool> table[] = {
        {"dt='1' time='9'", 1, true},  {"time='3'", 2, true},     {"dt='#beat'", 2, true},
        {"time='5,4'", 4, false},      {"time='wait'", 0, false}, {"alpha='1'", 0, false},
        {"time='0,#beat'", 30, false}, {"time='6'", 1, true},     {"time='#beat'", -4, true},
    };
    std::string children;
    for (const auto& row : table) children += std::string("<!-- skipped --><p ") + std::get<0>(row) + "/>";
    Play("<object>" + children + "</object>");

    // The object element itself is keypoint 0, which is why the rows are compared from index 1.
    ASSERT_EQ(Actor().keypointsList.size(), std::size(table) + 1);
    for (int index = 1; const auto& [written, seconds, timed] : table) {
        const Keypoint& keypoint = Actor().keypointsList[index++];
        EXPECT_EQ(keypoint.deltaTime, seconds) << written;
        EXPECT_EQ(keypoint.isFixed, timed) << written;
    }
}

TEST_F(KeypointAnimation, ABadNumberLeavesTheObjectWithoutKeypoints) {
    // The first point is valid, so an empty list shows that one unreadable number also discards
    // the points already read.
    Play("<object><p dt='1'/><p dt='1' rotate='1.5'/></object>");
    EXPECT_TRUE(Actor().keypointsList.empty());
    EXPECT_THAT(TakeErrors(), testing::Contains(testing::HasSubstr("\"1.5\" is not a number")));
}

TEST_F(KeypointAnimation, PlaysASegmentFrameByFrameAndReportsTheEnd) {
    // The segments last 2 s and 1 s, or 90 and 45 frames. The image changes just past the middle
    // of its segment, between frames 45 and 46.
    Play(R"(<object x="100" y="50" alpha="0" scale="2" rotate="10">
              <p dt="2" x="300" dy="40" alpha="1" scale="1" rotate="90" image="Harbour/duck.png" soundloop="waves"/>
              <p dt="1" y="1" sound="stop"/></object>)");
    const auto wavesPlay = [this] { return std::ranges::count(PlayingSounds(), "waves", &PlayingSound::name) > 0; };
    EXPECT_THAT(Place(), IsNear({100 * kZoom, -50 * kZoom}));
    EXPECT_EQ(RectOf("actor").Angle(), 10);

    RunFrames(45);
    // Halfway from y 50 to 50 + 40 is 70; the sign turns because y counts downwards in the XML.
    EXPECT_THAT(Place(), IsNear({200 * kZoom, -70 * kZoom}));
    EXPECT_NEAR(AlphaOf("actor"), 0.5f, 1e-4f);
    EXPECT_NEAR(RectOf("actor").Scale().y, 1.5f, 1e-4f);
    // A point's rotate is a turn taken off the current angle: 10 - 90 / 2 = -35, which reads back
    // as 325.
    EXPECT_NEAR(RectOf("actor").Angle(), 325, 0.01f);
    EXPECT_EQ(View("actor").sprite, "crab");
    EXPECT_TRUE(wavesPlay());
    RunFrames();
    EXPECT_EQ(View("actor").sprite, "duck");

    RunFrames(89);
    // 45 + 1 + 89 = 135 frames are exactly 3 s, and the end is noticed only after that.
    EXPECT_FALSE(Actor().isEnded);
    EXPECT_FALSE(wavesPlay());
    RunFrames(2);
    EXPECT_THAT(Place(), IsNear({300 * kZoom, -kZoom}));
    EXPECT_TRUE(Reported());
}

TEST_F(KeypointAnimation, AStartWithoutAPositionStaysWhereItIs) {
    // An alignobject attribute overrides x and y even when empty, and a start at 0, 0 counts as no
    // position.
    for (const std::string start : {"", "alignobject='' x='5' y='5'", "x='0' y='0'"}) {
        Play("<object " + start + "/>");
        EXPECT_THAT(Place(), IsNear({7, -9})) << start;
    }
}

TEST_F(KeypointAnimation, TapsHurryItOnFromHoldToHold) {
    Play(R"(<object><p dt="9" x="100"/><p time="0,9"/><p dt="9" x="200"/><p/><p dt="9" x="300"/></object>)");
    // The skip runs to the hold at index 2, and the next one to the point without a time at index
    // 4.
    Actor().NextKeypoint();
    Wait(1);
    EXPECT_EQ(Actor().currentKeypointIndex, 2);
    EXPECT_THAT(Place(), IsNear({100 * kZoom, -9}));

    Actor().NextKeypoint();
    RunFrames(2);
    EXPECT_TRUE(Actor().waiting);
    EXPECT_THAT(Place(), IsNear({200 * kZoom, -9}));
}

TEST_F(KeypointAnimation, AWaitingPointHoldsUntilItIsReleased) {
    Play(R"(<object><p time="wait"/><p dt="9"/><p time="wait"/><p dt="1"/></object>)");
    RunFrames(2);
    // A tap does not release a point written as "wait"; that takes StopWaiting.
    Actor().NextKeypoint();
    Wait(1);
    EXPECT_TRUE(Actor().waiting);

    Actor().StopWaiting();
    Wait(1);
    EXPECT_EQ(Actor().currentKeypointIndex, 2);
    // Released in advance: the rest of the segment is skipped, and the second point does not hold.
    Actor().StopWaiting();
    RunFrames(2);
    EXPECT_EQ(Actor().currentKeypointIndex, 4);
}

TEST_F(KeypointAnimation, ALoopWithNothingToSkipToDropsTheSkipAndPlaysOn) {
    Play(R"(<object x="10" y="10"><p dt="1" x="100"/></object>)", "");
    // Without isLooped='false' the controller loops, and this object has no hold at which a skip
    // could end.
    Actor().NextKeypoint();
    RunFrames(3);
    const float before = Place().x;
    RunFrames();
    // From 10 to 100 in 45 frames makes 2 units a frame, so normal speed shows that the skip is
    // gone.
    EXPECT_NEAR(Place().x - before, 2 * kZoom, 1e-3f);
    Wait(3);
    EXPECT_FALSE(Reported());
}

TEST_F(KeypointAnimation, AResizeInMidFlightEqualsAFreshStartAtThatSize) {
    for (const std::string start : {"x='100' y='50'", "alignobject=''"}) {
        const std::string object = "<object " + start + "><p dt='1' dx='90' dy='45'/><p dt='1' dx='90'/></object>";
        options.screen = {2000, 1200};
        Play(object);
        RunFrames(60);
        // The Box is just a pair here: min holds the position and max the size.
        const Box fresh{Place(), RectOf("actor").Size()};

        options.screen = {1280, 720};
        Play(object);
        RunFrames(20);
        // Each Resize counts as one frame, so 20 + 2 + 38 matches the 60 frames of the fresh run.
        Resize({900, 700});
        Resize({2000, 1200});
        RunFrames(38);
        EXPECT_THAT(Place(), IsNear(fresh.min)) << start;
        EXPECT_THAT(RectOf("actor").Size(), IsNear(fresh.max));
    }
}

TEST_F(KeypointAnimation, ATriggerPlaysTheFramesInsteadOfTheKeypoints) {
    Play("<object x='5' y='5'/>",
         "isLooped='false' animationSpritesList='Images/Harbour/duck Images/Harbour/seal' frameDelayList='20'");
    // The single delay serves both pictures, and each one stays for 10 frames.
    EXPECT_EQ(View("actor").sprite, "duck");
    RunFrames(10);
    EXPECT_EQ(View("actor").sprite, "seal");
    EXPECT_FALSE(Reported());
    RunFrames(10);
    EXPECT_TRUE(Reported());
    // The start position 5, 5 from the XML must not be applied in this mode.
    EXPECT_THAT(Place(), IsNear({7, -9}));
}

}  // namespace
}  // namespace gp
