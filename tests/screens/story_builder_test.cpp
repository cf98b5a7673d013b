/*
 * Writes small story scripts, lets the game build them and inspects the objects that come out. The
 * tests cover kinds and order of objects, text alignment, boxes and borders on changing screens,
 * variables, frame animations and scripts with errors. Built objects are read from the player's
 * list of active elements, whose positions need not match the positions in the script. Most
 * scripts end with an object that holds the story open while the test looks at it.
 */
#include <fmt/core.h>

#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/transparency_group.h"
#include "rules/game_logic_find.h"
#include "scene/animated_item_controller.h"
#include "story_test.h"

namespace gp {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

// Keeps the story from ending by itself during the checks. It appears as the last built object,
// named after its text.
const std::string kHold = "<object text='hold'><hold time='0,600'/></object>";

// Offers short access to built objects by their position in the player's list, which counts just
// what was really built.
class StoryBuilderTest : public StoryTest {
protected:
    static SceneObject& Built(int position) { return *Player().activeElements.at(position); }
    static AnimatedItemController& Item(int position) { return *Built(position).Get<AnimatedItemController>(); }

    // Compares left, bottom, right and top in this order and allows for rounding in the layout.
    static void ExpectBox(const Box& box, Vec4 expected) {
        const Vec4 actual{box.min.x, box.min.y, box.max.x, box.max.y};
        for (int edge = 0; edge < 4; ++edge) EXPECT_NEAR(actual[edge], expected[edge], 0.1f) << "edge " << edge;
    }
};

TEST_F(StoryBuilderTest, AttributesDecideTheKindAndSkippedElementsStillCount) {
    PlayInLevel(R"(<story>
        <object image="Ui/caption" text="Texts/story_continue.txt" alpha="0.5" textcolor="#ff000080" fontsize="31"
                fontname="NotoSerif-Bold"/>
        <object x="1"/>
        <group><object image="picture.jpg"/></group>
        <object image="Nowhere/title_lcl.png" text="unused"/>)" +
                kHold + "</story>");

    ASSERT_THAT(BuiltNames(), ElementsAre("caption", "picture", "title_lcl", "hold"));
    EXPECT_TRUE(Item(0).isImageWithText);
    const Text& caption = *Item(0).text->Get<Text>();
    EXPECT_EQ(caption.text, "Press to continue");
    EXPECT_EQ(caption.color, kRed);
    EXPECT_EQ(caption.maxSize, 31);
    EXPECT_EQ(caption.font, "Fonts/NotoSerif-Bold");
    EXPECT_EQ(caption.Get<TransparencyGroup>()->alpha, 0.5f);

    // The caption has index 0 and the object with nothing but x takes 1 although it is not built.
    // The picture is thus second in the list but has index 2.
    EXPECT_EQ(Item(1).objectIndex, 2);
    EXPECT_TRUE(Built(1).Get<Image>()->sprite) << "found in the level's folder";
    EXPECT_TRUE(Item(2).isImage);
    // With both an image and a text given, this object still becomes a plain picture; the search
    // covers inactive children too.
    EXPECT_FALSE(Built(2).GetInChildren<Text>(Among::All));
    EXPECT_TRUE(Item(3).isText);
}

TEST_F(StoryBuilderTest, AlignmentWords) {
    // Words may be parted by a comma or a space. Of two words for the same direction the second
    // wins, so "top,bottom" gives Bottom. A capital letter makes a word unknown, and the text
    // stays centred.
    const std::pair<const char*, TextAnchor> cases[] = {{"top,right", TextAnchor::TopRight},
                                                        {"left bottom", TextAnchor::BottomLeft},
                                                        {"top,bottom", TextAnchor::Bottom},
                                                        {"left,right", TextAnchor::Right},
                                                        {"Right", TextAnchor::Center}};
    std::string objects;
    for (const auto& [words, anchor] : cases) objects += fmt::format("<object text='a' alignment='{}'/>", words);
    PlayInLevel("<script>" + objects + kHold + "</script>");
    for (int index = 0; const auto& [words, anchor] : cases) {
        EXPECT_EQ(Built(index++).Get<Text>()->alignment, anchor) << words;
    }
}

