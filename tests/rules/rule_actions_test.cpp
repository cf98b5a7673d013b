/*
 * Checks the actions a rule can run, in a small room whose objects cover the kinds that actions
 * treat differently: a task object, a lock, particles, a script group and an animated walker.
 * SetUp writes the files, enters the room and lets it settle. Tests then pass action markup to
 * RunActions, let frames or seconds go by, and read the result from the scene, the flags or the
 * preferences. Where an action names no actor, it applies to the box.
 */
#include <gmock/gmock.h>

#include "core/audio_manager.h"
#include "hud/end_game.h"
#include "platform/ui/canvas_scaler.h"
#include "platform/ui/image.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/text.h"
#include "rules/game_logic_difference.h"
#include "rules/game_play_manager.h"
#include "scene/animated_item_controller.h"
#include "scene/particle_2d_ugui.h"
#include "scene/pick_item.h"
#include "scene/place_keys_controller.h"
#include "scene/repository_catcher.h"
#include "support/find_player.h"
#include "support/room_test.h"
#include "support/run_actions.h"

namespace gp {
namespace {

using ItemType = GameSettings::ItemType;

/// A find level that wants the crab. Actions run with "box" as the event's actor.
class RuleActions : public RoomTest {
protected:
    void SetUp() override {
        levelTemplate = "Templates/FindLevel";
        edits = R"(<edit path="GameController"><GameLogicFind allActiveItems="crab"/></edit>)";
        // A walk of 160 picture pixels in one second, used below to tell a stopped walk from a
        // finished one.
        options.files["Images/Room/walk.xml"] = R"(<object alignobject=""><p dt="1" dx="160"/></object>)";
        options.files["Images/Room/tale.xml"] =
            R"(<script><object image="Harbour/seal" alpha="1"><p dt="1"/></object></script>)";
        // Three entries share the id tale. The first names a script that does not exist, the third
        // has no image, and the second spells its attribute in lower case, so the lookup has to
        // pass over the unusable ones and ignore case.
        options.files["Levels/Room.xml"] = R"(<scene name="Room" items_to_find="1" itemScore="10"><items>
            <item actionId="tale"><image path="missing"/></item><item actionid="tale"><image path="tale"/></item>
            <item actionId="tale"/></items></scene>)";
        // The group lists walker and duck, and walker names the group as its parent, so the end of
        // a walk can be reported under the group's name. The didScriptFinished rule turns such a
        // report into a flag named after whoever finished.
        EnterRoom(R"(
            <object name="crab" template="Templates/Item"/>
            <object name="duck" template="Templates/Item" arg.task="bird"/>
            <object name="box" anchor="0.75 0.5" size="50 50"><Image sprite="Images/Harbour/crab"/></object>
            <object name="lock" size="9 9"><Image/><PlaceKeysController/></object>
            <object name="dust" template="Templates/Particles/Dust"/>
            <object name="group"><ScriptController scriptObjects="walker duck"/></object>
            <object name="walker" size="50 50"><Image sprite="Images/Harbour/crab"/>
              <AnimatedItemController xmlPath="Images/Room/walk" playOnStart="false" isLooped="false" parent="group"/>
            </object>)",
                  R"(<rule scene="" name="helper"><action type="setflag" actor="helped"/></rule>
                     <rule scene="" name="twins"><action type="runrule"/><action type="runrule"/></rule>
                     <rule scene="" event="didScriptFinished"><action type="setflag"/></rule>)");
        Wait(1);
    }

    // The default half second is enough for a fade without a duration to finish.
    void RunAndWait(const std::string& actions, float seconds = 0.5f) {
        RunActions(actions);
        Wait(seconds);
    }

    static bool Flag(const std::string& name) { return GamePlayManager::Instance->isFlag(name); }
    static float Zoom() { return The<CanvasScaler>("LevelCanvas").ScaleFactor(); }
    static Vec2 Scroll() { return The<ScrollView>("LevelPanel").NormalizedPosition(); }
    static Vec2 PlaceOf(std::string_view path) { return RectOf(path).AnchoredPosition(); }
};

