/*
 * Checks that rule actions and keypoint animations work in panoramas and jigsaws, where objects
 * are placed and scaled differently from a plain find level. The fixture builds a scene from a
 * chosen template with one still and two moving objects, enters it, and lets tests fire actions
 * through RunActions. Positions are converted to picture pixels or compared between two runs, so
 * the results do not depend on the screen size.
 */
#include "platform/graphics/display.h"
#include "scene/panorama_scrolling_manager.h"
#include "support/find_player.h"
#include "support/game_test.h"
#include "support/places.h"
#include "support/run_actions.h"

namespace gp {
namespace {

/// Stands a level of its own in for a shipped one. On it are "box", and "walker" and "flier", which go 450 pixels of
/// the picture to the right in 10 s: one from where it is placed, one from a position of its own.
class RuleActionsInModes : public GameTest {
protected:
    // The edits member is inserted ahead of the common objects and is kept between calls, so a
    // mode's own settings must be in it before this runs. Afterwards the walkers have already been
    // under way for about half a second.
    void Play(const std::string& location, const std::string& level, const std::string& rules = "") {
        Quit();
        options.files["Scenes/" + location + ".xml"] =
            "<scene template='Templates/" + level + "' arg.folder='" + location + "'>" + edits + R"(<edit path="Items">
            <object name="box" position="1500 400" size="50 50"><Image sprite="Images/Harbour/crab"/></object>
            <object name="walker" position="-2000 100" size="50 50">
              <AnimatedItemController xmlPath="Images/ways" isLooped="false"/></object>
            <object name="flier" position="9 9" size="50 50">
              <AnimatedItemController xmlPath="Images/ways" objectIndex="1" isLooped="false"/></object>
            </edit></scene>)";
        // Both ways cover 450 pixels in 10 s, 45 a second. The first starts from wherever its
        // object stands; the second has its own x and y, which override the position "9 9" of
        // flier.
        options.files["Images/ways.xml"] = R"(<ways><object alignobject=""><p dt="10" dx="450"/></object>
                                                    <object x="3500" y="200"><p dt="10" dx="450"/></object></ways>)";
        options.files["Levels/" + location + ".xml"] = "<scene name='" + location + "' itemScore='-1'/>";
        options.files["Images/" + location + "/gameplay.xml"] = "<rules>" + rules + "</rules>";
        player.SkipTutorials();
        Start();
        player.Enter(location);
        Wait(0.5f);
    }
    void PlayPanorama(const std::string& rules = "") { Play("Shore", "PanoramaLevel", rules); }
    void PlayJigsaw() {
        edits = R"(<edit path="GameController">
                     <GameLogicPuzzle autoPuzzleList="First" fonTexturesList="Images/Story/title"/></edit>
                   <edit path="Items"><object name="First"/></edit>)";
        Play("Chart", "JigsawLevel");
    }

    /// In pixels of the picture, whichever way round the panorama has carried the object.
    static void ExpectInPictureAt(std::string_view path, Vec2 expected, float tolerance = 0.1f) {
        // The picture is 1280 pixels high, so this factor turns screen units back into picture
        // pixels.
        const Vec2 place = RectOf(path).AnchoredPosition() / (RectOf("BackgroundArt").Height() / 1280);
        // The panorama repeats every 8000 pixels. The remainder treats places a whole round apart
        // as equal, so -1550 and 6450 would match.
        EXPECT_NEAR(std::remainder(place.x - expected.x, 8000), 0, tolerance) << path;
        EXPECT_NEAR(place.y, expected.y, tolerance) << path;
    }

    FindPlayer player{*this};
    std::string edits;
};

TEST_F(RuleActionsInModes, InAPanoramaMovesAndAnimationsKeepTheirPlacesThroughResizes) {
    // The first move comes before the panorama has placed its objects for this screen.
    PlayPanorama(
        R"(<rule scene="" event="didSceneLoad"><action type="moveby" actor="box" x="30" duration="0"/></rule>)");
    // The move lasts two seconds and so runs through both resizes below.
    RunActions("<action type='moveby' x='100' y='60' duration='2'/>");
    for (const Vec2 screen : {Vec2{2560, 1440}, Vec2{900, 500}}) {
        // Notes where walker is in picture pixels before the resize. One second later it must be
        // 45 further on; the tolerance of 3 allows for a few frames.
        const float walked = RectOf("walker").AnchoredPosition().x / (ScreenSize().y / 1280);
        Resize(screen);
        Wait(1);
        ExpectInPictureAt("walker", {walked + 45, 100}, 3);
    }
    Wait(10);
    // x is 1500 + 30 + 100 = 1630. An action's y points down and a position's y up, so 400 - 60 =
    // 340; for the same reason flier's y of 200 ends as -200.
    ExpectInPictureAt("box", {1630, 340});
    ExpectInPictureAt("walker", {-1550, 100});
    ExpectInPictureAt("flier", {3950, -200});
}

TEST_F(RuleActionsInModes, APanoramaZoomsAndScrollsToAnObjectWithinItsVerticalLimit) {
    for (const std::string type : {"zoomtoobject", "scrolltoitem"}) {
        PlayPanorama();
        // The box lies too high to be centred vertically, so the picture must stop at this limit
        // while x still reaches the middle of the screen, 640.
        const float limit = PanoramaScrollingManager::Instance->offset;
        RunActions("<action type='" + type + "'/>");
        Wait(4);
        // A scroll stops one frame short of its goal.
        EXPECT_NEAR(RectOf("box").Position().x, 640, 20) << type;
        EXPECT_NEAR(RectOf("BackgroundArt").AnchoredPosition().y, -limit, 1) << type;
    }
}

TEST_F(RuleActionsInModes, AJigsawsClockStops) {
    PlayJigsaw();
    RunActions("<action type='stopscenetimer'/>");
    // Lets the stop take effect before the label is read. A running clock would change it within
    // the next three seconds.
    Wait(0.1f);
    const auto clock = View("ScoreHolder/Score").text;
    Wait(3);
    EXPECT_EQ(View("ScoreHolder/Score").text, clock);
}

TEST_F(RuleActionsInModes, AResizedJigsawEqualsAFreshStartAtThatSize) {
    // Returns the places and the size after all movement has ended: the 11 s outlast walker's 10 s
    // way, so the two runs can be compared without regard to timing.
    const auto playAt = [this](Vec2 first, Vec2 then) {
        options.screen = first;
        PlayJigsaw();
        Resize(then);
        RunActions("<action type='moveby' x='100' duration='0'/>");
        Wait(11);
        return std::array{RectOf("box").AnchoredPosition(), RectOf("walker").AnchoredPosition(),
                          RectOf("walker").Size()};
    };
    // The fresh run is also resized, to the size it already has, so that both runs go through the
    // same steps and differ in the starting screen alone.
    const auto fresh = playAt({1920, 1080}, {1920, 1080});
    const auto resized = playAt({1280, 720}, {1920, 1080});
    for (std::size_t index = 0; index < fresh.size(); ++index) {
        EXPECT_LT(glm::distance(fresh[index], resized[index]), 0.01f) << index;
    }
}

}  // namespace
}  // namespace gp