TEST_F(StoryBuilderTest, ObjectsKeepTheirBoxesInADesignBoxThatTakesTheScreensShape) {
    // The width of 800 on a screen of 1600 gives a factor of 2 for both heights tried. The first
    // object thus starts at 10 * 2 = 20 and is 50 * 2 = 100 high.
    options.screen = {1600, 800};
    PlayInLevel(R"(<script width="800" height="600">
        <object image="picture" alignobject="down" height="50" offsetbottom="10"/>
        <object image="picture" alignobject="up" height="50" offsettop="10"/>
        <object image="picture" alignobject="down,right" width="100" height="50" offsetright="20" offsetbottom="10"/>
        <object image="picture" alignobject="down,left" width="100" height="50" offsetleft="20" scale="2"/>
        <object image="picture" width="100" height="50" x="200" y="100"/>
        <object text="a" alignobject="down" height="50" textoffsetleft="1" textoffsetbottom="2" textoffsetright="3"
                textoffsettop="4"/>)" +
                kHold + "</script>");

    for (const float top : {800.0f, 1200.0f}) {
        SCOPED_TRACE(top);
        Resize({1600, top});
        // The scale works around the middle: the fourth picture would span 40 to 240 across, and
        // scale 2 widens it to -60 to 340. The x and y of the fifth place its middle from the top
        // left corner, at 400 across and 200 below the top. The last box is cut by the text
        // offsets, also doubled.
        const Vec4 boxes[] = {{0, 20, 1600, 120},   {0, top - 100, 1600, top},        {1360, 20, 1560, 120},
                              {-60, -50, 340, 150}, {300, top - 250, 500, top - 150}, {2, 4, 1594, 92}};
        ExpectBox(View("LoadscreenPanel").box, {0, 0, 1600, top});
        for (int index = 0; const Vec4& box : boxes) ExpectBox(Built(index++).Rect().WorldBox(), box);
        EXPECT_FALSE(IsShown("TopBorder"));
    }
}

TEST_F(StoryBuilderTest, CinematicBordersFillWhatTheBoxLeavesFree) {
    options.screen = {1920, 1080};
    // The cinematic box keeps its proportions. 1600 by 800 grows by 1.2 to 1920 by 960, which
    // leaves 120 of the height, or 60 for each border.
    PlayInLevel(Saying("a", "cinematic='yes' width='1600' height='800' blurStyle='light' blurAlpha='0.25'"));
    EXPECT_EQ(FindComponent<Image>("StoryBackdrop")->color, kWhite.WithAlpha(0.25f));
    ExpectBox(View("TopBorder").box, {0, 1020, 1920, 1080});
    ExpectBox(View("BottomBorder").box, {0, 0, 1920, 60});
    EXPECT_FALSE(IsShown("LeftBorder"));

    // Now the height sets the limit: a factor of 1.35 gives 2160 by 1080 and leaves 90 on each
    // side, while the top border shrinks to no height.
    Resize({2340, 1080});
    RunFrames();
    ExpectBox(View("TopBorder").box, {0, 1080, 2340, 1080});
    ExpectBox(View("RightBorder").box, {2250, 0, 2340, 1080});

    Resize({1920, 1080});
    RunFrames();
    EXPECT_FALSE(IsShown("RightBorder"));
}

TEST_F(StoryBuilderTest, VariablesComeFromTheLevelFileAndTheGameMap) {
    options.files["Images/Map/gamemap.xml"] = "<map><vars large='40'/><location name='Harbour'/></map>";
    options.files["Images/Map/route.xml"] = "<route><routePoint step='1' location='Harbour'/></route>";
    // The level names its opening script and brings two variables of its own; "large" comes from
    // the map file.
    options.files["Levels/Harbour.xml"] = R"(<scene name="Harbour" items_to_find="3" pre_script="own">
        <vars back="Story/title" line="story_the_end"/></scene>)";
    options.files["Images/Harbour/own.xml"] =
        "<script><object image='#back' text='#line' fontsize='#large'/><object text='#none'/>" + kHold + "</script>";
    Enter("Harbour");
    // "#none" is defined nowhere, yet the object is built with an empty text and so an empty name.
    // For a number such as a scale, an unknown variable is an error that drops the object.
    ASSERT_THAT(BuiltNames(), ElementsAre("title", "", "hold"));
    EXPECT_EQ(Item(0).text->Get<Text>()->text, "The End");
    EXPECT_EQ(Item(0).text->Get<Text>()->maxSize, 40);
}

