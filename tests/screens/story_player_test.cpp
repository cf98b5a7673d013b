/*
 * Plays stories in the running game and checks what they do to taps, the level's clock, the rules,
 * the tutorial and the choice of the next scene. Short waits on either side of the two-second
 * limit show whether a tap is ignored or counts. A rule script makes the end of a story audible as
 * a chime, which the tests look for in the drained sounds.
 */
#include "rules/game_logic_find.h"
#include "story_test.h"

namespace gp {
namespace {

using testing::ElementsAre;

class StoryPlayerTest : public StoryTest {
protected:
    /// Makes a rule of the harbour start Harbour/message 5 s after the load, and another chime when that has ended.
    void EnterWithRuleScript(const std::string& sceneAttributes) {
        options.files["Levels/Harbour.xml"] =
            "<scene name='Harbour' items_to_find='3' itemScore='1' " + sceneAttributes +
            "><items><item actionId='letter'><image path='message'/></item></items></scene>";
        // The scripting mode comes 0.1 s ahead of the script that it is meant for.
        options.files["Images/Harbour/gameplay.xml"] = R"(<rules>
            <rule scene="" event="didSceneLoad">
              <action type="scriptingmode" delay="5"/><action type="start" actor="letter" delay="5.1"/>
            </rule>
            <rule scene="" event="didScriptFinished" item="letter"><action type="playsoundfile" file="chime"/></rule>
          </rules>)";
        Enter("Harbour");
    }

