/*
 * Keys are dragged between the inventory bar and two places in a small level, and the tests follow
 * where they end up, when the level ends and what hints do. Play writes the level's files, starts
 * the app and returns once both keys should lie in the bar, with optional XML for the bar, the
 * rules and the scene. KeyPlayer drops whole keys, while Down, Move and Up spell out gestures that
 * need finer steps. A key's whereabouts are read from its parent object, which is a slot or a
 * place.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "core/app_controller.h"
#include "hud/game_buttons_panel.h"
#include "platform/ui/image.h"
#include "rules/game_logic_find.h"
#include "rules/game_play_manager.h"
#include "scene/repository_catcher.h"
#include "support/find_player.h"
#include "support/game_test.h"
#include "support/key_player.h"
#include "support/story.h"

namespace gp {
namespace {

using testing::Contains;
using testing::HasSubstr;

/// A level without a mode that stands in for "Cottage". The bar holds the keys "matches" and "winder"; the place
/// "Hearth" awaits the first and takes both, and "Dial", 100 px to its right, takes only the second.
class InventoryTest : public GameTest {
protected:
    // Each call quits the app and builds the level anew, so references to keys from before a call
    // must not be used after it.
    void Play(const std::string& bar = "", const std::string& rules = "", const std::string& edits = "") {
        Quit();
        options.files["Scenes/Cottage.xml"] = fmt::format(R"(
            <scene template="Templates/Level" arg.folder="Cottage">
              <edit path="Inventory"><RepositoryCatcher slots="Hearth Dial" {}/></edit>
              <edit path="Items">
                <object name="Hearth" template="Templates/Test#Place" position="0 0">
                  <PlaceKeysController waitID="matches" acceptID="matches winder"/>
                </object>
                <object name="Dial" template="Templates/Test#Place" position="114 0">
                  <PlaceKeysController waitID="winder" acceptID="winder"/>
                </object>
              </edit>
              {}
            </scene>)",
                                                          bar, edits);
        options.files["Templates/Test.xml"] = R"(
            <templates>
              <object name="Place" template="Templates/Place" arg.name="clock_face" arg.key="" anchor="0.5 0.5" size="40 40">
                <PlaceKeysController type="active"/>
              </object>
            </templates>)";
        options.files["Levels/Cottage.xml"] = R"(<scene name="Cottage" itemScore="0"/>)";
        // The loading rule puts matches into Slot1 and winder into Slot2. The unplug rule sets a
        // flag without naming an actor, so the flag takes the name of the place that was left;
        // WasUnplugged reads it.
        options.files["Images/Cottage/gameplay.xml"] = fmt::format(R"(
            <rules>
              <rule event="didSceneLoad" scene="">
                <action type="torepo" actor="matches" delay="0.1"/>
                <action type="torepo" actor="winder" delay="0.1"/>
              </rule>
              <rule event="didUnplugFromSlot" scene=""><action type="setflag"/></rule>
              {}
            </rules>)",
                                                                   rules);
        FindPlayer(*this).SkipTutorials();
        Start();
        RunFrames();
        Goto("Cottage");
        // The winder arrives last, so its presence means the bar is full. A failed ASSERT leaves
        // only this function, and the calling test goes on.
        ASSERT_TRUE(WaitForObject("Slot2/winder"));
        TapThroughStory(*this);
    }

    static RepositoryCatcher& Bar() { return *RepositoryCatcher::Instance; }
    static TransformKeys& Matches() { return KeyPlayer::KeyFor("matches"); }
    static TransformKeys& Winder() { return KeyPlayer::KeyFor("winder"); }
    static Vec2 At(std::string_view place) { return KeyPlayer::Place(place).Rect().Position(); }
    static std::string Where(const TransformKeys& key) { return key.Object().Parent()->Name(); }
    static bool WasUnplugged(const std::string& place) { return GamePlayManager::Instance->isFlag(place); }

    KeyPlayer player{*this};
};

TEST_F(InventoryTest, ADropGoesToThePlaceUnderThePointerOrOneNearBy) {
    struct Case {
        const char* why;
        const char* key;
        /// Pixels right of "Hearth"; places reach 72.
        float x;
        const char* ends;
    };
    // Hearth is at 0 and Dial at 100. At 35 the winder is within reach of both, 35 from Hearth and
    // 65 from Dial, and Dial wins because it awaits the winder. At 15 the pointer is on Hearth
    // itself, which takes precedence. At 150 the matches are 50 from Dial, which refuses them, and
    // Hearth is too far away.
    const Case cases[] = {
        {"on its place", "matches", 0, "Hearth"},
        {"near its place", "matches", -65, "Hearth"},
        {"out of reach", "matches", -80, "Slot1"},
        {"refused", "matches", 100, "Slot1"},
        {"near a place that refuses it", "matches", 150, "Slot1"},
        {"the awaiting place beats a nearer one", "winder", 35, "Dial"},
        {"the place under the pointer beats the awaiting one", "winder", 15, "Hearth"},
        {"near a place that only accepts it", "winder", -40, "Hearth"},
    };
    for (const bool touch : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(fmt::format("{}, touch {}", c.why, touch));
            // Set before Play, because Play starts the app with these options.
            options.touch = touch;
            Play();
            const TransformKeys& key = KeyPlayer::KeyFor(c.key);
            player.Drop(key, At("Hearth") + Vec2{c.x, 0});
            EXPECT_EQ(Where(key), c.ends);
            EXPECT_EQ(Bar().IsObjectInRepo(c.key), Where(key).starts_with("Slot"));
            // The key must also have come to rest on its parent, not just belong to it.
            EXPECT_LT(glm::distance(key.Rect().Position(), key.Object().Parent()->Rect().Position()), 0.1f);
            EXPECT_FALSE(TransformKeys::Held());
        }
    }
}

TEST_F(InventoryTest, AKeyLeavesItsPlaceQuietlyUnlessItAimsAtAnother) {
    Play();
    player.Drop(Matches(), At("Hearth"));
    EXPECT_EQ(Bar().GetObjectInSlotName("Hearth"), "matches");
    // The same offset would catch a key coming from the bar, but the place a key has just left
    // does not pull it back. No unplug event is raised either.
    player.Drop(Matches(), At("Hearth") + Vec2{-40, 0});
    EXPECT_EQ(Where(Matches()), "Slot1");
    EXPECT_EQ(Bar().GetObjectInSlotName("Hearth"), "");
    EXPECT_FALSE(WasUnplugged("Hearth"));

    player.Drop(Matches(), At("Hearth"));
    // Dial refuses the matches, so they return to the bar. Having been aimed at a different place
    // is enough to raise the unplug event for Hearth.
    player.Drop(Matches(), At("Dial"));
    EXPECT_EQ(Where(Matches()), "Slot1");
    EXPECT_TRUE(WasUnplugged("Hearth"));

    player.Drop(Winder(), At("Dial"));
    player.Drop(Winder(), At("Hearth"));
    EXPECT_EQ(Where(Winder()), "Hearth");
    EXPECT_EQ(Bar().GetObjectInSlotName("Dial"), "");
    EXPECT_TRUE(WasUnplugged("Dial"));
}

TEST_F(InventoryTest, AKeyDisplacesAnotherEvenOneThatIsStillOnItsWay) {
    Play();
    player.Drop(Winder(), At("Hearth"));
    player.Drop(Matches(), At("Hearth"));
    EXPECT_EQ(Where(Winder()), "Slot2");

    Play();
    // Released 70 pixels away, just inside the reach of 72, the winder still has a way to travel
    // to Hearth when the matches are dropped there.
    Drag(Winder().Rect().Position(), At("Hearth") + Vec2{-70, 0});
    Down(Matches().Rect().Position());
    ASSERT_TRUE(Winder().IsMoving());
    Up(At("Hearth"));
    Wait(2);
    EXPECT_EQ(Where(Matches()), "Hearth");
    EXPECT_EQ(Where(Winder()), "Slot2");
}

TEST_F(InventoryTest, TheLevelEndsWhenEveryPlaceHasItsOwnKeyAndScoresTheClock) {
    Play(R"(time="Score")", "", R"(<edit path="ScoreHolder" active="true"/>)");
    // Hearth accepts the winder but awaits the matches, so the level stays open while the clock
    // runs.
    player.Drop(Winder(), At("Hearth"));
    ASSERT_TRUE(WaitUntil(
        [&] {
            // Checked on every poll: the seconds must roll over to a minute and never show as 60.
            EXPECT_NE(View("ScoreHolder/Score").text, "00:60");
            return View("ScoreHolder/Score").text == "01:05";
        },
        70));
    player.Drop(Winder(), At("Dial"));
    player.Drop(Matches(), At("Hearth"));
    // The end screen comes about two seconds after the last key: not yet at 1.8, but shown by 2.2.
    Wait(1.8f);
    EXPECT_FALSE(IsShown("EndScreen"));
    Wait(0.4f);
    EXPECT_TRUE(IsShown("EndScreen"));
    // A clock reading of 01:05 is 65 seconds; the tolerance covers the time the last drops take.
    EXPECT_NEAR(App().scoreValue, 65, 1);
}

TEST_F(InventoryTest, AKeyThatIsOnlyAcceptedOrARuleThatTakesOverKeepsTheLevelOpen) {
    // Dial now accepts the matches while still awaiting the winder, so both places can be filled
    // with neither holding its own key.
    Play("", "", R"(<edit path="Dial"><PlaceKeysController acceptID="matches"/></edit>)");
    player.Drop(Winder(), At("Hearth"));
    player.Drop(Matches(), At("Dial"));
    // Longer than the roughly two seconds after which a finished level shows its end screen.
    Wait(3);
    EXPECT_EQ(Where(Matches()), "Dial");
    EXPECT_FALSE(IsShown("EndScreen"));

    // Both keys are in their own places this time, but cancelstd on the Dial event suppresses the
    // standard ending.
    Play("", R"(<rule event="didPlugIntoSlot" item="Dial" scene="" cancelstd="yes"/>)");
    player.PlaceAll();
    Wait(3);
    EXPECT_FALSE(IsShown("EndScreen"));
}

TEST_F(InventoryTest, AHashedKeySnapsInPassingAndAllAreLockedAtTheEnd) {
    Play(R"(isHashed="true")", R"(<rule event="didLastHashPutOnPlace" scene="" cancelstd="yes"/>)");
    // Dropped away from the places, the key returns to the bar, and the pointer then crosses
    // Hearth holding nothing.
    player.Drop(Matches(), {100, 500});
    Move(At("Hearth"));
    Wait(1);
    EXPECT_EQ(Where(Matches()), "Slot1") << "a key that is no longer held stays in the bar";

    for (const TransformKeys* key : {&Matches(), &Winder()}) {
        Down(key->Rect().Position());
        // The held key passes over both places and on to empty space. Each key must stay at the
        // one awaiting it, so the winder goes past Hearth, although Hearth accepts it.
        for (const Vec2 point : {At("Hearth"), At("Dial"), Vec2{100, 500}}) Move(point);
        Wait(1);
        Up({100, 500});
    }
    // With the last key in place both are locked, so this drag must not move the matches.
    player.Drop(Matches(), {100, 500});
    Wait(3);
    EXPECT_EQ(Where(Matches()), "Hearth");
    EXPECT_EQ(Where(Winder()), "Dial");
    EXPECT_FALSE(IsShown("EndScreen"));
}

TEST_F(InventoryTest, AHashedKeyKeepsItsScenePictureOrElseTakesItsOwn) {
    // Only Slot1's key is given a picture in the scene. The winder in Slot2 has none and shows the
    // sprite with its own name.
    Play(R"(isHashed="true")", "", R"(<edit path="Slot1/Key"><Image sprite="Images/Ui/star"/></edit>)");
    EXPECT_EQ(View("Slot1/matches").sprite, "star");
    EXPECT_EQ(View("Slot2/winder").sprite, "winder");
}

TEST_F(InventoryTest, AFingerThatSlidesOntoTheBarTakesAKeyAndLetsItGo) {
    options.touch = true;
    Play();
    // The finger goes down away from the keys and reaches the winder only by moving.
    Down({400, 20});
    for (const Vec2 point : {Winder().Rect().Position(), At("Dial"), At("Dial")}) Move(point);
    Up(At("Dial"));
    Wait(1);
    EXPECT_EQ(Where(Winder()), "Dial");
    EXPECT_EQ(Where(Matches()), "Slot1");
}

TEST_F(InventoryTest, APressOnTheBarDoesNotPullAtALockedKey) {
    Play();
    Winder().isTargetable = false;
    const Vec2 rest = Winder().Rect().Position();
    // The tap lands 20 pixels right of and above the key's centre. The key is still selected, as
    // the log shows, but must not jump to the pointer.
    Tap(rest + 20.0f);
    EXPECT_TRUE(Drain().Logged("selected item winder"));
    EXPECT_EQ(Winder().Rect().Position(), rest);
}

TEST_F(InventoryTest, AKeyBeyondTheLastSlotIsLoggedAndDropped) {
    Play(R"(repoSlots="Slot1 Slot2")");
    // Both slots are already taken by the two keys, so a third has nowhere to go.
    Bar().AddItemToRepository("brass_key");
    EXPECT_THAT(TakeErrors(), Contains(HasSubstr("no slot for brass_key")));
    EXPECT_EQ(Bar().repoItemsName().size(), 2u);
}

/// A find mode over the room. Once a test marks its task panel empty, hints turn to the places.
constexpr const char* kFindMode = R"(
    <edit path="GameController">
      <GameLogicFind TextPanel="TextPanel" black="Black"/><EndGame readyToShowEndscreen="false"/>
    </edit>)";

TEST_F(InventoryTest, AHintRingsAKeyAndItsPlaceOrSendsAWrongKeyBack) {
    Play("", "", std::string(kFindMode) + R"(<edit path="Dial"><PlaceKeysController acceptID="matches"/></edit>)");
    GameLogicFind::Instance->isNullItems = true;
    EXPECT_NEAR(View("TaskPanel").box.min.x, View("Slot2").box.max.x, 0.5f) << "the tasks make room for two slots";
    Tap("HintButton");
    // The hint marks the empty Hearth and the key it awaits, both at once.
    EXPECT_TRUE(IsShown("Hearth/HintLasso") && IsShown("matches/HintLasso"));

    // Outlasts the countdown started by the first hint, which the next test reads as 00:04 right
    // after a tap.
    Wait(5.1f);
    player.Drop(Winder(), At("Hearth"));
    player.Drop(Matches(), At("Dial"));
    ASSERT_EQ(Where(Winder()), "Hearth");
    Tap("HintButton");
    Wait(2);
    // Both keys are wrong for their places, but one hint sends back just one of them.
    EXPECT_EQ(Where(Winder()), "Slot2");
    EXPECT_EQ(Where(Matches()), "Dial");
}

TEST_F(InventoryTest, AHintForAPlaceWhoseKeyIsNowhereShowsNothingAndIsStillUsed) {
    // Hearth now awaits a lamp that is not in the bar, so the hint has no key to ring. It is still
    // counted, and its countdown starts.
    Play("", "", std::string(kFindMode) + R"(<edit path="Hearth"><PlaceKeysController waitID="lamp"/></edit>)");
    GameLogicFind::Instance->isNullItems = true;
    Tap("HintButton");
    EXPECT_FALSE(IsShown("HintLasso"));
    EXPECT_EQ(GameButtonsPanel::Instance->countHint, 1);
    EXPECT_EQ(View("HintTimer").text, "00:04");
}

}  // namespace
}  // namespace gp
