/*
 * Texts, shared text sizes, grids, tweens and animators are built from XML and then checked by
 * their measured sizes, positions and angles. The text and grid tests read results without running
 * a frame, so layout has to answer for the current state whenever it is asked. The tests of tweens
 * and clips count frames instead, at 45 to the second, and their expected values follow from that
 * rate.
 */
#include <fmt/format.h>

#include "platform/probe.h"
#include "platform/ui/animator.h"
#include "platform/ui/image.h"
#include "platform/ui/shared_text_size.h"
#include "platform/ui/text.h"
#include "platform/ui/tweens.h"

namespace gp {
namespace {

using testing::ElementsAre;

using WidgetTest = ProbeTest;

TEST_F(WidgetTest, BestFitTakesTheLargestSizeThatFits) {
    StartCanvas(
        R"(<object name="A" size="200 60"><Text text="The lamp has gone dark" bestFit="true" maxSize="80"/></object>)");
    Text& text = *FindComponent<Text>("A");
    const int size = text.ShownFontSize();
    EXPECT_TRUE(text.Fits());
    // Forces the text one size up. That it no longer fits proves that the size found was the
    // largest, not just one that fits.
    text.minSize = size + 1;
    EXPECT_FALSE(text.Fits());

    // With best fit off the font size is fixed, so now the rectangle is adapted to the text: the
    // preferred size must be enough to hold it.
    text.bestFit = false;
    RectOf("A").Size(text.PreferredSize());
    EXPECT_TRUE(text.Fits());
}

// InkBox encloses the drawn shapes of the letters, ShownBox the lines they stand in. The x in all
// three strings gives a common reference: a descender may extend the ink downwards and an accent
// upwards, but the opposite edge must stay within half a pixel, which also shows that the line
// itself does not shift.
TEST_F(WidgetTest, AccentsAndDescendersReachFurtherInInkThanLettersWithout) {
    StartCanvas(R"(<object name="A" size="200 60"><Text text="xx" fontSize="40"/></object>)");
    Text& text = *FindComponent<Text>("A");
    const Box plain = text.InkBox();
    text.text = "xg";
    const Box descending = text.InkBox();
    text.text = "xÉ";
    const Box accented = text.InkBox();
    // Measured while the text has the accent but no descender, and still compared below with the
    // ink of the g, because the height of a line must not depend on its letters.
    const Box lines = text.ShownBox();

    EXPECT_LT(descending.min.y, plain.min.y - 5);
    EXPECT_NEAR(descending.max.y, plain.max.y, 0.5);
    EXPECT_GT(accented.max.y, plain.max.y + 10);
    EXPECT_NEAR(accented.min.y, plain.min.y, 0.5);
    // One line is as high whatever its letters, and leaves room above the accent and below the descender.
    EXPECT_GT(lines.max.y, accented.max.y);
    EXPECT_LT(lines.min.y, descending.min.y);
}

// FittingSize is what a text could have by itself, ShownFontSize what it gets after sharing.
// Members are named by object, and the text may sit deeper, as Words does below Long. Gone is a
// member but inactive, so it does not hold the others down, and Apart is not a member and keeps
// its own size.
TEST_F(WidgetTest, TextsOfASetShareTheLargestSizeAtWhichEachOfThemFits) {
    StartCanvas(R"(<object name="Row"><SharedTextSize members="Short Long Gone"/>
        <object name="Short" size="200 60"><Text text="Dark" bestFit="true" maxSize="80"/></object>
        <object name="Long" size="200 60"><object name="Words"><Text text="The lamp has gone dark" bestFit="true" maxSize="80"/></object></object>
        <object name="Gone" size="200 60" active="false"><Text text="The lamp has gone dark for good" bestFit="true" maxSize="80"/></object>
        <object name="Apart" size="200 60"><Text text="Dark" bestFit="true" maxSize="80"/></object></object>)");
    Text& shorter = *FindComponent<Text>("Short");
    Text& longer = *FindComponent<Text>("Words");
    const int alone = shorter.FittingSize();
    // Without this difference the equalities below would hold even if nothing were shared.
    ASSERT_LT(longer.FittingSize(), alone);
    EXPECT_EQ(shorter.ShownFontSize(), longer.FittingSize());
    EXPECT_EQ(longer.ShownFontSize(), longer.FittingSize());
    EXPECT_EQ(FindComponent<Text>("Apart")->ShownFontSize(), alone);

    // FindObject sees active objects only, so the inactive one is reached through its parent.
    const Ref<SceneObject> gone = FindObject("Row")->FindChild("Gone");
    // The longest text joins in and pulls the shared size down to its own, without a frame in
    // between.
    gone->SetActive(true);
    EXPECT_EQ(shorter.ShownFontSize(), gone->Get<Text>()->FittingSize());
    gone->SetActive(false);
    // With Gone inactive again and the long text shortened, nothing holds the size down, so it
    // must grow back to what Short had alone.
    longer.text = "Dark";
    EXPECT_EQ(shorter.ShownFontSize(), alone);
    EXPECT_TRUE(shorter.Fits() && longer.Fits());
}

// A text belongs to the nearest set above it that counts it in: an inner set that counts the long text keeps it from
// the row's set, and one whose members leave it out lets the row's set have it.
TEST_F(WidgetTest, ATextTakesTheSizeOfTheNearestSetThatCountsItIn) {
    // The last field tells whether the long text falls to the outer set and thus shrinks Short in
    // the same row.
    struct Row {
        const char* name;
        const char* innerMembers;
        bool sharesWithTheRow;
    };
    // In the last row the inner set names Other alone, so Long is left to the row's set.
    const std::vector<Row> rows = {{"Counted", "", false}, {"Named", "Long", false}, {"LeftOut", "Other", true}};
    std::string objects;
    for (const Row& row : rows) {
        objects += fmt::format(R"(<object name="{}"><SharedTextSize/>
            <object name="Short" size="200 60"><Text text="Dark" bestFit="true" maxSize="80"/></object>
            <object name="Inner"><SharedTextSize members="{}"/>
              <object name="Long" size="200 60"><Text text="The lamp has gone dark" bestFit="true" maxSize="80"/></object>
              <object name="Other" size="200 60"><Text text="Lamp" bestFit="true" maxSize="80"/></object>
            </object></object>)",
                               row.name, row.innerMembers);
    }
    StartCanvas(objects);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The rows stand side by side on one canvas and use the same names inside, so a bare name
        // would be ambiguous and the path starts with the row.
        Text& shorter = *FindComponent<Text>(std::string(row.name) + "/Short");
        Text& longer = *FindComponent<Text>(std::string(row.name) + "/Inner/Long");
        ASSERT_LT(longer.FittingSize(), shorter.FittingSize());
        EXPECT_EQ(shorter.ShownFontSize(), row.sharesWithTheRow ? longer.FittingSize() : shorter.FittingSize());
        // Long has the smallest fitting size in either set, so it shows that size whichever set it
        // belongs to. The comparison of the sets below tells the two cases apart.
        EXPECT_EQ(longer.ShownFontSize(), longer.FittingSize());
        EXPECT_EQ(SharedTextSize::Of(longer).Get() == SharedTextSize::Of(shorter).Get(), row.sharesWithTheRow);
    }
}

