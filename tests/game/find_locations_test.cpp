/*
 * Plays four find levels on the shipped content, checking that passes differ, that pace decides
 * the stars and that hints suffice to finish. Location carries the scene's name and its number of
 * finds, which sets the least to be found and the pause between finds. PlayPass() sets how many
 * plays came before, on which the choice of objects depends.
 */
#include <set>

#include "platform/ui/image.h"
#include "platform/world/scenes.h"
#include "support/find_level_test.h"

namespace gp {
namespace {

struct Location {
    std::string name;
    /// A pair is one find.
    int finds;
};

// The name chosen for each test at the end is made from this output, so it must hold only
// characters that a test name allows.
void PrintTo(const Location& location, std::ostream* out) {
    *out << location.name;
}

class FindLocation : public FindLevelTest, public testing::WithParamInterface<Location> {
protected:
    void PlayPass(int playsBefore) {
        // Zero writes nothing, so a count stored by an earlier call in the same test would stay.
        if (playsBefore > 0) options.prefs["FindGame" + GetParam().name] = playsBefore;
        Play(GetParam().name);
    }

    // The end screen is awaited before the stars are read, and their key is made from the active
    // scene's index.
    int Stars() {
        EXPECT_TRUE(WaitForObject("EndScreen"));
        return Prefs().GetInt("Stars_L" + std::to_string(ActiveScene().index));
    }
};

TEST_P(FindLocation, EveryPassDiffersAndCanBeFinishedOnEveryKindOfScreen) {
    const struct {
        Vec2 screen;
        float dpi;
        bool touch;
    } devices[] = {{{1280, 720}, 96, false},
                   {{2340, 1080}, 420, true},
                   {{2048, 1536}, 264, true},
                   {{1920, 1080}, 480, true},
                   {{1920, 1080}, 480, true}};
    // Multisets ignore the order of the chosen objects but count repeats. Inserting a choice that
    // has been seen before fails, and with it the test.
    std::set<std::multiset<std::string>> passes;
    for (int plays = 0; plays < 5; ++plays) {
        SCOPED_TRACE(plays);
        options.screen = devices[plays].screen;
        options.dpi = devices[plays].dpi;
        options.touch = devices[plays].touch;
        PlayPass(plays);
        const Names chosen = Chosen();
        EXPECT_TRUE(passes.emplace(chosen.begin(), chosen.end()).second);
        EXPECT_GE(player.FindAll(), GetParam().finds);
        EXPECT_TRUE(WaitForObject("EndScreen"));
    }
}

TEST_P(FindLocation, SlowPlayEarnsOneStarSteadyPlayTwoAndBriskPlayThree) {
    int stars = 0;
    for (const float seconds : {360.0f, 150.0f, 50.0f}) {
        PlayPass(0);
        // The total is spread over the finds: Harbour's twelve are 30, 12.5 and about 4.2 seconds
        // apart, Attic's six are 60, 25 and about 8.3.
        player.FindAll(seconds / static_cast<float>(GetParam().finds));
        EXPECT_EQ(Stars(), ++stars);
    }
}

TEST_P(FindLocation, TheHintAloneLeadsThrough) {
    for (const bool touch : {false, true}) {
        options.touch = touch;
        options.screen = touch ? Vec2{2048, 1536} : Vec2{1280, 720};
        PlayPass(1);
        // The limit of twenty ends the loop if hints stop leading anywhere, and the end screen
        // check then fails.
        for (int hints = 0; hints < 20 && !IsShown("EndScreen"); ++hints) {
            Tap("HintButton");
            Wait(1.5f);
            // There may be more than one ring, as for a pair, so each one in the tree is tapped.
            for (const ObjectView& view : Tree()) {
                if (view.path.ends_with("/HintLasso")) Tap(view.box.Center());
            }
            Wait(4);
        }
        EXPECT_TRUE(IsShown("EndScreen"));
        EXPECT_EQ(Mode().countBlackScreen, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Shipped, FindLocation,
                         testing::Values(Location{"Harbour", 12}, Location{"Chandlery", 12}, Location{"Attic", 6},
                                         Location{"Garden", 7}),
                         testing::PrintToStringParamName());

using AtticPairs = FindLevelTest;

TEST_F(AtticPairs, EveryPairInSightIsWanted) {
    Play("Attic");
    // Wanted() must list each active item of the level, with none in sight that doesn't count.
    EXPECT_EQ(std::ranges::count_if(Mode().allActiveItems, IsActive), std::ssize(FindPlayer::Wanted()));
}

using HarbourVisits = FindLevelTest;

TEST_F(HarbourVisits, OnlyTheSecondHoldsTheLetterAndTheShards) {
    Play("Harbour");
    RunFrames(5);
    EXPECT_EQ(Item("note")->Get<Image>()->color.a, 0);
    EXPECT_EQ(Item("Night")->Get<Image>()->color.a, 0);
    EXPECT_THAT(Chosen(), testing::Not(testing::Contains("note")));

    // The whole map is replaced, so the second visit starts from just this step and one earlier
    // play.
    options.prefs = {{"routeStep", "9"}, {"routeStepIndex", 8}, {"FindGameHarbour", 1}};
    Play("Harbour");
    RunFrames(5);
    EXPECT_EQ(Item("note")->Get<Image>()->color.a, 1);
    EXPECT_THAT(Chosen(), testing::IsSupersetOf({"note", "lens_shard_1", "lens_shard_2"}));
    EXPECT_EQ(player.FindAll(), 12);
}

}  // namespace
}  // namespace gp
