/*
 * Checks which story script the game picks at its start, before a level, for a route message, on
 * the load screen and after the route's end. A test puts its scripts and data into options.files,
 * starts or moves the game, and reads back which script is playing. A caption is named after the
 * key given to Saying, so BuiltNames tells the files apart.
 */
#include <fmt/core.h>

#include "rules/game_logic_find.h"
#include "screens/setup_loadscreen_scene_manager.h"
#include "story_test.h"

namespace gp {
namespace {

using testing::Contains;
using testing::ElementsAre;

using StoryChoiceTest = StoryTest;

TEST_F(StoryChoiceTest, TheFirstStartHasAStoryOfItsOwn) {
    options.files["Images/Map/StartScript_onetime.xml"] = Saying("first");
    options.files["Images/Map/StartScript.xml"] = Saying("usual");
    Start();
    RunFrames();
    EXPECT_THAT(BuiltNames(), ElementsAre("first"));
    Restart();
    RunFrames();
    EXPECT_THAT(BuiltNames(), ElementsAre("usual"));
}

TEST_F(StoryChoiceTest, APreScriptIsResolvedFromTheMapTheFolderAndTheLevelFile) {
    struct Case {
        const char* location;
        const char* scene;
        bool onRoute;
        /// Empty: there is none.
        std::string plays;
    };
    // A bare name is looked up in the level's folder, so 'step' becomes Harbour/step, while a name
    // with a folder, such as 'Story/far', is taken from Images. The script of the map's location
    // wins over the level file. The route stands at step 1, so pre_script_1 replaces pre_script on
    // the route, but pre_script_2 does not. The last two rows show that the element form plays off
    // the route only.
    const Case cases[] = {
        {"script='shared'", "pre_script='usual'>", true, "Map/Scripts/shared"},
        {"script='Images/Story/far'", "pre_script='usual'>", true, "Story/far"},
        {"script='step'", "pre_script='usual'>", true, "Harbour/step"},
        {"", "pre_script='usual' pre_script_1='step'>", true, "Harbour/step"},
        {"", "pre_script='usual' pre_script_1='step'>", false, "Harbour/usual"},
        {"", "pre_script='Story/far' pre_script_2='step'>", true, "Story/far"},
        {"", "><pre_script path='usual'/>", false, "Harbour/usual"},
        {"", "><pre_script path='usual'/>", true, ""},
    };
    for (const std::string path : {"Map/Scripts/shared", "Story/far", "Harbour/step", "Harbour/usual"}) {
        // All four captions are the same, so the event name carries the path, and scriptName is
        // compared with it below.
        options.files["Images/" + path + ".xml"] = Saying("a", "eventName='" + path + "'");
    }
    for (const Case& each : cases) {
        SCOPED_TRACE(fmt::format("{} {} on route: {}", each.location, each.scene, each.onRoute));
        options.files["Images/Map/gamemap.xml"] =
            fmt::format("<map><location name='Harbour' {}/><location name='Attic'/></map>", each.location);
        options.files["Images/Map/route.xml"] =
            fmt::format("<route><routePoint step='1' location='{}'/></route>", each.onRoute ? "Harbour" : "Attic");
        // The scene tag is still open here: each case brings the ">" itself, and may add a child
        // element after it.
        options.files["Levels/Harbour.xml"] =
            fmt::format("<scene name='Harbour' items_to_find='3' itemScore='1' {}</scene>", each.scene);
        Quit();
        Enter("Harbour");
        EXPECT_EQ(IsStoryShown() ? Player().scriptName : "", each.plays);
        EXPECT_EQ(GameLogicFind::Present()->isPrescriptEnds, each.plays.empty());
    }
}

TEST_F(StoryChoiceTest, ARouteMessageIsShownOnce) {
    options.files["Images/Map/RouteScripts/step1.xml"] = Saying("message");
    MoveTo(kMainMenuScene, "MainMenu");
    EXPECT_THAT(BuiltNames(), ElementsAre("message"));
    EXPECT_EQ(Prefs().GetInt("ShowOnMapPrescript_1"), 1);

    // Leaves the menu and comes back at the same route step, so only the stored mark can hold the
    // message back.
    Enter("Attic");
    MoveTo(kMainMenuScene, "MainMenu");
    EXPECT_FALSE(IsStoryShown());
}

TEST_F(StoryChoiceTest, AHiddenPanelKeepsTheMessageThatItIsShownFor) {
    options.files["Images/Map/RouteScripts/step1.xml"] = Saying("message");
    options.files["Scenes/MainMenu.xml"] =
        "<scene><object name='Holder'><object template='Templates/StoryPanel' active='false'/></object></scene>";
    // The panel is inactive on arrival, so the message must not be used up before SetupLoadscreen
    // asks for it.
    MoveTo(kMainMenuScene, "MainMenu");
    const Ref<SceneObject> panel = FindObject("Holder")->ChildAt(0);
    panel->SetActive(true);
    panel->GetInChildren<SetupLoadscreenSceneManager>()->SetupLoadscreen();
    Wait(1);
    EXPECT_THAT(BuiltNames(), ElementsAre("message"));
}

TEST_F(StoryChoiceTest, TheLoadScreenCanTellThePreScriptAndThenLoadsTheLevel) {
    options.settings = {"showPrescriptBeforeScene=true", "showPrescriptOnScene=false"};
    options.files["Levels/Harbour.xml"] = "<scene name='Harbour' items_to_find='3' pre_script_1='x' pre_script='own'/>";
    for (const bool exists : {false, true}) {
        if (exists) options.files["Images/Harbour/own.xml"] = Saying("before");
        Quit();
        MoveTo(kFirstLocationScene, "LoadScreen");
        if (exists) {
            EXPECT_THAT(BuiltNames(), ElementsAre("before"));
            TapThroughStory(*this);
        }
        ASSERT_TRUE(WaitForScene("Harbour", 1));
        RunFrames();
        // With showPrescriptOnScene off, the level must not tell the script again.
        EXPECT_FALSE(IsStoryShown());
        EXPECT_FALSE(Prefs().HasKey("finalScriptShown"));
    }
}

TEST_F(StoryChoiceTest, TheFinalStoryLeadsToTheMapAndItsMusic) {
    EndRoute();
    MoveTo(App().LoadScreenScene(), "LoadScreen");
    EXPECT_THAT(BuiltNames(), Contains("story_the_end"));
    EXPECT_EQ(Prefs().GetInt("finalScriptShown"), 1);
    // Empties the record, so that the count below covers only what is heard from here on.
    Drain();
    TapThroughStory(*this);
    EXPECT_EQ(SceneName(), "MainMenu");
    EXPECT_THAT(Drain().sounds, Contains("menu").Times(1));
}

}  // namespace
}  // namespace gp