// All steps run in one room and build on one another, so their order counts: a lock is opened
// before it is closed, a hint is set before it is cleared. An ended level cannot be taken back, so
// "completed" stands last, after "checkcompleted" has shown that the unfound crab keeps the level
// open.
TEST_F(RuleActions, EachActionHasItsEffect) {
    const auto hint = [this] { return View("ExtraHintText").text; };
    // A row with empty actions just waits another half second: a hint of 0.8 s is there after 0.5
    // s and gone after 1 s. Turning by 30 goes clockwise, hence 360 - 30 = 330. A move without a
    // duration has no effect, while a duration of 0 moves at once, with y pointing down. The
    // default of 7 for the locked location proves that a 0 was really written.
    const std::pair<const char*, std::function<bool()>> steps[] = {
        {"<action type='opacity' alpha='0.5'/>", [&] { return AlphaOf("box") == 0.5f; }},
        {"<action type='opacity' actor='crab' alpha='0.5'/>", [&] { return AlphaOf("Items/crab") == 0.5f; }},
        {"<action type='rotate' angle='30'/>", [] { return RectOf("box").Angle() == 330; }},
        {"<action type='moveby' x='100'/>", [] { return PlaceOf("box") == Vec2{0}; }},
        {"<action type='moveby' x='100' y='50' duration='0'/>",
         [] { return PlaceOf("box") == Vec2(100, -50) * kZoom; }},
        {"<action type='activate' actor='lock'/>", [] { return The<PlaceKeysController>("lock").IsOpen(); }},
        {"<action type='deactivate' actor='lock'/>", [] { return !The<PlaceKeysController>("lock").IsOpen(); }},
        {"<action type='deactivate' actor='group'/>", [] { return The<PickItem>("duck").type == ItemType::passive; }},
        {"<action type='activate' actor='group'/>",
         [&] { return The<PickItem>("duck").type == ItemType::active && !IsShown("TextPanel/bird"); }},
        {"<action type='hide' actor='dust'/>", [] { return !The<Particle2DUGUI>("dust").Enabled(); }},
        {"<action type='opacity' actor='dust' alpha='0.25'/>",
         [] {
             // The step before has switched the particles off, so the fade has to switch them on
             // again. Both colours are checked, as a particle passes from one to the other during
             // its life.
             const auto& dust = The<Particle2DUGUI>("dust");
             return dust.Enabled() && dust.configValues.startColor.a == 0.25f && dust.configValues.endColor.a == 0.25f;
         }},
        {"<action type='sethint' actor='alert_ok'/>",
         [&] { return View("TextPanel").text == "OK" && !IsShown("TextPanel/crab"); }},
        {"<action type='clearhint'/>", [&] { return IsShown("TextPanel/crab"); }},
        {"<action type='setextrahint' actor='alert_ok'/>", [&] { return hint() == "OK"; }},
        {"<action type='clearextrahint'/>", [&] { return hint() == ""; }},
        {"<action type='setextrahint' actor='alert_ok' duration='0.8'/>", [&] { return hint() == "OK"; }},
        {"", [&] { return hint() == ""; }},
        {"<action type='torepo' actor='key'/>", [] { return RepositoryCatcher::Instance->IsObjectInRepo("key"); }},
        {"<action type='setflag' delay='0.8'/>", [] { return !Flag("box"); }},
        {"", [] { return Flag("box"); }},
        {"<action type='clearflag'/>", [] { return !Flag("box"); }},
        {"<action type='setpersistentflag' actor='kept'/>", [] { return Prefs().GetString("kept") == "yes"; }},
        {"<action type='runrule' actor='helper'/>", [] { return Flag("helped"); }},
        {"<action type='playsoundfile' file='door.ogg'/>",
         [&] { return std::ranges::count(Drain().sounds, "door") == 1; }},
        {"<action type='playbacksound' file='old/shore.mp3'/><action type='playbacksound' file='missing'/>",
         [] {
             // Folder and extension are stripped from the file name, and the stored clip gets the
             // Sounds folder instead. The second action names a clip that does not exist and must
             // leave the music playing.
             return Audio().BackgroundSource->ClipName() == "shore" &&
                    Prefs().GetString("BackgroundSourceClip") == "Sounds/shore";
         }},
        {"<action type='unlocklocation' actor='Hall'/>", [] { return Prefs().GetInt("location_Hall_unlocked") == 1; }},
        {"<action type='locklocation'/>", [] { return Prefs().GetInt("location__unlocked", 7) == 0; }},
        {"<action type='messageonmap' message='alert_ok'/><action type='messageonmap' message='alert_ok'/>",
         [&] {
             // Sending the same message twice must leave a single one in the tree.
             return std::ranges::count_if(Tree(), [](auto& view) { return view.path.ends_with("/alert_ok"); }) == 1;
         }},
        {"<action type='dance' actor='ghost'/>", [&] { return Drain().Logged("can't find objectId: ghost"); }},
        {"<action type='stopscenetimer'/>", [] { return GameLogicFind::Instance->pauseScoreTimer; }},
        {"<action type='checkcompleted'/>", [] { return !EndGame::Present()->levelEnded; }},
        {"<action type='completed'/>", [] { return EndGame::Present()->levelEnded; }},
    };
    for (const auto& [actions, hasEffect] : steps) {
        RunAndWait(actions);
        EXPECT_TRUE(hasEffect()) << actions;
    }
}

