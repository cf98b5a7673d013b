/*
 * Opens dialogs over one another and presses the back key, checking what is still shown. Maps,
 * scenes and settings are prepared in options before Start, and MoveTo then enters the scene under
 * test.
 */
#include "core/core_test.h"

namespace gp {
namespace {

using testing::ElementsAre;

using DialogTest = CoreTest;

TEST_F(DialogTest, TheBackKeyClosesOneDialogAtATime) {
    options.settings = {"useInAppReview=false"};
    // Five nameless locations take the scene numbers 2 to 6, which makes A 7 and B 8.
    SetMap(R"(<location/><location/><location/><location/><location/><location name="A"/><location name="B"/>
              <location name="C"/>)");
    SetScene("B", "", R"(<object name="InfoPanel"/>)");
    Start();
    MoveTo(7);
    App().CheckRateDialog();
    EXPECT_FALSE(IsShown("RateDialog"));

    MoveTo(8);
    App().CheckRateDialog();
    App().DisplayDialog("title", "info");
    // The dialog opened last closes first, and the panel that belongs to the scene goes last.
    for (const char* dialog : {"Dialog", "RateDialog", "InfoPanel"}) {
        EXPECT_TRUE(IsShown(dialog)) << dialog;
        TapKey(Key::Cancel);
        Wait(0.6f);
        EXPECT_FALSE(IsShown(dialog)) << dialog;
    }

    options.settings.clear();
    Restart();
    MoveTo(8);
    App().CheckRateDialog();
    EXPECT_FALSE(IsShown("RateDialog"));
    EXPECT_THAT(Errors(), ElementsAre("Error getting review flow: unavailable"));
}

TEST_F(DialogTest, InTheMenuOptionsWithoutTheirButtonSwallowTheBackKey) {
    SetScene("MainMenu", "", R"(<object name="MainStandPanel"/><object name="Options"/><object name="OptionsBox"/>)");
    Start();
    MoveTo(1);
    TapKey(Key::GamepadB);
    TapKey(Key::GamepadB);
    EXPECT_FALSE(IsShown("OptionsBox"));
    EXPECT_TRUE(IsShown("MainStandPanel"));
}

}  // namespace
}  // namespace gp
