/*
 * Follows an object from the tap that finds it to the end of the level: its animation, its entry
 * in the panel, its points and the rules that may step in. The tests start a small fixture level
 * with chosen items, settings and rules, call Find, and look at the state after set waiting times.
 * Those times are cut close to the steps of the animation, so a change in its timing shows here
 * first.
 */
#include "scene/pick_item.h"

#include "core/app_controller.h"
#include "platform/ui/canvas_scaler.h"
#include "platform/ui/image.h"
#include "support/find_level_test.h"

namespace gp {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using FoundObject = FindLevelTest;

TEST_F(FoundObject, PulsesAndFliesOffWhileItsEntryIsStruckOutAndTheLevelEnds) {
    PlayFixture({.items = "anchor"});
    const Ref<SceneObject> anchor = Item("anchor");
    const Vec2 home = anchor->Rect().Position();
    Find("anchor");
    EXPECT_EQ(TextOf("ItemCount"), "1/1");
    Wait(0.5f);
    EXPECT_NEAR(anchor->Rect().Scale().x, 1.5f, 0.05f);
    // At half a second the object is at the peak of its pulse and about 50 units from home.
    EXPECT_NEAR(glm::distance(anchor->Rect().Position(), home), 50, 5);
    EXPECT_EQ(FindComponent<Image>("anchor/Label/Strike")->fillAmount, 1);

    Wait(1.1f);
    // The entry is already struck out but still there 1.6 s after the find; it goes within the
    // next 0.2 s.
    EXPECT_THAT(Labels(), ElementsAre("Anchor"));
    EXPECT_GT(anchor->Rect().Position().y, home.y + 100);
    Wait(0.2f);
    EXPECT_THAT(Labels(), IsEmpty());
    EXPECT_EQ(TextOf("TextPanel"), "Well done!");
    Wait(2.7f);
    // One condition covers all three: at 4.5 s the object and the points are gone, and the end
    // screen is not there yet.
    EXPECT_FALSE(anchor || IsShown("PopUpScoreText") || IsShown("EndScreen"));
    Wait(0.4f);
    EXPECT_TRUE(IsShown("EndScreen"));
}

TEST_F(FoundObject, CountsASharedEntryDown) {
    // The lobster shares the crab's word, so two objects make one entry with a count. A score of 0
    // must not pop up.
    PlayFixture({.items = "crab crab=lobster", .settings = R"(itemScore="0" items_to_find="2")"});
    EXPECT_THAT(Labels(), ElementsAre("Crab x 2"));
    player.FindOne();
    Wait(2);
    EXPECT_THAT(Labels(), ElementsAre("Crab"));
    EXPECT_EQ(App().scoreMultiplierValue, 1);
    EXPECT_FALSE(IsShown("PopUpScoreText"));
}

TEST_F(FoundObject, ARuleStopsTheFindAtItsEvent) {
    // The later the event, the more has already happened when the rule cancels the rest. The
    // points come between tapped and foundWillOut, the entry goes before foundDidOut, and the end
    // of the level follows didFindLastItem.
    const struct {
        std::string event;
        int score;
        bool stays;
        bool entryStays;
        bool levelEnds;
    } cases[] = {
        {"tapped", 0, true, true, false},
        {"foundWillOut", 10, true, true, false},
        {"foundDidOut", 10, true, false, true},
        {"didFindLastItem", 10, false, false, false},
    };
    for (const auto& rule : cases) {
        SCOPED_TRACE(rule.event);
        PlayFixture({.items = "anchor", .rules = R"(<rule scene="" event=")" + rule.event + R"(" cancelstd="yes"/>)"});
        Find("anchor");
        // Longer than a full find with its end screen, so whatever is still missing was really
        // stopped.
        Wait(6);
        EXPECT_EQ(App().scoreValue, rule.score);
        EXPECT_EQ(static_cast<bool>(Item("anchor")), rule.stays);
        EXPECT_EQ(!Entries().empty(), rule.entryStays);
        EXPECT_EQ(IsShown("EndScreen"), rule.levelEnds);
    }
}

TEST_F(FoundObject, NeedsNoEntry) {
    // Bell alone gets an entry; the crab is brought in by the rule and can be found without
    // touching the list.
    PlayFixture({.mode = R"(firstElements="bell")",
                 .rules = R"(<rule scene="" event="didSceneLoad"><action type="show" actor="crab"/></rule>)"});
    Find("crab");
    Wait(4);
    EXPECT_FALSE(Item("crab"));
    EXPECT_THAT(Labels(), ElementsAre("Bell"));
}

TEST_F(FoundObject, ShowsItsPointsOffTheCornerThatFacesTheMiddle) {
    for (const auto& [name, side] : {std::pair{"anchor", Vec2{1, 1}}, {"kite", {1, -1}}, {"crab", {-1, 1}}}) {
        PlayFixture({.items = name});
        const Vec2 centre = Item(name)->Rect().WorldBox().Center();
        Find(name);
        // The sign of each axis tells the side, with y upwards: an anchor in the lower left has
        // its points above and to the right.
        EXPECT_EQ(glm::sign(View("PopUpScoreText").box.Center() - centre), side) << name;
    }
}

TEST_F(FoundObject, AnEntranceZoomsInAndEndsTheLevel) {
    PlayFixture({.edits = R"(<edit path="bell"><PickItem isEntrance="true"/></edit>)"});
    Find("bell");
    Wait(1.9f);
    EXPECT_GT(FindComponent<CanvasScaler>("LevelCanvas")->ScaleFactor(), 1.9f);
    EXPECT_FALSE(IsShown("EndScreen"));
    Wait(0.2f);
    // An entrance ends the level about 2 s after the find, without the wait of an ordinary last
    // item.
    EXPECT_TRUE(IsShown("EndScreen"));
}

TEST_F(FoundObject, NeverWrapsTheScoreRound) {
    // Two plain finds would make 2000000000, still below the largest 32-bit int. The limit is
    // reached because the second find counts for more.
    PlayFixture({.settings = R"(itemScore="1000000000" items_to_find="4")"});
    Find("anchor");
    Find("bell");
    EXPECT_EQ(TextOf("Score"), "2147483647");
}

}  // namespace
}  // namespace gp
