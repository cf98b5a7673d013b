/*
 * Checks who gets the tester panel and what its buttons do. A local server hands out the list of
 * test devices, and the game is restarted for each new list.
 */
#include <fmt/core.h>

#include "core/core_test.h"
#include "platform/base/strings.h"
#include "support/remote_values.h"
#include "support/with_server.h"

namespace gp {
namespace {

class TesterPanelTest : public WithServer<CoreTest> {
protected:
    TesterPanelTest() {
        SetScene("PreMenu", R"(<object template="Templates/Controller"/><object template="Templates/TesterPanel"/>)");
    }

    // Serves the list, restarts so that the game fetches it, and answers whether the button is
    // there. The list goes into the JSON unescaped, so it must hold no quotes or backslashes.
    bool IsOfferedWith(const std::string& list) {
        options.settings = {RemoteValuesSetting(server)};
        server.Serve("/config", R"({"ADsTestDeviceIDs":")" + list + R"("})");
        Restart();
        AwaitRemoteValues();
        Wait(1.2f);
        EXPECT_EQ(IsShown("TesterPanel"), IsShown("OpenTesterButton"));
        return IsShown("OpenTesterButton");
    }
};

TEST_F(TesterPanelTest, AReleaseBuildOffersItOnlyOnADeviceThatWasEverListedWhole) {
    EXPECT_FALSE(IsOfferedWith(""));
    const std::string id = GetServices().device->Identifier();
    // Empty entries, the identifier with a character too many and the identifier without its first
    // one must all fail to match.
    EXPECT_FALSE(IsOfferedWith(",," + id + "0," + id.substr(1)));
    EXPECT_TRUE(IsOfferedWith("other," + ToLower(id)));
    // The match before this has outlived the restart, so the checks that expect false have to come
    // first.
    EXPECT_TRUE(IsOfferedWith(""));
    Tap("OpenTesterButton");
    EXPECT_EQ(View("DeviceNotice").text, "Девайс есть в списке тестовых");
    EXPECT_FALSE(IsShown("DebugNotice"));
}

TEST_F(TesterPanelTest, ItSwitchesModesAndReachesTheLastStepOfALongRoute) {
    std::string points;
    for (int step = 1; step <= 60; ++step) {
        // Only step 60 leads to C, so arriving there proves that the last step was chosen.
        points += fmt::format(R"(<routePoint step="s{}" location="{}"/>)", step, step < 60 ? "A" : "C");
    }
    SetRoute(points);
    options.debug = true;
    ASSERT_TRUE(IsOfferedWith(""));
    MoveTo(1);
    Tap("OpenTesterButton");
    Tap("ShowAllItemsMode");
    EXPECT_TRUE(App().showAllItemsMode && !App().isTestDialogMode);
    Tap("TestDialogMode");
    EXPECT_TRUE(App().isTestDialogMode);

    Tap("ShowRouteButton");
    Tap("CloseTesterButton");
    EXPECT_FALSE(IsShown("ChooseRoutePanel"));
    Tap("OpenTesterButton");
    // Closing the tester also closed the route panel, so the button offers to show it again.
    EXPECT_EQ(View("ShowRouteButton/Text").text, "Show Route");
    Tap("ShowRouteButton");
    EXPECT_EQ(View("Steps/s1/Text").text, "s1");
    Move(View("StepsScrollView").box.Center());
    Wheel(-30);
    Wait(1);
    Tap("s60");
    EXPECT_TRUE(WaitForScene("C"));
    EXPECT_EQ(App().CurrentStep(), "s60");
}

}  // namespace
}  // namespace gp