    // Draining empties the record, so a second call would hear only newer sounds. Two chimes fail
    // as well as none.
    bool RulesHeardOfTheEnd() { return std::ranges::count(Drain().sounds, "chime") == 1; }
};

TEST_F(StoryPlayerTest, TapsCountAfterTwoSecondsAndAdvanceAllObjectsTogether) {
    PlayInLevel(R"(<script>
        <object text="leader"><hold time="0,600"/><hold time="0,600"/></object>
        <object text="follower" alpha="0"><wait/><move dt="0.1" alpha="1"/><wait/></object></script>)");
    const GameLogicFind& mode = *GameLogicFind::Present();
    // The first tap falls at about 1.7 s and is ignored, so the follower is still invisible half a
    // second later. The second, at about 2.2 s, ends the leader's first hold and the follower's
    // first wait, and the fade of 0.1 s is over well before the check. The third ends both
    // objects, and the story with them.
    Wait(1.7f);
    Tap(kMiddle);
    Wait(0.5f);
    EXPECT_EQ(View("follower").alpha, 0);

    Tap(kMiddle);
    Wait(0.5f);
    EXPECT_EQ(View("follower").alpha, 1);
    EXPECT_TRUE(mode.ignoreClickCounting);
    // The level's clock stands still for as long as the story is shown.
    EXPECT_EQ(mode.timeSpend, 0);

    Tap(kMiddle);
    Wait(0.5f);
    EXPECT_FALSE(IsStoryShown());
    EXPECT_FALSE(mode.ignoreClickCounting);
    EXPECT_GT(mode.timeSpend, 0);
}

TEST_F(StoryPlayerTest, ThePressThatDismissesAStoryNeverReachesTheLevel) {
    options.files["Images/Harbour/arrival.xml"] = Saying("a");
    for (const bool onObject : {true, false}) {
        Quit();
        Enter("Harbour");
        const GameLogicFind& mode = *GameLogicFind::Present();
        Wait(2.2f);
        // The object nearest the middle is taken, as it is the likeliest to be in view without
        // dragging the picture.
        const Ref<SceneObject> wanted = *std::ranges::min_element(
            mode.activeItems, {}, [](const auto& item) { return glm::distance(item->Rect().Position(), kMiddle); });
        const Vec2 point = onObject ? wanted->Rect().WorldBox().Center() : Vec2{640, 700};
        // The press alone ends the story, so the release arrives when the level is already
        // uncovered. Neither a find nor a miss may come of it.
        Down(point);
        Wait(0.5f);
        ASSERT_FALSE(IsStoryShown());
        Up(point);
        Wait(0.5f);
        EXPECT_EQ(App().ScoreValue(), 0);
        EXPECT_EQ(mode.countPress, 0);

        // A whole tap on the same spot must count, which shows that the zeros above were not due
        // to a badly chosen point.
        Tap(point);
        EXPECT_GT(onObject ? App().ScoreValue() : mode.countPress, 0) << "the next tap does count";
    }
}

TEST_F(StoryPlayerTest, ARulesScriptStartsAfreshOnThePanelOfThePreScript) {
    options.files["Images/Harbour/wide.xml"] = Saying("a", "cinematic='yes' width='1000' height='300'");
    // Without a size, or without a script element at all, the panel is the scene's again.
    const std::string withoutScript = "<story><object text='note'><hold time='0,600'/></object></story>";
    for (const std::string& message : {withoutScript, Saying("note")}) {
        SCOPED_TRACE(message);
        Quit();
        options.files["Images/Harbour/message.xml"] = message;
        // The pre-script sets a panel 300 high with borders. The rule's script names no size, so a
        // height of 720 shows that nothing was carried over.
        EnterWithRuleScript("pre_script='wide'");
        TapThroughStory(*this);
        ASSERT_TRUE(WaitUntil(IsStoryShown));
        Wait(0.5f);
        ASSERT_THAT(BuiltNames(), ElementsAre("note"));
        EXPECT_NEAR(View("LoadscreenPanel").box.Size().y, 720, 0.1f);
        EXPECT_FALSE(IsShown("TopBorder"));
    }

    // The story of the last pass is still on screen here, about half a second old.
    Tap(kMiddle);
    Wait(0.3f);
    EXPECT_TRUE(IsStoryShown()) << "a stray tap must not throw away what has only just appeared";
    TapThroughStory(*this);
    RunFrames(2);
    EXPECT_TRUE(RulesHeardOfTheEnd());
    EXPECT_FALSE(GameLogicFind::Present()->pauseScoreTimer);
}

TEST_F(StoryPlayerTest, AMissingScriptStillAnswersTheRuleThatStartedIt) {
    EnterWithRuleScript("");
    // Six seconds outlast the start's delay of 5.1 s. The end must be reported although nothing
    // was shown, or a rule that waits for it would never go on.
    Wait(6);
    EXPECT_TRUE(RulesHeardOfTheEnd());
    EXPECT_FALSE(IsStoryShown());
    EXPECT_FALSE(GameLogicFind::Present()->pauseScoreTimer);
}

TEST_F(StoryPlayerTest, TheZoomTutorialWaitsForTheStory) {
    // Forgets the marks that StoryTest stores, so that the tutorial is due again.
    options.prefs.clear();
    Enter("Harbour");
    Wait(3);
    EXPECT_FALSE(Prefs().HasKey("zoomInfoPanelWasShown"));
    TapThroughStory(*this);
    RunFrames(2);
    EXPECT_TRUE(Prefs().HasKey("zoomInfoPanelWasShown"));
}

TEST_F(StoryPlayerTest, AnEditionWithoutTheMapGoesStraightToTheRoutesLocation) {
    options.files["Images/Map/gamemap.xml"] =
        "<map skip_map='yes'><location name='Harbour'/><location name='Attic'/></map>";
    options.files["Images/Map/route.xml"] =
        "<route><routePoint step='1' location='Harbour'/><routePoint step='2' location='Attic'/></route>";
    options.files["Scenes/PreMenu.xml"] =
        "<scene><object template='Templates/Controller'/><object template='Templates/StoryPanel'/></scene>";
    Start();
    TapThroughStory(*this);
    EXPECT_EQ(SceneName(), "Harbour");
    EXPECT_EQ(Prefs().GetInt("PayForLocationHarbour"), 1);

    // Moves the route on, so that the next start leads to its second point, the attic.
    App().SetCurrentStep();
    App().LastPlayedLevel(3);
    Restart();
    TapThroughStory(*this);
    EXPECT_EQ(SceneName(), "Attic");
    EXPECT_EQ(Prefs().GetInt("PayForLocationAttic"), 1);
}

TEST_F(StoryPlayerTest, ThePromotionHoldsTheStoryBackOnEverySecondStart) {
    options.files["Scenes/PreMenu.xml"] = R"(<scene><object template="Templates/Controller"/>
        <object template="Templates/StoryPanel">
          <edit path="StoryPlayer"><LoadSceneAnimationController crossPromoPanel="Promo"/></edit>
        </object>
        <object name="Promo" active="false"/></scene>)";
    // Empty scripts end by themselves, so a start without the promotion reaches the menu within
    // the second waited below. Both files are replaced because the first start has its own.
    options.files["Images/Map/StartScript_onetime.xml"] = options.files["Images/Map/StartScript.xml"] = "<script/>";
    // The stored count goes 1, 0, 1, 0: a start that finds 1 shows the promotion and sets it back
    // to 0. The default of -1 makes a missing key fail.
    for (const bool isDue : {false, true, false, true}) {
        Quit();
        Start();
        Wait(1);
        EXPECT_EQ(IsShown("Promo"), isDue);
        EXPECT_EQ(SceneName(), isDue ? "PreMenu" : "MainMenu");
        EXPECT_EQ(Prefs().GetInt("SessionsFromLastPromo", -1), isDue ? 0 : 1);
    }
    // The fourth start is still held at the promotion, and this call lets the story run on to the
    // menu.
    Player().StartAllAnimations();
    EXPECT_TRUE(WaitForScene("MainMenu", 1));
}

TEST_F(StoryPlayerTest, TheLoadScreenNeverLoadsItself) {
    Enter("LoadScreen");
    EXPECT_TRUE(WaitForScene("MainMenu"));
    EXPECT_FALSE(Prefs().HasKey("isLastDialogShown"));
}

}  // namespace
}  // namespace gp