TEST_F(StoryBuilderTest, FramesLoopWithoutHoldingUpTheEnd) {
    options.files["Images/Harbour/Harbour.xml"] =
        "<frames><Frame FrameName='gull_1' FrameDelay='50'/><Frame FrameName='gull_2'/></frames>";
    PlayInLevel("<script><object animation='Harbour'/><object animation='Images/Harbour'/>" + kHold + "</script>");
    ASSERT_THAT(BuiltNames(), ElementsAre("Harbour", "Harbour", "hold"));
    // The script's first animation stands second in the list, so the order of animations there is
    // not that of the script.
    EXPECT_EQ(Item(1).objectIndex, 0);
    // Puts the looks at 0.25, 0.75 and 1.25 seconds, in the middle of each frame's half second and
    // away from the changes.
    Wait(0.25f);
    for (const char* frame : {"gull_1", "gull_2", "gull_1"}) {
        EXPECT_THAT(View("LoadscreenPanel/Harbour").sprite.value_or(""), HasSubstr(frame));
        Wait(0.5f);
    }
    // The animations would loop on for ever; the story has to end once the held text is tapped
    // away.
    TapThroughStory(*this);
    EXPECT_FALSE(IsStoryShown());
}

TEST_F(StoryBuilderTest, AnObjectThatFailsIsLoggedAndSkipped) {
    options.files["Images/Empty/Empty.xml"] = "<frames><Frame FrameDelay='5'/></frames>";
    // Four errors are expected: a width that is no number, an unknown variable as scale, a font
    // size that is not whole, and a frame without a name. The bad width does not stop the objects
    // from being read.
    PlayInLevel(R"(<script width="wide" height="600">
        <object image="picture" scale="#unknown"/>
        <object text="a" fontsize="1.5"/>
        <object animation="Empty"/>)" +
                kHold + "</script>");
    EXPECT_THAT(BuiltNames(), ElementsAre("hold"));
    // Objects that failed halfway must not stay behind in the panel.
    EXPECT_EQ(Player().Object().Children().size(), 1u);
    EXPECT_THAT(TakeErrors(), Contains(HasSubstr("In: Images/Attic/Attic_start error: line ")).Times(4));
}

/// Scripts that give the player nothing to play.
class EmptyStoryTest : public StoryTest, public testing::WithParamInterface<const char*> {};

// An empty file, XML that breaks off, and a well-formed script whose only object fails.
INSTANTIATE_TEST_SUITE_P(Scripts, EmptyStoryTest,
                         testing::Values("", "<script><obj", "<script><object text='a' alpha='half'/></script>"));

TEST_P(EmptyStoryTest, EveryScreenHandsOverAtOnce) {
    for (const char* path : {"Map/StartScript_onetime", "Map/RouteScripts/step1", "Map/FinalScript"}) {
        options.files[fmt::format("Images/{}.xml", path)] = GetParam();
    }
    options.files["Images/Attic/Attic_start.xml"] = GetParam();
    // Marks the closing dialog as already shown, so that it does not stand between the final story
    // and the menu.
    options.prefs["isLastDialogShown"] = 1;
    Start();
    ASSERT_TRUE(WaitForScene("MainMenu", 1));
    RunFrames(4);
    EXPECT_FALSE(IsStoryShown());

    Enter("Attic");
    RunFrames(2);
    EXPECT_FALSE(IsStoryShown());
    // The level has to treat its opening story as finished and count clicks again, or it would
    // wait for a story that never plays.
    EXPECT_TRUE(GameLogicFind::Present()->isPrescriptEnds);
    EXPECT_FALSE(GameLogicFind::Present()->ignoreClickCounting);

    // With the route ended the load screen turns to the final script, and as this has nothing to
    // play it has to go on to the menu without a tap.
    App().CurrentStep(kRouteEnded);
    MoveTo(App().LoadScreenScene(), "LoadScreen");
    EXPECT_TRUE(WaitForScene("MainMenu", 1));
}

}  // namespace
}  // namespace gp
