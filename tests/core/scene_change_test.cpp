/*
 * Moves between scenes through MoveToLevel and checks where the change ends, what it records and
 * which music and dialogs come with it. MoveTo waits for the change to finish, so MoveToLevel is
 * called directly where two requests should overlap. Errors and sent events are read afterwards,
 * and a Restart shows what was saved. The last test covers starts that must fail with a message.
 */
#include "core/core_test.h"
#include "core/gui_parameters.h"
#include "platform/runtime.h"
#include "rules/game_logic_find.h"

namespace gp {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;
using testing::ThrowsMessage;

using SceneChangeTest = CoreTest;

TEST_F(SceneChangeTest, AVisitIsRecordedAndOutlastsAQuit) {
    options.prefs = {{"FindGameC", 2}};
    Start();
    App().scoreValue = 70;
    Drain();
    EXPECT_EQ(MoveTo(4, "ignored without a route"), "C");
    EXPECT_EQ(DrainEvent("EventLevelStartAfterRouteEnded"),
              (EventParameters{{"LevelName", "C"}, {"LevelIndex", 4}, {"PassCount", 2}}));
    EXPECT_EQ(App().scoreValue, 0);
    EXPECT_EQ(MoveTo(6), "MainMenu");
    EXPECT_EQ(MoveTo(3), "B");
    MoveTo(1);

    Restart();
    EXPECT_EQ(App().LastPlayedLevel(), 3);
    EXPECT_EQ(App().LastPlayedGameLevel(), 3);
    EXPECT_EQ(App().MaxPlayedLevel(), 4);
    EXPECT_EQ(App().SessionCount(), 2);
    EXPECT_EQ(MoveTo(3), "B");
    EXPECT_THAT(Errors(), IsEmpty());
}

TEST_F(SceneChangeTest, MusicChangesOnlyWhenTheClipDoesAndASecondRequestIsDropped) {
    Start();
    App().MoveToLevel(2, "", false);
    // The move to 2 is still running, so this request is dropped and the wait ends in A.
    EXPECT_EQ(MoveTo(4), "A");
    EXPECT_EQ(MoveTo(3), "B");
    MoveTo(1);
    MoveTo(5);
    // A and B both use harbour, so it starts once. The restart below begins with harbour, not with
    // the finalscript clip played last.
    EXPECT_THAT(Drain().sounds, ElementsAre("menu", "harbour", "menu", "finalscript"));

    Restart();
    EXPECT_THAT(Drain().sounds, ElementsAre("harbour"));
}

TEST_F(SceneChangeTest, AMoveToASceneThatDoesNotExistLeavesTheGameAbleToMove) {
    SetMap(R"(<location name="A"/> <location name="NoSceneFile"/> <location name="C"/>)");
    Start();
    // Two numbers without a scene and one location without a scene file. After a failure the game
    // stays where it was.
    for (const int sceneNumber : {-1, 99, 3}) {
        EXPECT_EQ(MoveTo(sceneNumber), "PreMenu");
        EXPECT_THAT(TakeErrors(), SizeIs(1)) << sceneNumber;
    }
    EXPECT_EQ(MoveTo(2), "A");
}

TEST_F(SceneChangeTest, TheFinalScriptAndTheLastDialogAreEachOfferedOnce) {
    Start();
    MoveTo(4);
    // Leaving the last location detours to the load screen, and levelToLoad keeps the scene that
    // was asked for.
    EXPECT_EQ(MoveTo(2), "LoadScreen");
    EXPECT_EQ(App().levelToLoad, 2);
    Prefs().SetInt("finalScriptShown", 1);

    EXPECT_EQ(MoveTo(1), "LoadScreen");
    EXPECT_TRUE(IsShown("DialogCanvas/LastDialog"));
    EXPECT_EQ(DrainEvent("OpenLastDialog"), (EventParameters{{"LevelName", "LoadScreen"}, {"LevelIndex", 4}}));
    EXPECT_EQ(MoveTo(4), "C");
    EXPECT_EQ(MoveTo(2), "A");
}

TEST_F(SceneChangeTest, SkippingTheLastDialogUsesItUp) {
    Start();
    MoveTo(5);
    EXPECT_EQ(MoveTo(1, "", true), "MainMenu");
    MoveTo(5);
    EXPECT_EQ(MoveTo(1), "MainMenu");
}

TEST_F(SceneChangeTest, AnotherEditionPlaysPrescriptsOnTheLoadScreen) {
    SetMap(R"(<location name="A" script="intro"/> <location name="B"/> <location name="C"/>)");
    SetRoute(R"(<routePoint step="x" location="B"/>)");
    SetLevel("B", R"(pre_script_x="intro")");
    SetLevel("C", R"(pre_script_x="intro")");
    options.settings = {"showPrescriptBeforeScene=true", "showCrossPromo=false", "targetFrameRate=30"};
    Start();
    EXPECT_EQ(GetRuntime().TargetFrameRate(), 30);
    EXPECT_EQ(MoveTo(0, "A"), "LoadScreen");
    // C has the same prescript but is not the location of step x, so it opens at once.
    EXPECT_EQ(MoveTo(0, "C"), "C");
    EXPECT_EQ(MoveTo(0, "B"), "LoadScreen");

    options.settings.clear();
    // A rate of 0 is refused with an error and 45 is used instead.
    options.files["settings.json"] = R"({"targetFrameRate": 0})";
    Restart();
    EXPECT_EQ(GetRuntime().TargetFrameRate(), 45);
    EXPECT_THAT(Errors(), ElementsAre(HasSubstr("targetFrameRate")));
    EXPECT_EQ(MoveTo(0, "A"), "A");
}

TEST_F(SceneChangeTest, TheZoomTutorialShowsOnTheFirstVisitUnlessARuleTakesOver) {
    SetScene("A", R"(<object name="GameController"><GameLogicFind enabled="false"/></object>)",
             R"(<object name="ZoomInfoPanel"/>)");
    // The level's name picks the folder under Images from which its rules are read.
    SetLevel("A", R"(name="Folder")");
    options.files["Images/Folder/gameplay.xml"] =
        R"(<rules><rule event="didSceneLoad" scene="" cancelstd="yes"/></rules>)";
    Start();
    MoveTo(2);
    EXPECT_TRUE(GameLogicFind::Instance->cancelStandardLogic);
    // The tutorial is not marked as shown, so it can still appear after the next start.
    EXPECT_FALSE(Prefs().HasKey("ZoomInfoWasShown"));

    options.files["Images/Folder/gameplay.xml"] = "<rules/>";
    Restart();
    MoveTo(2);
    EXPECT_TRUE(IsShown("ZoomInfoPanel"));
    EXPECT_TRUE(GameLogicFind::Instance->ignoreClickCounting);
    MoveTo(2);
    EXPECT_FALSE(IsShown("ZoomInfoPanel"));
}

TEST_F(SceneChangeTest, ReloadingTheFirstSceneKeepsTheOneController) {
    Start();
    const Ref<AppController> controller = AppController::Instance;
    // PreMenu holds the controller template, so loading it again could leave a second controller;
    // the object count would show it.
    const std::size_t objects = Tree().size();
    EXPECT_EQ(MoveTo(0), "PreMenu");
    Wait(1);
    EXPECT_EQ(AppController::Instance, controller);
    EXPECT_EQ(GUIParameters::Instance, controller->GUIParameters());
    EXPECT_EQ(Tree().size(), objects);
    EXPECT_EQ(App().SessionCount(), 1);
    EXPECT_THAT(Drain().sounds, ElementsAre("menu"));

    // The first reading is thrown away, so the second covers just the idle second.
    Stats();
    Wait(1);
    EXPECT_EQ(Stats().allocations, 0u);
}

TEST_F(SceneChangeTest, AGameThatCannotStartSaysWhy) {
    const auto start = [&] { Start(); };
    options.settings = {"noSuchSetting=1"};
    EXPECT_THAT(start, ThrowsMessage<std::runtime_error>(HasSubstr("noSuchSetting")));
    options.settings.clear();
    SetScene("PreMenu", "");
    EXPECT_THAT(start, ThrowsMessage<std::runtime_error>(HasSubstr("PreMenu")));
    // The empty PreMenu is still in place, and yet the error names the map, so the map is checked
    // first.
    SetMap("");
    EXPECT_THAT(start, ThrowsMessage<std::runtime_error>(HasSubstr("gamemap")));
}

}  // namespace
}  // namespace gp
