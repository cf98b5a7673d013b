/*
 * Checks which objects a find level asks the player for. A test writes a stored play count, a seed
 * or replacement files into options, starts a small level with PlayFixture and compares the chosen
 * names, labels and active flags with what the level description calls for. The play count selects
 * one of the level's own lists; where there is no list for it, objects are drawn at random, so a
 * test of the draw leaves one possible outcome or collects results over several seeds.
 */
#include <set>

#include "support/find_level_test.h"

namespace gp {
namespace {

using testing::SizeIs;
using testing::UnorderedElementsAre;

class FindChoice : public FindLevelTest {
protected:
    const Level withLists{.items = "anchor bell crab duck key kite lemon seal",
                          .mode = R"(needItems="seal" firstElements="anchor bell crab" secondElements="duck key"
                                     thirdElements="kite" fourthElements="")",
                          .settings = R"(items_to_find="3")"};
};

// The needed seal counts toward the cap of three, so the first list loses its crab and gives seal,
// anchor, bell. A short list is not topped up: seal and kite make two, and the counter then shows
// two as its total instead of the cap.
TEST_F(FindChoice, ThePlayCountPicksAListThatFollowsTheNeededObjectsUpToTheCap) {
    PlayFixture(withLists);
    EXPECT_THAT(Chosen(), UnorderedElementsAre("seal", "anchor", "bell"));
    EXPECT_EQ(TextOf("ItemCount"), "0/3");

    options.prefs["FindGameHarbour"] = 1;
    PlayFixture(withLists);
    EXPECT_THAT(Chosen(), UnorderedElementsAre("seal", "duck", "key"));

    options.prefs["FindGameHarbour"] = 2;
    PlayFixture(withLists);
    EXPECT_THAT(Chosen(), UnorderedElementsAre("seal", "kite"));
    EXPECT_EQ(TextOf("ItemCount"), "0/2");
}

TEST_F(FindChoice, AFixedPassIgnoresThePlayCountAndTheNeededObjects) {
    // The pass attribute counts from one and the stored play count from zero. Pass 2 therefore
    // means secondElements, while the count of 2 set below would by itself select thirdElements.
    options.files["Images/Map/gamemap.xml"] = R"(<map><location name="Harbour" pass="2"/></map>)";
    options.prefs["FindGameHarbour"] = 2;
    PlayFixture(withLists);
    EXPECT_THAT(Chosen(), UnorderedElementsAre("duck", "key"));
}

TEST_F(FindChoice, TheRandomFillAddsTheFullNumberAndNothingTwice) {
    // With no lists in the level, even a count of 0 leads to the random fill, as does -1. Three
    // needed objects leave one place under the cap of four, and crab is barred because key holds
    // their group, so duck is the sole result whatever the seed.
    for (const int plays : {0, 3, 4, -1}) {
        options.seed = plays + 10;
        options.prefs["FindGameHarbour"] = plays;
        PlayFixture({.items = "anchor bell crab duck key",
                     .mode = R"(needItems="anchor bell key" exclusiveGroup="crab,key")",
                     .settings = R"(items_to_find="4")"});
        EXPECT_THAT(Chosen(), UnorderedElementsAre("anchor", "bell", "key", "duck")) << plays;
        EXPECT_TRUE(Item("key")->IsActive());
    }
}

TEST_F(FindChoice, ARandomPassPrefersUnplayedObjectsAndTopsUpWithUniqueNames) {
    // In "fish=crab" the object is called fish, and the list refers to it by the part after the
    // sign. The first pass thus plays anchor, bell and both fish.
    const Level level{.items = "anchor bell fish=crab fish=duck key kite",
                      .mode = R"(firstElements="anchor crab duck bell")"};
    PlayFixture(level);
    player.FindAll();
    ASSERT_TRUE(WaitForObject("EndScreen"));

    // No list exists for this count. The unplayed key and kite come first, then the two free
    // places go to anchor and bell, because fish is a name that two objects share.
    options.prefs["FindGameHarbour"] = 4;
    PlayFixture(level);
    EXPECT_THAT(Chosen(), UnorderedElementsAre("key", "kite", "anchor", "bell"));
}

TEST_F(FindChoice, ObjectsOfOneNameComeTogetherOrNotAtAll) {
    std::set<long> counts;
    // Taking one fish without the other would put a 1 into the set. Six seeds are enough here to
    // see both permitted results, none and two.
    for (options.seed = 1; options.seed <= 6; ++options.seed) {
        PlayFixture(
            {.items = "anchor bell kite key lemon seal fish=crab fish=duck", .settings = R"(items_to_find="3")"});
        EXPECT_THAT(Chosen(), SizeIs(3));
        counts.insert(std::ranges::count(Chosen(), "fish"));
    }
    EXPECT_THAT(counts, UnorderedElementsAre(0, 2));
}

TEST_F(FindChoice, OfAnExclusiveGroupOnlyTheFirstInTheListStays) {
    // The order in firstElements decides who keeps the group, not the order within exclusiveGroup,
    // so crab wins although the group names it third. A group member without an object is
    // tolerated, and duck, outside the group, stays visible though it is not chosen.
    PlayFixture({.mode = R"(exclusiveGroup="anchor,bell,crab,misspelt" firstElements="crab anchor bell")"});
    EXPECT_THAT(Chosen(), UnorderedElementsAre("crab"));
    EXPECT_FALSE(Item("anchor")->IsActive() || Item("bell")->IsActive());
    EXPECT_TRUE(Item("duck")->IsActive());
}

TEST_F(FindChoice, AChosenObjectClaimsItsGroupEvenWhileHidden) {
    PlayFixture({.items = "anchor bell crab kite seal",
                 .mode = R"(needItems="seal" exclusiveGroup="kite,seal" firstElements="kite anchor bell")",
                 .settings = R"(items_to_find="3")",
                 .edits = R"(<edit path="seal" active="false"/>)"});
    // Kite leads the list but is dropped, since the needed seal holds the group even while
    // inactive. Anchor and bell fill the two places left.
    EXPECT_THAT(Chosen(), UnorderedElementsAre("seal", "anchor", "bell"));
    EXPECT_FALSE(Item("kite")->IsActive());

    // Needed objects are exempt from the group rule among themselves: kite and seal both stay, and
    // together they still shut out crab.
    PlayFixture({.items = "anchor bell crab kite seal",
                 .mode = R"(needItems="seal kite" exclusiveGroup="kite,seal,crab")",
                 .settings = R"(items_to_find="3")"});
    EXPECT_THAT(Chosen(), SizeIs(3));
    EXPECT_TRUE(Item("kite")->IsActive() && Item("seal")->IsActive());
    EXPECT_FALSE(Item("crab")->IsActive());
}

TEST_F(FindChoice, ALevelCanHideWhatIsNotChosen) {
    PlayFixture({.mode = R"(firstElements="crab")", .settings = R"(items_to_find="1" drawInactive="0")"});
    EXPECT_TRUE(Item("crab")->IsActive());
    EXPECT_FALSE(Item("duck")->IsActive());
}

TEST_F(FindChoice, ACancelledStartWaitsForTheNextLayout) {
    PlayFixture({.rules = R"(<rule scene="" event="didSceneLoad" cancelstd="yes"/>)"});
    EXPECT_THAT(Chosen(), SizeIs(0));
    // The first layout after the cancelled start makes the choice that the start left out. The
    // second one must find it already made, or the panel would hold eight entries.
    Resize({1400, 720});
    EXPECT_THAT(Chosen(), SizeIs(4));
    Resize({1280, 720});
    EXPECT_THAT(Entries(), SizeIs(4));
}

TEST_F(FindChoice, RulesAddObjectsToTheTaskAndTakeThemOut) {
    // Kite is labelled bell, so the two are counted under one label. Crab is labelled lobster, so
    // its removal has to work although label and object name differ. Three chosen, less anchor and
    // crab, plus duck and kite, leaves three to find.
    PlayFixture({.items = "anchor bell crab duck kite",
                 .mode = R"(firstElements="anchor bell crab")",
                 .rules = R"(<rule scene="" event="foundWillOut" item="anchor">
                        <action type="activate" actor="duck"/><action type="activate" actor="kite"/>
                        <action type="deactivate" actor="crab"/></rule>)",
                 .edits = R"(<edit path="kite"><PickItem itemName="bell"/></edit>
                      <edit path="crab"><PickItem itemName="lobster"/></edit>)"});
    Find("anchor");
    Wait(2);
    EXPECT_THAT(Labels(), UnorderedElementsAre("Bell x 2", "Duck"));
    EXPECT_THAT(Chosen(), UnorderedElementsAre("bell", "kite", "duck"));
    EXPECT_EQ(player.FindAll(), 3);
    EXPECT_TRUE(WaitForObject("EndScreen"));
}

}  // namespace
}  // namespace gp
