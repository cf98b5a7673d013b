/*
 * Plays three levels that differ from the plain find levels, and tests the keys of Cottage and
 * Lantern closely. A pass has two stages: all objects are found first, and then the keys collected
 * in the bar are dragged to their places. Tests therefore call FindAll() before they use
 * KeyPlayer, except where they check that keys are refused too early. Waits between the stages
 * give the level time to catch up.
 */
#include <array>
#include <set>

#include "core/help_functions.h"
#include "platform/base/random.h"
#include "platform/world/scenes.h"
#include "scene/repository_catcher.h"
#include "support/find_level_test.h"
#include "support/key_player.h"

namespace gp {
namespace {

/// The find levels with a story piece in every pass: two with keys and places, and the panorama.
class StoryPieceLocation : public FindLevelTest, public testing::WithParamInterface<std::string> {
protected:
    void PlayPass(int playsBefore) {
        if (playsBefore > 0) options.prefs["FindGame" + GetParam()] = playsBefore;
        Play(GetParam());
    }

    // The order matters: while finds are left, the bar does not let go of its keys.
    void Finish(float pause = 0) {
        player.FindAll(pause);
        KeyPlayer(*this).Finish();
    }

    /// Taps what a ring marks; with a second ring in the inventory, drags from there instead.
    void FollowHint() {
        Tap("HintButton");
        Wait(1.5f);
        std::optional<Vec2> key, target;
        for (const ObjectView& view : Tree()) {
            // Rings are told apart by their path: one under the inventory marks the key to take,
            // another marks where to tap or drop. A key's ring without a target does nothing, and
            // the next hint tries again.
            if (!view.path.ends_with("/HintLasso")) continue;
            (view.path.find("/Inventory/") != std::string::npos ? key : target) = view.box.Center();
        }
        if (key && target) {
            Drag(*key, *target);
        } else if (target) {
            Tap(*target);
        }
        Wait(4);
    }
};

TEST_P(StoryPieceLocation, EveryPassDiffersAndCanBeFinished) {
    const std::pair<Vec2, float> devices[] = {{{1280, 720}, 96}, {{2340, 1080}, 420}, {{2048, 1536}, 264}};
    std::set<std::multiset<std::string>> passes;
    for (int plays = 0; plays < 6; ++plays) {
        SCOPED_TRACE(plays);
        // Six plays go through the three devices twice, with the mouse in plays 0 and 3 and touch
        // in the others.
        std::tie(options.screen, options.dpi) = devices[plays % 3];
        options.touch = plays % 3 > 0;
        // The seed follows the play's number, so a failing pass can be repeated exactly.
        options.seed = plays;
        PlayPass(plays);
        const Names chosen = Chosen();
        EXPECT_TRUE(passes.emplace(chosen.begin(), chosen.end()).second);
        Finish();
    }
    EXPECT_THAT(Errors(), testing::IsEmpty());
}

TEST_P(StoryPieceLocation, SlowPlayEarnsOneStarSteadyPlayTwoAndBriskPlayThree) {
    int stars = 0;
    for (const float pause : {50.0f, 15.0f, 4.0f}) {
        PlayPass(0);
        // The pause is the time between finds; the keys are then placed without it.
        Finish(pause);
        EXPECT_EQ(Prefs().GetInt("Stars_L" + std::to_string(ActiveScene().index)), ++stars);
    }
}

TEST_P(StoryPieceLocation, TheHintAloneLeadsThrough) {
    for (const bool touch : {false, true}) {
        options.touch = touch;
        options.screen = touch ? Vec2{2048, 1536} : Vec2{1280, 720};
        PlayPass(0);
        // Thirty hints are the limit, so a hint that leads nowhere fails the check below and
        // doesn't hang the test.
        for (int hints = 0; hints < 30 && !IsShown("EndScreen"); ++hints) FollowHint();
        EXPECT_TRUE(IsShown("EndScreen"));
        EXPECT_EQ(Mode().countBlackScreen, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Shipped, StoryPieceLocation, testing::Values("Cottage", "Shore", "Lantern"),
                         [](const auto& location) { return location.param; });

class KeyLocation : public FindLevelTest {
protected:
    /// One press, move, release or hint, aimed at a key, at a place or at nothing.
    void Fumble(Random& random, bool& pressing) {
        const RepositoryCatcher& bar = *RepositoryCatcher::Instance;
        // With a press under way, half of the aims go to the places, so that some drags arrive;
        // otherwise they go to the keys.
        const Objects& targets = pressing && random.Value() < 0.5f ? bar.slots : bar.repoItems;
        // Three in ten aims miss by up to 150 in each direction, the rest by up to 10, which
        // mostly still hits.
        const Vec2 miss = Vec2{random.Value() - 0.5f, random.Value() - 0.5f} * (random.Value() < 0.3f ? 300.0f : 20.0f);
        const Vec2 point = targets[random.Range(0, 3)]->Rect().Position() + miss;
        // One draw picks the action: a tenth are hints, two tenths let frames pass, two tenths
        // move the pointer, and the remaining half press or release.
        const float choice = random.Value();
        if (choice < 0.1f) return TapKey(Key::GamepadX);
        if (choice < 0.3f) return RunFrames(random.Range(1, 10));
        if (choice < 0.5f) return Move(point);
        // A miss could press one of the bar's buttons, which may leave the level.
        if (!pressing && !Hit(point).value_or("").ends_with("/Inventory") && point.y < 100) return;
        pressing ? Up(point) : Down(point);
        // Flipping the flag makes presses and releases alternate. The caller owns it, so a press
        // can span many steps.
        pressing = !pressing;
    }
};

TEST_F(KeyLocation, NoFumblingWithTheKeysKeepsALevelFromEnding) {
    for (int round = 0; round < 12; ++round) {
        SCOPED_TRACE(round);
        // Four rounds in a row cover both levels with mouse and touch: 0 is Lantern with the
        // mouse, 1 Cottage with the mouse, 2 and 3 the same with touch. Twelve rounds do so three
        // times.
        options.touch = round % 4 > 1;
        Play(round % 2 ? "Cottage" : "Lantern");
        player.FindAll();
        Wait(2);
        // The round is the seed, and the trace names it, so a failing sequence can be played
        // again.
        Random random(round);
        bool pressing = false;
        for (int step = 0; step < 80; ++step) Fumble(random, pressing);
        // A press left open would otherwise run into the drags that finish the level.
        if (pressing) Up({640, 700});
        Wait(4);
        ASSERT_NO_THROW(KeyPlayer(*this).Finish());
    }
}

using Cottage = FindLevelTest;

TEST_F(Cottage, KeysStayInTheBarUntilTheLastFindAndWrongPlacesRefuseThem) {
    Play("Cottage");
    KeyPlayer keys(*this);
    // The bar becomes active before everything is found, and the check after the loop makes sure
    // of it. Only in that state can the early refusal be tested.
    while (!RepositoryCatcher::Instance->IsRepositoryActive()) {
        ASSERT_TRUE(player.FindOne());
        Wait(1.2f);
    }
    ASSERT_FALSE(FindPlayer::Wanted().empty());
    // The press lands on a key, yet nothing may be held.
    Down(RepositoryCatcher::Instance->repoItems[0]->Rect().Position());
    EXPECT_FALSE(TransformKeys::Held());
    EXPECT_TRUE(Drain().Logged("REPO_CATCHER : there are more items to collect"));
    Up({0, 0});

    player.FindAll();
    Wait(8);
    // Matches don't belong in the chest's lock, so they must be back in the bar and the level must
    // go on.
    keys.Drop(KeyPlayer::KeyFor("matches"), KeyPlayer::Place("chest_lock"));
    EXPECT_TRUE(RepositoryCatcher::Instance->IsObjectInRepo("matches"));
    EXPECT_FALSE(IsShown("EndScreen"));
}

TEST_F(Cottage, TheLastFindTeachesTheDragOnceAndTakingAKeyEndsTheLesson) {
    Play("Cottage");
    player.FindAll();
    ASSERT_TRUE(WaitForObject("RepositoryTutorial", 3));
    // The preference remembers that the lesson was given, which is why the second visit below
    // shows none.
    EXPECT_EQ(Prefs().GetInt("showRepositoryTutorial"), 1);
    // No place is aimed at here, as taking the key is enough to end the lesson.
    KeyPlayer(*this).Drop(KeyPlayer::KeyFor("brass_key"), {640, 360});
    EXPECT_FALSE(IsShown("RepositoryTutorial"));

    player.Enter("Cottage");
    player.FindAll();
    Wait(3);
    EXPECT_FALSE(IsShown("RepositoryTutorial"));
}

TEST_F(Cottage, AReplayInTheSameSessionAsksForAllKeysAndShowsTheLetterAgain) {
    Play("Cottage");
    KeyPlayer keys(*this);
    // Both passes run in one session, so anything that the first leaves behind, such as a key
    // counted as placed, would let the letter show too soon in the second.
    for (int pass = 0; pass < 2; ++pass) {
        player.FindAll();
        Wait(4);
        keys.Drop(KeyPlayer::KeyFor("brass_key"), KeyPlayer::Place("chest_lock"));
        Wait(8);
        // Eight seconds after a single key the letter must still be hidden; it takes all of them
        // to bring it up.
        EXPECT_FALSE(IsShown("PresceneScriptCanvas"));
        keys.PlaceAll();
        EXPECT_TRUE(WaitForObject("PresceneScriptCanvas", 8));
        keys.Finish();
        player.Enter("Cottage");
    }
}

TEST_F(Cottage, TheTaskLineNamesWhatIsLeftAfterEachKeyInAnyOrder) {
    // Four of the six possible orders are enough to reach each text for two keys left and for one.
    // After clock_face the line names fire and chest, and after hearth_logs only the chest.
    const struct {
        std::array<const char*, 3> places;
        std::array<const char*, 2> left;
    } orders[] = {
        {{"clock_face", "hearth_logs", "chest_lock"}, {"cottage_task_fire_chest", "cottage_task_chest"}},
        {{"hearth_logs", "chest_lock", "clock_face"}, {"cottage_task_clock_chest", "cottage_task_clock"}},
        {{"chest_lock", "clock_face", "hearth_logs"}, {"cottage_task_clock_fire", "cottage_task_fire"}},
        {{"chest_lock", "hearth_logs", "clock_face"}, {"cottage_task_clock_fire", "cottage_task_clock"}},
    };
    Play("Cottage");
    KeyPlayer keys(*this);
    for (const auto& [places, left] : orders) {
        SCOPED_TRACE(testing::Message() << places[0] << ", " << places[1] << ", " << places[2]);
        player.FindAll();
        Wait(4);
        EXPECT_EQ(TextOf("TextPanel"), HelpFunctions::GetMarkedText("cottage_task"));
        for (int step = 0; step < 2; ++step) {
            // The text is checked after the first and the second key alone, each with half a
            // second for the line to change.
            keys.Give(KeyPlayer::Place(places[step]));
            Wait(0.5f);
            EXPECT_EQ(TextOf("TextPanel"), HelpFunctions::GetMarkedText(left[step]));
        }
        // After the third key the letter's own line takes over.
        keys.Give(KeyPlayer::Place(places[2]));
        EXPECT_TRUE(WaitForObject("PresceneScriptCanvas", 8));
        EXPECT_EQ(TextOf("TextPanel"), HelpFunctions::GetMarkedText("cottage_chest"));
        keys.Finish();
        player.Enter("Cottage");
    }
}

}  // namespace
}  // namespace gp
