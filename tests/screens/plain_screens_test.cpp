/*
 * Plays the start screen and the load screen in small scenes that hold little more than the
 * objects these screens use. Stored preferences and timed waits lead each screen to one outcome:
 * it moves on by itself, after a tap, or once the promotion lets go. The next scene, the busy sign
 * and the click sound tell which one it was.
 */
#include "core/language_controller.h"
#include "screens/premenu_manager.h"
#include "story_test.h"

namespace gp {
namespace {

class PlainScreensTest : public StoryTest {
protected:
    PlainScreensTest() {
        options.files["Scenes/PreMenu.xml"] = R"(<scene><object template="Templates/Controller"/>
            <object name="Main Camera"><PremenuManager activityIndicator="Busy" crossPromoPanel="Promo"/></object>
            <object name="Busy" active="false"/><object name="Promo" active="false"/></scene>)";
        options.files["Scenes/LoadScreen.xml"] = R"(<scene><object name="Screen">
            <AudioSource clip="Sounds/click"/><LoadScreenController storyText="Story" activityIndicator="Busy"/>
            <object name="Story"><Text/></object><object name="Busy" active="false"/></object></scene>)";
    }
};

// The tap after 1 second comes too early to count. The checks at 4.8 and 5.05 seconds in total
// then pin the automatic start to about five seconds.
TEST_F(PlainScreensTest, TheStartScreenIgnoresAnEarlyTapAndMovesOnByItself) {
    Start();
    Wait(1);
    Tap(kMiddle);
    Wait(3.8f);
    EXPECT_FALSE(IsShown("Busy"));
    Wait(0.25f);
    EXPECT_TRUE(IsShown("Busy"));
    EXPECT_TRUE(WaitForScene("Harbour", 1));
}

TEST_F(PlainScreensTest, ATapResumesTheLastLocation) {
    options.prefs["LastPlayedLevel"] = 3;
    Start();
    Wait(2.1f);
    Tap(kMiddle);
    EXPECT_TRUE(WaitForScene("Chandlery", 1));
}

TEST_F(PlainScreensTest, ThePromotionHoldsTheStartScreenUntilItContinues) {
    options.prefs["SessionsFromLastPromo"] = 1;
    Start();
    // Six seconds is past the moment at which the screen would have moved on alone.
    Wait(6);
    Tap(kMiddle);
    EXPECT_TRUE(IsShown("Promo"));
    EXPECT_FALSE(IsShown("Busy"));
    FindComponent<PremenuManager>("Main Camera")->SetReadyToSkip(true);
    EXPECT_TRUE(WaitForScene("Harbour", 6));
}

TEST_F(PlainScreensTest, TheLoadScreenTellsOfWhatComesAndLeadsThere) {
    struct Case {
        int scene;
        const char* key;
        const char* leadsTo;
    };
    for (const Case& each : {Case{5, "Level3text", "CliffPath"}, Case{12, "common_message_end", "MainMenu"}}) {
        for (const bool tapped : {true, false}) {
            SCOPED_TRACE(std::string(each.key) + (tapped ? ", tapped" : ", left alone"));
            Quit();
            EndRoute();
            MoveTo(each.scene, "LoadScreen");
            EXPECT_EQ(View("Story").text, Localized(each.key));
            // This tap comes too early and must not shorten the stay.
            Tap(kMiddle);
            Wait(tapped ? 2 : 19.5f);
            ASSERT_EQ(SceneName(), "LoadScreen");
            // Throws away the sounds so far, so that the count below is 1 with the late tap and 0
            // without it.
            Drain();
            if (tapped) Tap(kMiddle);
            EXPECT_TRUE(WaitForScene(each.leadsTo, 1));
            EXPECT_EQ(std::ranges::count(Drain().sounds, "click"), tapped);
        }
    }
}

}  // namespace
}  // namespace gp