// The grid hangs from the top left corner of the screen, at y 720. Its width of 110 holds two
// cells, 50 + 10 + 50. The inactive child takes no cell, so B is second in the first row with its
// lower edge at 720 - 20 = 700, and C starts the second row at 720 - 25 - 20 = 675. The height
// grows from 10 to 20 + 5 + 20 = 45.
TEST_F(WidgetTest, AGridPlacesItsActiveChildrenAndCanGrowWithThem) {
    StartCanvas(R"(<object name="Grid" anchor="0 1" pivot="0 1" size="110 10">
        <GridLayout cellSize="50 20" spacing="10 5" fitContent="true"/>
        <object name="A"/><object active="false"/><object name="B"/><object name="C"/></object>)");
    EXPECT_THAT(RectOf("B").WorldBox().min, IsNear({60, 700}));
    EXPECT_THAT(RectOf("C").WorldBox().min, IsNear({0, 675}));
    EXPECT_THAT(RectOf("Grid").Size(), IsNear({110, 45}));
}

TEST_F(WidgetTest, TweensArriveOnTimeLoopAndEndWithTheirTarget) {
    StartCanvas(R"(<Probe/><object name="A" size="9 9"><Image/></object><object name="B"/><object name="C"/>)");
    // The note is captured by value because the callback runs many frames after this call has
    // returned.
    const auto noting = [](std::string note) { return [note] { Probe::Write(note); }; };
    GetTweens().Move(*FindObject("A"), {0, 0}, 1).OnComplete(ProbeOn("Canvas"), noting("moved"));
    GetTweens().Fade(*FindComponent<Image>("A"), 0, 2).Easing(Ease::Linear);
    GetTweens().Rotate(*FindObject("A"), 100, 0.4f).Easing(Ease::Linear).Loops(Tween::kEndless);
    GetTweens().Shake(*FindObject("B"), 1, 5, 30, 90).OnComplete(ProbeOn("Canvas"), noting("shaken"));
    GetTweens().Move(*FindObject("C"), {0, 0}, 1).OnComplete(ProbeOn("Canvas"), noting("impossible"));
    // The tween loses its target before it has run, so its completion must never be noted.
    FindObject("C")->Destroy();
    RunFrames(3);
    EXPECT_GT(glm::length(RectOf("B").AnchoredPosition()), 1);
    // Together with the 3 frames above this makes 45, exactly one second: the moves and the shake
    // end on this very frame.
    RunFrames(42);
    EXPECT_THAT(Probe::TakeNotes(), ElementsAre("moved", "shaken"));
    EXPECT_THAT(RectOf("A").Position(), IsNear({0, 0}));
    EXPECT_THAT(RectOf("B").AnchoredPosition(), IsNear({0, 0}));
    // One second is 2.5 loops of 0.4 seconds, and endless loops add up instead of starting again
    // from zero: 2.5 * 100 = 250.
    EXPECT_NEAR(RectOf("A").Angle(), 250, 0.1);
    // Halfway through a linear fade of two seconds.
    EXPECT_NEAR(FindComponent<Image>("A")->color.a, 0.5, 0.001);
}

