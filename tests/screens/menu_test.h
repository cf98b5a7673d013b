#pragma once

#include "support/game_test.h"
#include "support/places.h"
#include "support/story.h"

namespace gp {

/// The shipped game, on its map.
class MenuTest : public GameTest {
protected:
    /// A player who has finished the harbour twice and the chandlery once; the route leads to the cottage.
    void StoreTwoLocationsDone() {
        options.prefs = {{"routeStep", "3"},
                         {"routeStepIndex", 2},
                         {"MaxPlayedLevel", 4},
                         {"LastPlayedGameLevel", 3},
                         {"PayForLocationHarbour", 1},
                         {"PayForLocationChandlery", 1},
                         {"FindGameHarbour", 2},
                         {"FindGameChandlery", 1},
                         {"Stars_L2", 3},
                         {"Stars_L3", 2},
                         {"FindInTime3", 1},
                         {"MaxPlayedItemsCount_2", 24},
                         {"PlayedItemsCount_2", 12}};
    }

    void StartOnMap() {
        Start();
        RunFrames();
        GoToMap();
    }

    void GoToMap() {
        Goto("MainMenu");
        ASSERT_TRUE(WaitForScene("MainMenu"));
        RunFrames(2);
        TapThroughStory(*this);
        Drain();
    }

    /// Taps, and gives a panel the time to open or close.
    void TapAndWait(std::string_view path) {
        Tap(path);
        Wait(0.7f);
    }

    bool IsLocked(const std::string& button) const { return IsShown(button + "/Lock"); }

    static void ExpectReplayEvent(const Output& output, const char* location, int index, const char* from) {
        const SentEvent* event = output.Event("ReplayLevel");
        ASSERT_TRUE(event);
        EXPECT_EQ(event->parameters, (EventParameters{{"LevelName", location}, {"LevelIndex", index}, {"From", from}}));
    }
};

}  // namespace gp
