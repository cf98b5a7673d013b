/*
 * Plays the dialogs and the language selector as a player would, with taps and keys, and reads the
 * result from what is on screen, from stored values and from the drained output. Most tests call
 * Begin, which starts the game on a small menu scene and waits until it stands. What a test puts
 * into options must be there before Begin, since the game starts inside it.
 */
#include "core/app_controller.h"
#include "core/language_controller.h"
#include "platform/world/template.h"
#include "screens/panel_fade_animation_script.h"
#include "screens/rate_panel_manager.h"
#include "support/game_test.h"

namespace gp {
namespace {

/// The game with a menu that holds only a language selector.
class Dialogs : public GameTest {
protected:
    void Begin() {
        options.files["Scenes/MainMenu.xml"] = R"(<scene><object name="DialogCanvas"><Canvas/>
            <object name="Languages" template="Templates/LanguageSelector" position="0 250"/></object></scene>)";
        Start();
        // The output of starting up is thrown away below, so that a later Drain holds only what
        // the test itself caused.
        RunFrames();
        App().MoveToLevel(1, "", true);
        ASSERT_TRUE(WaitForScene("MainMenu"));
        RunFrames(2);
        Drain();
    }

    void OpenRateDialog() {
        Instantiate(LoadTemplate("Templates/RateDialog"), FindObject("DialogCanvas"))
            ->Get<RatePanelManager>()
            ->OpenRateDialog();
        Wait(0.5f);
    }
};

TEST_F(Dialogs, APanelGrowsInFourteenFramesFadesAndComesBackAsItWas) {
    StartScene(R"(<scene><object name="Canvas"><Canvas/><object name="Root" active="false"><PanelFadeAnimationScript/>
        <object name="Box"><Image color="1 1 1 0.8"/><object name="Words"><Text/></object></object>
        </object></object></scene>)");
    const Ref<SceneObject> panel = FindObject("Canvas")->ChildAt(0);
    const auto scale = [&] { return panel->ChildAt(0)->Rect().Scale().x; };
    for (int round = 0; round < 2; ++round) {
        OpenFadedPanel(panel);
        RunFrames(13);
        EXPECT_NEAR(scale(), 0.95f, 1e-4f);
        RunFrames(10);
        EXPECT_NEAR(scale(), 1, 1e-4f);
        // The box comes back to its own 0.8 and not to 1, in the second round too, when the fade
        // has already taken it down to 0.
        EXPECT_EQ(View("Box").alpha, 0.8f);
        EXPECT_EQ(View("Words").alpha, 1);

        panel->Get<PanelFadeAnimationScript>()->hidePanel = true;
        RunFrames(9);
        // The words are gone after 9 frames while the box still shows; the box needs up to 16.
        EXPECT_EQ(View("Words").alpha, 0);
        EXPECT_GT(View("Box").alpha, 0);
        RunFrames(7);
        EXPECT_EQ(View("Box").alpha, 0);
        // A request that is never taken must not spoil the next opening.
        panel->SetActive(false);
        panel->Get<PanelFadeAnimationScript>()->hidePanel = true;
    }
}

TEST_F(Dialogs, AnAlertShowsItsTextsUntilOkOrTheBackKey) {
    Begin();
    for (const bool byKey : {false, true}) {
        App().DisplayDialog("YesRate", "btnLater");
        Wait(0.5f);
        EXPECT_EQ(View("Title/Text").text, "Rate");
        EXPECT_EQ(View("Message").text, "Later");
        EXPECT_EQ(View("OkButton/Text").text, "OK");
        byKey ? TapKey(Key::Cancel) : Tap("OkButton");
        RunFrames();
        // The text is out of sight a frame after the answer, but the object is removed only later,
        // hence the wait before the next check.
        EXPECT_EQ(View("Message").alpha, 0);
        Wait(0.6f);
        EXPECT_FALSE(FindObject("DialogCanvas")->FindChild("Dialog"));
    }
}

TEST_F(Dialogs, OnlyRatingOpensTheStoreAndIsRemembered) {
    Begin();
    for (const bool rates : {false, true}) {
        OpenRateDialog();
        Tap(rates ? "ButtonRate" : "ButtonRateLater");
        Wait(0.6f);
        // Drained once into a variable, because the event and the links are both read from it.
        const Output output = Drain();
        EXPECT_FALSE(IsShown("RateDialog"));
        EXPECT_TRUE(output.Event(rates ? "Rate" : "RateLater"));
        // The bool counts as a number here: no link for later, exactly one for rating.
        EXPECT_EQ(output.links.size(), rates);
        EXPECT_EQ(App().PlayerRatedGame(), rates);
    }
}

TEST_F(Dialogs, TheLanguageSelectorWrapsRoundAndKeepsTheChoice) {
    Begin();
    // Two steps back and one forward: the second step back shows that the list goes on from its
    // far end, and the last leaves ru as the choice to be kept.
    for (const auto& [button, name, code] : {std::tuple{"PreviousLanguage", "Русский", "ru"},
                                             {"PreviousLanguage", "Dansk", "da"},
                                             {"NextLanguage", "Русский", "ru"}}) {
        Tap(button);
        EXPECT_EQ(View("LanguageName").text, name);
        EXPECT_EQ(LanguageController::Instance->lang, code);
    }
    Quit();
    Begin();
    EXPECT_EQ(View("LanguageName").text, "Русский");
}

TEST_F(Dialogs, ALanguageThatIsNotOfferedStaysUntilThePlayerStepsOn) {
    options.language = "Turkish";
    Begin();
    EXPECT_EQ(LanguageController::Instance->lang, "tr");
    Tap("NextLanguage");
    EXPECT_EQ(View("LanguageName").text, "English");
}

TEST_F(Dialogs, AStoredLanguagePositionOutsideTheListMeansEnglish) {
    options.language = "German";
    // With German as the language in the options, English can come only from the stored 18.
    options.prefs = {{"FirstTutorial", 1}, {"CurrentLanguageIndex", 18}};
    Begin();
    EXPECT_EQ(View("LanguageName").text, "English");
}

}  // namespace
}  // namespace gp
