/*
 * Feeds the game small map, level and reward files and checks what it makes of them: level
 * defaults, broken entries, map skipping and the choice of the next location. The helpers only
 * fill options, so a changed file counts from the next Start or Restart. Locations are numbered by
 * their place in the map, from 2 on, and the tests pass these numbers to MoveTo and compare them
 * with GetNextLocation.
 */
#include "core/core_test.h"

namespace gp {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

using CatalogueTest = CoreTest;

TEST_F(CatalogueTest, LevelFilesHaveDefaultsAndFallbacks) {
    // An attribute beats a child element, and drawInactive beats the lower-case spelling. Game
    // type 2 and pairs double the count, so 6 becomes 12 and even the default -1 becomes -2.
    const struct {
        const char* attributes;
        const char* children;
        int itemsToFind;
        bool drawInactive;
    } cases[] = {
        {"", "", -1, true},
        {R"(game_type="2" items_to_find="6" drawinactive="0")", R"(<items_to_find count="1"/>)", 12, false},
        {R"(game_type="pairs" drawInactive="1" drawinactive="0")", "<drawInactive value='0'/>", -2, true},
        {"", R"(<items_to_find count="9"/><drawInactive value="yes"/>)", 9, false},
        {"", "<drawInactive/>", -1, true},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(std::string{expected.attributes} + expected.children);
        SetLevel("B", expected.attributes, expected.children);
        Restart();
        const LevelParameters& level = App().GetLevelParameters("B");
        EXPECT_EQ(level.ItemsToFind, expected.itemsToFind);
        EXPECT_EQ(level.DrawInactive, expected.drawInactive);
    }
}

TEST_F(CatalogueTest, ABrokenLocationCostsOnlyItself) {
    // A faulty entry still uses up its number: A is 2, NoFile 3, the second A 4, B 5 and C 6.
    SetMap(R"(<location name="A"/> <location name="NoFile"/> <location name="A"/> <location name="B"/>
              <location name="C"/>)");
    SetLevel("B", R"(baseScore="lots")");
    // The file breaks off after the root's attributes, so C is reported as broken yet stays usable
    // with the baseTime of 7 read before the break.
    options.files["Levels/C.xml"] = R"(<scene name="Cave" baseTime="7"><items)";
    Start();
    EXPECT_THAT(Errors(), ElementsAre(HasSubstr("duplicate"), StartsWith("In: Levels/B error: "),
                                      StartsWith("In: Levels/C error: ")));
    EXPECT_FALSE(Drain().Logged("NoFile"));
    EXPECT_THAT(App().LevelsData, ElementsAre(testing::Key("A"), testing::Key("C")));
    EXPECT_EQ(App().GetLevelParameters("C").BaseTime, 7);
    EXPECT_EQ(HelpFunctions::GetSceneIndex("C"), 6);
    EXPECT_EQ(HelpFunctions::GetSceneIndex("NoFile"), 1);
    EXPECT_EQ(App().GetIndexByLevelName("Nowhere"), 5);
    EXPECT_EQ(HelpFunctions::GetSceneName(7), "");
}

TEST_F(CatalogueTest, ALevelMayOverruleTheGameAboutTheMap) {
    SetLevel("A", R"(skip_map="true")");
    SetLevel("B", R"(skip_map="maybe")");
    Start();
    MoveTo(2);
    EXPECT_TRUE(App().IsSkipMap());
    MoveTo(3);
    EXPECT_FALSE(App().IsSkipMap());
}

TEST_F(CatalogueTest, TheReplayChoiceGoesWhereMostIsLeft) {
    options.files["Images/Map/stand.xml"] = R"(<stand>
        <reward location="A"/> <reward location="A"/> <reward location="A" timeout="120"/>
        <reward location="A" timeout="90"/> <reward location="B"/> <reward location="B"/> <reward location="C"/>
        </stand>)";
    options.prefs = {{"MaxPlayedLevel", 5}, {"Stars_L2", 3}};
    Start();
    EXPECT_EQ(App().GetTimeoutForLevel("A"), 120);
    EXPECT_EQ(App().GetNextLocation(), 3) << "B has earned the fewest slots of those with any left";

    // Two objects with none played yet draw the choice to C. Once x and y are stored as played,
    // that reason is gone.
    HelpFunctions::SetMaxPlayedItemsCountForLevel(4, 2);
    EXPECT_EQ(App().GetNextLocation(), 4) << "objects not seen yet come first";
    HelpFunctions::SetPlayedItemsForLevel(4, {"x", "y"});
    Prefs().SetInt("FindInTime3", 1);
    EXPECT_EQ(App().GetNextLocation(), 2);

    MoveTo(2);
    EXPECT_EQ(App().GetLocationWithLessPassesAndStandItems(), "");
    // A random pick could avoid 2 by luck, so the call is repeated.
    for (int draw = 0; draw < 20; ++draw) EXPECT_NE(App().GetNextLocation(), 2);
}

TEST_F(CatalogueTest, TheOnlyLocationIsTheRandomOne) {
    SetMap(R"(<location name="A"/>)");
    Start();
    MoveTo(2);
    EXPECT_EQ(App().GetRandomLocation(), "A");
}

}  // namespace
}  // namespace gp