TEST_F(RuleActions, AFadeTakesFifteenStepsByDefault) {
    RunActions("<action type='hide'/>");
    RunFrames(5);
    // Each frame takes off a fifteenth, so 5 frames leave 10/15. By frame 16 the fade is over and
    // exactly 0.
    EXPECT_NEAR(AlphaOf("box"), 10 / 15.0f, 1e-5f);
    RunFrames(11);
    EXPECT_EQ(AlphaOf("box"), 0);
}

TEST_F(RuleActions, AHiddenObjectIsFindableOnlyOnceItIsActivated) {
    PickItem& duck = The<PickItem>("duck");
    RunAndWait("<action type='hide' actor='duck'/>");
    // Hiding takes the duck out of play. Showing it again makes it visible but passive, so the tap
    // that follows does nothing; activation is what makes it findable and puts its bird into the
    // panel.
    EXPECT_EQ(duck.type, ItemType::latent);
    RunAndWait("<action type='show' actor='duck'/>");
    FindPlayer(*this).Tap(duck.Object());
    EXPECT_EQ(duck.type, ItemType::passive);
    EXPECT_FALSE(duck.isPick);

    RunAndWait("<action type='activate' actor='duck'/>");
    EXPECT_TRUE(IsShown("TextPanel/bird"));
    FindPlayer(*this).Tap(duck.Object());
    EXPECT_TRUE(duck.isPick);
}

TEST_F(RuleActions, AFadeReachesBothHalvesOfADifference) {
    Enter("Garden");
    Wait(1);
    const Ref<GameLogicDifference> mode = GameLogicDifference::Instance;
    const Ref<SceneObject> left = mode->selectedItemsLeft.at(0);
    // The action names the left twin only. The right one has to fade with it, and a partial fade
    // must leave the object findable, unlike hiding.
    RunAndWait("<action type='opacity' alpha='0.25' actor='" + left->Name() + "'/>");
    EXPECT_EQ(left->Get<PickItem>()->type, ItemType::active);
    EXPECT_EQ(left->Get<Image>()->color.a, 0.25f);
    EXPECT_EQ(mode->selectedItemsRight.at(0)->Get<Image>()->color.a, 0.25f);
}

TEST_F(RuleActions, APlaceTakesItsKeyAlongWhenItFades) {
    // The box stands in for a key lying in the lock.
    The<PlaceKeysController>("lock").keyAtThePlace = FindObject("box");
    RunAndWait("<action type='opacity' actor='lock' alpha='0.25'/>");
    EXPECT_EQ(AlphaOf("box"), 0.25f);
}

TEST_F(RuleActions, AGroupStartsStopsFadesAndReportsItsEndOnce) {
    // Stopped halfway, the walker has covered about 80 of 160 pixels, and a stop is not reported
    // as an end.
    RunAndWait("<action type='start' actor='group'/><action type='stop' actor='group' delay='0.5'/>", 2);
    EXPECT_NEAR(PlaceOf("walker").x, 80 * kZoom, 5);
    EXPECT_FALSE(Flag("group"));

    // The finished walk is reported under the group's name and not under walker's as well.
    RunAndWait("<action type='start' actor='group'/>", 2);
    EXPECT_TRUE(Flag("group"));
    EXPECT_FALSE(Flag("walker"));
    // Started by itself, the walker must not report an end for the group, although it is still the
    // group's member.
    RunAndWait("<action type='clearflag' actor='group'/><action type='start' actor='walker'/>", 2);
    EXPECT_FALSE(Flag("group"));

    RunActions("<action type='hide' actor='group'/>");
    RunFrames(5);
    EXPECT_NEAR(AlphaOf("walker"), 10 / 15.0f, 1e-5f);
}

TEST_F(RuleActions, AFadeEndsAKeypointAnimation) {
    // The fade starts in the middle of the one-second walk. It has to end the animation, which
    // could otherwise go on setting the alpha, and an animation cut short this way does not count
    // as ended.
    RunAndWait("<action type='start' actor='walker'/><action type='hide' actor='walker' delay='0.5'/>", 2);
    EXPECT_EQ(AlphaOf("walker"), 0);
    EXPECT_FALSE(The<AnimatedItemController>("walker").isEnded);
}

