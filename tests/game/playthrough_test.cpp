/*
 * GamePlayer plays the game from its first start to its end, and the tests then compare the events
 * sent and the preferences stored with what a full run must leave. Playthrough does this for
 * several devices, UprightPlaythrough stops on the way to measure the layout of a narrow screen,
 * and PlaythroughWithoutRoute replaces content files to play without a route. Each test sets its
 * options before Start.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "platform/preferences/preferences.h"
#include "support/find_player.h"
#include "support/game_player.h"
#include "support/game_test.h"

namespace gp {
namespace {

using Lines = std::vector<std::string>;

/// Each event's name, with the level that it names.
Lines EventsOf(const Output& output) {
    // Only the LevelName parameter is kept, as it stands: EventLevelStart with "PreMenu #1"
    // becomes "EventLevelStart PreMenu #1", while LoadMenu without one stays bare. A LevelName
    // that holds no string would make std::get throw.
    Lines lines;
    for (const SentEvent& event : output.events) {
        lines.push_back(event.name);
        for (const auto& [name, value] : event.parameters) {
            if (name == "LevelName") lines.back() += " " + std::get<std::string>(value);
        }
    }
    return lines;
}

// The name becomes part of the test's name, so it may hold only letters, digits and underscores.
struct Device {
    const char* name;
    Vec2 screen;
    float dpi;
    bool touch;
    Hand::Tool tool;
};

// GoogleTest finds this by argument lookup, and PrintToStringParamName uses it to name the
// instances.
void PrintTo(const Device& device, std::ostream* out) {
    *out << device.name;
}

class Playthrough : public GameTest, public testing::WithParamInterface<Device> {};

TEST_P(Playthrough, LeadsFromTheFirstStartToTheMapAfterTheFinalStory) {
    options.screen = GetParam().screen;
    options.dpi = GetParam().dpi;
    options.touch = GetParam().touch;
    Start();
    GamePlayer(*this, GetParam().tool).PlayToEnd();

    // Jigsaws and the bridge send no end event, and the bridge skips the map.
    const Lines expected{
        "EventLevelStart PreMenu #1",
        "EventLevelStart MainMenu #1",
        "EventLevelStart Harbour #1",
        "EventTutorialComplete",
        "EventLevelEnd Harbour",
        "LoadMenu",
        "EventLevelStart MainMenu #2",
        "EventLevelStart Chandlery #2",
        "EventLevelEnd Chandlery",
        "LoadMenu",
        "EventLevelStart MainMenu #3",
        "EventLevelStart Cottage #3",
        "EventLevelEnd Cottage",
        "LoadMenu",
        "EventLevelStart MainMenu #4",
        "EventLevelStart CliffPath #4",
        "EventLevelStart Garden #5",
        "EventLevelEnd Garden",
        "LoadMenu",
        "EventLevelStart MainMenu #6",
        "EventLevelStart Chart #6",
        "LoadMenu",
        "EventLevelStart MainMenu #7",
        "EventLevelStart Attic #7",
        "EventLevelEnd Attic",
        "LoadMenu",
        "EventLevelStart MainMenu #8",
        "EventLevelStart Shore #8",
        "EventLevelEnd Shore",
        "LoadMenu",
        "EventLevelStart MainMenu #9",
        "EventLevelStart Harbour #9",
        "EventLevelEnd Harbour",
        "LoadMenu",
        "EventLevelStart MainMenu #10",
        "EventLevelStart Lens #10",
        "LoadMenu",
        "EventLevelStart MainMenu #11",
        "EventLevelStart Lantern #11",
        "EventLevelEnd Lantern",
        "LoadNextLevel",
        "EventLevelStartAfterRouteEnded LoadScreen",
        "EventLevelEnd LoadScreen",
        "OpenLastDialog LoadScreen",
        "EventLevelStartAfterRouteEnded MainMenu",
    };
    // The lists must agree in order and length, so an event sent twice fails as much as a missing
    // one. The number after a level grows with each step of the route; CliffPath #4 leads straight
    // to Garden #5 without a MainMenu line between them.
    EXPECT_EQ(EventsOf(Drain()), expected);
    // Exactly this one error is expected; any further one fails the test.
    EXPECT_THAT(Errors(), testing::ElementsAre("Error getting review flow: unavailable"));

    // The preferences are read after a restart, so they show what outlasts the game and not just
    // what it held in memory.
    Restart();
    EXPECT_EQ(Prefs().GetString("routeStep"), "routeEnded");
    EXPECT_EQ(Prefs().GetInt("routeStepIndex"), 11);
    EXPECT_EQ(Prefs().GetInt("PassedLevelsCount"), 11);
    // The route visits the harbour twice, as #1 and as #9.
    EXPECT_EQ(Prefs().GetInt("FindGameHarbour"), 2);
    // Brisk play earns every star. The count has both visits of the harbour, and nothing for the bridge.
    for (int scene = 2; scene <= 11; ++scene) EXPECT_EQ(Prefs().GetInt(fmt::format("Stars_L{}", scene)), 3) << scene;
    // Eleven levels are passed, and the ten without the bridge bring three stars each: 10 * 3 =
    // 30.
    EXPECT_EQ(Prefs().GetInt("starsCount"), 30);
}

INSTANTIATE_TEST_SUITE_P(On, Playthrough,
                         testing::Values(Device{"DesktopWithMouse", {1280, 720}, 96, false, Hand::Tool::MouseOrFinger},
                                         Device{"PhoneByTouch", {2340, 1080}, 420, true, Hand::Tool::MouseOrFinger},
                                         Device{"GamepadAlone", {1920, 1080}, 96, false, Hand::Tool::Gamepad}),
                         testing::PrintToStringParamName());

using UprightPlaythrough = GameTest;

// Play halts at two moments at which wide elements are on screen, measures them, and then goes on
// to the end to show that the game can be finished on this screen.
TEST_F(UprightPlaythrough, BubblesAndKeysStayOnTheScreen) {
    options.screen = {1080, 2340};
    options.dpi = 420;
    options.touch = true;
    Start();
    GamePlayer player(*this);
    player.PlayUntil([this] { return SceneName() == "Chandlery"; });
    ASSERT_TRUE(WaitForObject("TimeJumpInfo", 60));
    EXPECT_LE(View("TimeJumpInfo").box.max.x, options.screen.x);
    // Both conditions must hold: the winder is on screen and nothing is left to find.
    player.PlayUntil([this] { return IsShown("winder") && FindPlayer::Wanted().empty(); });
    Wait(3);
    // The inventory may touch the hint button's left edge but not run beneath it.
    EXPECT_LE(View("Inventory").box.max.x, View("GuiPanel/HintButton").box.min.x);
    player.PlayToEnd();
}

using PlaythroughWithoutRoute = GameTest;

TEST_F(PlaythroughWithoutRoute, SkipsTheMapAndFollowsTheGameMapsOrder) {
    // With the route hidden, the order of the locations in this map decides what comes next. The
    // main menu is replaced by an empty scene, and the expected events name it only at the very
    // end.
    options.files["Images/Map/gamemap.xml"] = R"(<map><sounds defaultback="menu"/>
        <location name="Harbour"/><location name="CliffPath" bridge="yes"/><location name="Garden"/></map>)";
    options.files["Scenes/MainMenu.xml"] = "<scene/>";
    options.hiddenFiles = {"Images/Map/route.xml"};
    Start();
    GamePlayer(*this).PlayToEnd();

    const std::string start = "EventLevelStartAfterRouteEnded ";
    // The bridge, CliffPath, has a start but neither an end nor a LoadNextLevel before Garden
    // starts.
    const Lines expected{
        start + "PreMenu",  start + "Harbour",    "EventTutorialComplete",    "EventLevelEnd Harbour",
        "LoadNextLevel",    start + "CliffPath",  start + "Garden",           "EventLevelEnd Garden",
        "LoadNextLevel",    start + "LoadScreen", "EventLevelEnd LoadScreen", "OpenLastDialog LoadScreen",
        start + "MainMenu",
    };
    EXPECT_EQ(EventsOf(Drain()), expected);
    EXPECT_THAT(Errors(), testing::IsEmpty());
    for (int scene = 2; scene <= 4; ++scene) EXPECT_EQ(Prefs().GetInt(fmt::format("Stars_L{}", scene)), 3) << scene;
    EXPECT_EQ(Prefs().GetInt("PassedLevelsCount"), 2);
    // With a route this key ends up as "routeEnded"; without one it must never be written.
    EXPECT_FALSE(Prefs().HasKey("routeStep"));
}

}  // namespace
}  // namespace gp
