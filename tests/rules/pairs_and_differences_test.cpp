
/*
 * Plays the shipped Attic and Garden levels to check two find modes, one where equal objects are
 * matched in pairs and one where two halves of a picture are compared. Both suites are aliases of
 * the same fixture, which gives them separate test names with shared helpers. The tests tap or
 * find objects, then read the chosen names, the labels and the mode's paired left and right lists,
 * whose entries correspond by index.
 */
#include "platform/ui/outline.h"
#include "platform/ui/scroll_view.h"
#include "rules/game_logic_difference.h"
#include "support/find_level_test.h"

namespace gp {
namespace {

using testing::Contains;
using testing::SizeIs;

using Pairs = FindLevelTest;
using Differences = FindLevelTest;

Vec2 Scrolled(const std::string& canvas) {
    return FindObject(canvas)->GetInChildren<ScrollView>()->NormalizedPosition();
}

TEST_F(Pairs, TheSelectionMovesUntilItMeetsItsTwin) {
    Play("Attic");
    const Ref<SceneObject> drum = Item("drum");
    const Ref<SceneObject> mouse = Item("mouse");
    // Tapping the selected object again must neither drop the selection nor count the drum as its
    // own twin.
    player.Tap(drum);
    player.Tap(drum);
    EXPECT_TRUE(drum->Get<Outline>()->Enabled());
    player.Tap(mouse);
    EXPECT_FALSE(drum->Get<Outline>()->Enabled());
    EXPECT_TRUE(mouse->Get<Outline>()->Enabled());
    EXPECT_THAT(Chosen(), SizeIs(12));
    EXPECT_THAT(Labels(), Contains("Mouse x 2"));

    // Another mouse sits two siblings further on. The match takes two objects away, 12 to 10,
    // while the label falls from 2 to 1, since it counts pairs.
    player.Tap(mouse->Parent()->ChildAt(mouse->SiblingIndex() + 2));
    EXPECT_THAT(Chosen(), SizeIs(10));
    EXPECT_THAT(Labels(), Contains("Mouse"));
    Wait(3.5f);
    // The reference turns false once the matched object has been destroyed, which takes some
    // seconds after the match.
    EXPECT_FALSE(mouse);
}

TEST_F(Pairs, ARandomPassTakesWholeGroupsAndHidesTheRest) {
    options.prefs["FindGameAttic"] = 4;
    Play("Attic");
    const Names chosen = Chosen();
    // Groups are taken whole, so the total is not fixed, but it stays even.
    EXPECT_THAT(chosen.size(), testing::AnyOf(12u, 14u));
    for (const Ref<SceneObject>& item : FindWithTag("Items")->Children()) {
        const bool wanted = std::ranges::count(FindPlayer::Wanted(), item) > 0;
        EXPECT_EQ(item->IsActive(), wanted) << item->Name();
        // Also compares by name: if one object of a group were chosen and its namesake left out,
        // the two lines would disagree.
        EXPECT_EQ(std::ranges::count(chosen, item->Name()) > 0, wanted) << item->Name();
    }
}

TEST_F(Pairs, EveryPassOfTheAtticFitsThePanelOfASmallPhone) {
    options.screen = {1920, 1080};
    options.dpi = 480;
    for (int plays = 1; plays <= 12; ++plays) {
        options.seed = plays;
        options.prefs["FindGameAttic"] = plays;
        Play("Attic");
        // An empty selectedItems means here that nothing chosen is left waiting for room in the
        // panel.
        EXPECT_THAT(NamesOf(Mode().selectedItems), testing::IsEmpty()) << plays;
    }
}

TEST_F(Pairs, ALabelFallsBackWhenItsPatternLacksTheName) {
    // The first pattern has no place for the name, so the untranslated key with the name filled in
    // is shown. The second has one and gives "mouse: 2". Names appear in lower case because this
    // file does not translate them.
    options.files["Languages/en.json"] = R"({"1 pairs of %@": "a pair", "2 pairs of %@": "%@: %d"})";
    Play("Attic");
    EXPECT_THAT(Labels(), testing::IsSupersetOf({"1 pairs of drum", "mouse: 2"}));
}

TEST_F(Differences, EitherTwinRingsBothAndCountsDown) {
    Play("Garden");
    EXPECT_EQ(TextOf("TextPanel"), "7 differences");
    const GameLogicDifference& mode = *GameLogicDifference::Instance;
    const Ref<SceneObject> left = mode.selectedItemsLeft.front();
    const Ref<SceneObject> right = mode.selectedItemsRight.front();
    player.Tap(left);
    // The right twin was already settled by the tap on the left one. It must not lower the count a
    // second time, nor be held against the player as a miss.
    player.Tap(right);
    EXPECT_EQ(TextOf("TextPanel"), "6 differences");
    EXPECT_EQ(Mode().countPress, 0);

    // The rings were placed for the old screen and have to stay centred on both twins after the
    // resize.
    Resize({2048, 1536});
    Wait(1);
    for (const Ref<SceneObject>& twin : {left, right}) {
        const Box ring = twin->Parent()->FindChild("Circle")->Rect().WorldBox();
        EXPECT_LT(glm::distance(ring.Center(), twin->Rect().WorldBox().Center()), 1);
    }
    for (int find = 0; find < 5; ++find) player.FindOne();
    EXPECT_EQ(TextOf("TextPanel"), "1 difference");
}

TEST_F(Differences, TheRandomDrawKeepsTwinsTogetherAndCanTakeTheLastEntry) {
    Names drawn;
    for (options.seed = 1; options.seed <= 4; ++options.seed) {
        options.prefs["FindGameGarden"] = 4;
        Play("Garden");
        EXPECT_THAT(Chosen(), SizeIs(7));
        // The left list has to hold the same names in the same order as the choice.
        EXPECT_EQ(NamesOf(GameLogicDifference::Instance->selectedItemsLeft), Chosen());
        std::ranges::copy(Chosen(), std::back_inserter(drawn));
    }
    // Gathers the names of all four draws, because a single draw need not include duck.
    EXPECT_THAT(drawn, Contains("duck"));
}

TEST_F(Differences, ARuleThatDropsTheLastOneKeepsTheLevelOpen) {
    options.files["Images/Garden/gameplay.xml"] =
        R"(<rules><rule scene="" event="tapped" item="bell" cancelstd="yes"><action type="deactivate"/></rule></rules>)";
    Play("Garden");
    while (Chosen().size() > 1) player.FindOne();
    // The rule cancels the normal find and switches bell off. The task is then empty and the panel
    // says so, but without a real find the level does not end.
    Find("bell");
    Wait(5);
    EXPECT_EQ(TextOf("TextPanel"), "Well done!");
    EXPECT_FALSE(IsShown("EndScreen"));
}

TEST_F(Differences, DraggingEitherHalfScrollsBoth) {
    Play("Garden");
    Wheel(20);
    // One drag begins in the left half and one in the right. The check for movement comes first,
    // as two halves that both stood still would agree as well.
    for (const float x : {300.0f, 950.0f}) {
        const Vec2 before = Scrolled("LevelCanvasLeft");
        Drag({x, 400}, {x + 90, 330});
        Wait(1);
        EXPECT_GT(glm::distance(Scrolled("LevelCanvasLeft"), before), 0.1f);
        EXPECT_LT(glm::distance(Scrolled("LevelCanvasLeft"), Scrolled("LevelCanvasRight")), 0.001f);
    }
}

}  // namespace
}  // namespace gp