TEST_F(RuleActions, StartWithoutAnObjectPlaysTheLevelsStoryScript) {
    // The room has no object called tale, so the name is looked up among the level's items and its
    // script is played. The score timer, paused by scriptingmode, must start again when the
    // one-second script is over.
    RunAndWait("<action type='scriptingmode'/><action type='start' actor='tale' delay='0.1'/>");
    EXPECT_TRUE(IsShown("seal"));
    EXPECT_TRUE(GameLogicFind::Instance->pauseScoreTimer);
    Wait(2);
    EXPECT_TRUE(Flag("tale"));
    EXPECT_FALSE(GameLogicFind::Instance->pauseScoreTimer);
}

TEST_F(RuleActions, ZoomsToAnObjectOrARectangleWhateverTheScreenHasBeen) {
    RunAndWait("<action type='zoomtoobject'/>", 2.5f);
    EXPECT_NEAR(Zoom(), 2, 0.03f);
    EXPECT_NEAR(Scroll().x, 0.75f, 0.02f);
    // The view is still zoomed in on the box, so this scroll has to carry it back from 0.75 to the
    // middle.
    RunAndWait("<action type='scrolltoitem' actor='walker'/>", 1.2f);
    EXPECT_NEAR(Scroll().x, 0.5f, 0.02f);
    RunAndWait("<action type='zoomout'/>");
    EXPECT_LE(Zoom(), 1);

    Resize({1600, 1000});
    // The wait covers the delay of 1 s plus the same 2.5 s that the first zoom was given. The
    // resize before it checks that the rectangle is worked out for the present screen and not for
    // the earlier one.
    RunAndWait("<action type='zoomrect' x='540' y='420' width='200' height='200' delay='1'/>", 3.5f);
    EXPECT_NEAR(Scroll().x, 0.25f, 0.02f);
    EXPECT_NEAR(Scroll().y, 0.25f, 0.02f);
    RunAndWait("<action type='initialzoom'/>", 1);
    EXPECT_LE(Zoom(), 1);
}

TEST_F(RuleActions, AMoveKeepsItsPlaceInThePictureWhenTheScreenChanges) {
    RunAndWait("<action type='moveby' x='100' y='-60' duration='1'/>");
    // The resize comes halfway through the move. On a screen 1280 high one picture pixel is one
    // unit, so the goal is plainly 100 and 60, without kZoom.
    Resize({2560, 1280});
    Wait(1);
    EXPECT_NEAR(PlaceOf("box").x, 100, 0.01f);
    EXPECT_NEAR(PlaceOf("box").y, 60, 0.01f);
}

TEST_F(RuleActions, DelayedActionsLeaveTheNextSceneAlone) {
    // Room is entered again from itself, so comparing scene names would not be enough to drop the
    // old actions; Hall is a different scene.
    for (const char* next : {"Room", "Hall"}) {
        // The fades, hints, moves and the end of the level must die with the scene, but the
        // delayed flag must still be set. The undelayed clearflag runs first and removes the flag
        // left by the previous round, so each round proves it anew.
        RunActions(R"(<action type="hide" delay="2"/><action type="completed" delay="2"/><action type="zoomtoobject"/>
               <action type="setextrahint" actor="alert_ok" delay="2"/><action type="moveby" x="9" duration="3"/>
               <action type="setflag" actor="late" delay="2"/><action type="clearflag" actor="late"/>)");
        Enter(next);
        Wait(3);
        EXPECT_EQ(AlphaOf("box"), 1) << next;
        EXPECT_FALSE(EndGame::Present()->levelEnded);
        EXPECT_EQ(View("ExtraHintText").text, "");
        EXPECT_LE(Zoom(), 1);
        EXPECT_TRUE(Flag("late"));
    }
}

TEST_F(RuleActions, ARuleThatRunsItselfTwiceDoesNotSwampTheGame) {
    // Each run of twins asks for two more, so the calls would double without end.
    RunActions("<action type='runrule' actor='twins'/>");
    RunFrames(12);
    // Empties the log so that the count below covers a single frame, in which at most 100 calls
    // may run. Twelve frames are enough for the calls to reach that limit.
    Drain();
    RunFrames();
    const auto isCall = [](const LogLine& line) { return line.text.find("going to run") != line.text.npos; };
    EXPECT_EQ(std::ranges::count_if(Drain().log, isCall), 100);
    Quit();
    EXPECT_THAT(TakeErrors(), testing::Contains(testing::HasSubstr("Too many rule calls at once: twins")));
}

}  // namespace
}  // namespace gp