// The first clip holds y at 5, the trigger starts the second, and that one leads to the third
// through its next attribute. A track without a target moves the animator's own object, which is
// why the angle is read from A and not from Part.
TEST_F(WidgetTest, ATriggerPlaysItsClipAndThenTheNext) {
    options.files["Clips.xml"] = R"(<clips><clip name="idle"><track target="Part" property="y" keys="0:5"/></clip>
        <clip name="open" next="spin"><track target="Part" property="y" keys="0:0 1:90" ease="linear"/></clip>
        <clip name="spin" loop="true"><track property="angle" keys="0:0 1:45" ease="linear"/></clip></clips>)";
    StartCanvas(R"(<object name="A"><Animator clips="Clips" start="idle"/><object name="Part"/></object>)");
    EXPECT_EQ(RectOf("Part").AnchoredPosition().y, 5);
    FindComponent<Animator>("A")->SetTrigger("open");
    // A third of a second into a linear rise from 0 to 90 gives 30.
    RunFrames(15);
    EXPECT_NEAR(RectOf("Part").AnchoredPosition().y, 30, 0.01);
    // Thirty frames finish the rise, 45 make one full loop of the spin and 20 lead into its second
    // loop. At one degree a frame the angle is then 20, and the tolerance allows for one frame
    // more or less at the change of clips.
    RunFrames(30 + 45 + 20);
    // The last clip has no track for Part, so it stays where the previous one left it.
    EXPECT_EQ(RectOf("Part").AnchoredPosition().y, 90);
    EXPECT_NEAR(RectOf("A").Angle(), 20, 1.1);
}

}  // namespace
}  // namespace gp
