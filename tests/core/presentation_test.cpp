/*
 * Runs the game through what the player sees and hears: translated texts, screen sizes, volumes,
 * the clock and dialogs. The fixtures and tests prepare files, preferences and device values in
 * options, and the game picks them up at Start or Restart. Tests then act through taps, keys,
 * resizes or direct calls and read the outcome from View, PlayingSounds, Prefs or Errors. Waits
 * separate the steps where something fades, closes or is delayed.
 */
#include "core/audio_manager.h"
#include "core/clock_text.h"
#include "core/core_test.h"
#include "core/gui_parameters.h"
#include "core/language_controller.h"
#include "core/level_controller.h"
#include "platform/ui/slider.h"
#include "support/files.h"

namespace gp {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class LanguageTest : public CoreTest {
protected:
    // Japanese and Korean define only hello, so other keys show the fall back to English. The key
    // tap has four variants, to show which suffix wins.
    LanguageTest() {
        options.files["Languages/en.json"] = R"({"hello": "Hello", "only": "English", "blank": "", "tap": "a",
            "tap_android": "b", "tap_android_sensor": "c", "tap_sensor": "d", "marked": "##a## b ##c## ##d"})";
        options.files["Languages/ja.json"] = R"({"hello": "や、あ。"})";
        options.files["Languages/ko.json"] = R"({"hello": "안녕"})";
    }
};

TEST_F(LanguageTest, TextsFallBackAndTakeVariantsAndMarks) {
    options.language = "Japanese";
    Start();
    EXPECT_FALSE(Prefs().HasKey("choosenLanguage"));
    // In the Japanese text a space is put after the comma and the full stop. An empty text counts
    // as missing, so blank yields its own key, and tap takes the variant with both suffixes,
    // _android_sensor.
    const std::pair<const char*, const char*> cases[] = {
        {"hello", "や、 あ。 "}, {"only", "English"}, {"blank", "blank"}, {"absent", "absent"}, {"tap", "c"}};
    for (const auto& [key, text] : cases) EXPECT_EQ(Localized(key), text);
    // Marks work in pairs: a and c are wrapped in the colour, but the last ## has no partner and
    // is just dropped. The name tint between two # signs is looked up in the map's vars, which
    // give red.
    EXPECT_EQ(HelpFunctions::GetText("marked", HelpFunctions::GetVarFromGamemap("#tint#")),
              "<color=red>a</color> b <color=red>c</color> d");
    EXPECT_EQ(HelpFunctions::GetVarFromGamemap("#ffffff"), "#ffffff");

    App().isTestDialogMode = true;
    EXPECT_EQ(Localized("only"), "English@");
    EXPECT_EQ(Localized("absent"), "wrong key");
}

TEST_F(LanguageTest, AChosenLanguageReloadsWhatIsShownAndOutlastsAQuit) {
    options.files["plain.png"] = options.files["korean.png"] = PngBytes(PlainBitmap(2, 2, {}));
    SetScene("MainMenu", "", R"(
        <object name="Label"><Text/><TextLocalizationController key="hello"/></object>
        <object name="Sign"><Image sprite="plain"/><LocalizeImagesScript translatedSprite_ko="korean"/>
          <ChangeLanguageScript language="koreana"/><Button onClick="ChangeLanguageScript.ChangeLanguage"/></object>)");
    Start();
    MoveTo(1);
    Tap("Sign");
    // The tap makes the choice, but a text already shown stays as it is until ReloadTexts runs.
    EXPECT_EQ(View("Label").text, "Hello");
    LanguageController::Instance->ReloadTexts();
    EXPECT_EQ(View("Label").text, "안녕");
    EXPECT_EQ(View("Sign").sprite, "korean");

    options.language = "Japanese";
    Restart();
    MoveTo(1);
    EXPECT_EQ(View("Label").text, "안녕");
    // No file exists for this language, so text and picture return to their defaults.
    LanguageController::Instance->CheckLanguage("Norwegian");
    LanguageController::Instance->ReloadTexts();
    EXPECT_EQ(View("Label").text, "Hello");
    EXPECT_EQ(View("Sign").sprite, "plain");
}

using ScreenTest = CoreTest;

TEST_F(ScreenTest, TheDiagonalDecidesTheDeviceClass) {
    // The diagonal in pixels divided by dpi gives inches: 2203 / 420 is about 5.2, 550 / 100 is
    // 5.5, 2560 / 264 is about 9.7 and 1000 / 100 is 10. The zoom limit changes between the first
    // two, the text size also between the last two.
    const struct {
        Vec2 screen;
        float dpi;
        float maxZoom;
        int textSize;
    } cases[] = {
        {{1080, 1920}, 420, 3, 30}, {{440, 330}, 100, 2, 20}, {{2048, 1536}, 264, 2, 20}, {{800, 600}, 100, 2, 15}};
    for (const auto& device : cases) {
        options.screen = device.screen;
        options.dpi = device.dpi;
        Restart();
        EXPECT_EQ(GUIParameters::maxZoom, device.maxZoom) << device.screen.x;
        EXPECT_EQ(GUIParameters::Instance->TextParams.TaskPanelTextSize, device.textSize) << device.screen.x;
    }
}

TEST_F(ScreenTest, ALevelPictureCoversTheScreenAfterEveryResize) {
    SetScene("A", "", R"(<object name="Art" size="1024 768"><LevelController/></object>)");
    options.screen = {1920, 1080};
    Start();
    MoveTo(2);
    // The larger of the two ratios is used: 1920 / 1024 is 1.875, and 768 times that is 1440,
    // taller than the screen.
    EXPECT_EQ(View("Art").box.Size(), Vec2(1920, 1440));
    Resize({600, 1920});
    EXPECT_NEAR(View("Art").box.Size().y, 1920, 0.01);
    // The zoom is measured from the original height, as 1920 / 768, and does not build on the
    // earlier 1.875.
    EXPECT_FLOAT_EQ(FindComponent<LevelController>("Art")->cummulativeZoom, 2.5f);

    MoveTo(3);
    Resize({1000, 1000});
    EXPECT_FALSE(HelpFunctions::IsPlayArea({500, 150}));
    EXPECT_TRUE(HelpFunctions::IsPlayArea({500, 151}));
    EXPECT_FALSE(HelpFunctions::IsPlayArea({980, 500}));
}

class AudioTest : public CoreTest {
protected:
    /// -1 when it does not play.
    float VolumeOf(std::string_view clip) const {
        for (const PlayingSound& sound : PlayingSounds()) {
            if (sound.name == clip) return sound.volume;
        }
        return -1;
    }
};

TEST_F(AudioTest, MusicFadesInAndSlotsFollowTheSoundVolume) {
    options.prefs = {{"SoundVolume", 0.8f}};
    Start();
    EXPECT_EQ(VolumeOf("menu"), 0);
    Wait(2);
    EXPECT_NEAR(VolumeOf("menu"), 0.5f, 0.001f);

    Audio().PlaySpecificSound("any/folder/waves.wav", 2'000'000'000, 0.5f, true);
    // A clip that cannot be found leaves the sound already in the slot playing.
    Audio().PlaySpecificSound("no such sound", 2'000'000'000, 1, false);
    EXPECT_FLOAT_EQ(VolumeOf("waves"), 0.4f);
    Audio().UpdateVolumes();
    EXPECT_FLOAT_EQ(VolumeOf("waves"), 0.8f);
    Audio().StopSpecificSound(-1);
    Audio().StopSpecificSound(2'000'000'000);
    EXPECT_EQ(VolumeOf("waves"), -1);
}

TEST_F(AudioTest, TheSoundSliderSavesAndPlaysOneSampleWhenItRests) {
    SetScene("MainMenu", "", R"(<object name="Options"><VolumeController soundSlider="Sound" musicSlider="Music"/>
        <object name="Music"><Slider/></object>
        <object name="Sound"><Image/><Slider knob="Knob" onValueChanged="VolumeController.OnSoundVolumeChange"/>
          <object name="Knob"/></object></object>)");
    Start();
    MoveTo(1);
    Drain();
    Drag({640, 300}, {320, 300}, 40);
    EXPECT_THAT(Drain().sounds, IsEmpty());
    Wait(1);
    EXPECT_THAT(Drain().sounds, ElementsAre("found"));
    EXPECT_FLOAT_EQ(Prefs().GetFloat("SoundVolume"), 0.25f);

    // The sound button changes the volume while the panel is closed.
    const Ref<SceneObject> panel = FindObject("Options");
    panel->SetActive(false);
    App().SoundVolume(0);
    panel->SetActive(true);
    EXPECT_EQ(FindComponent<Slider>("Sound")->Value(), 0);
}

TEST_F(AudioTest, TheStartMusicIsTheSavedOneIfItLoads) {
    // The second saved clip does not exist, so the default clip of the map, menu, has to play.
    for (const auto& [saved, playing] : {std::pair{"Sounds/shore", "shore"}, std::pair{"Sounds/gone", "menu"}}) {
        Quit();
        options.prefs = {{"BackgroundSourceClip", saved}};
        Start();
        Wait(2);
        EXPECT_GT(VolumeOf(playing), 0.4f) << saved;
    }
}

TEST(ClockText, NeverShowsSixtySeconds) {
    EXPECT_EQ(ClockText(4, 8.6f), "04:09");
    // 59.7 would round up to 60, so the seconds are held at 59, whereas 8.6 above does become 9.
    EXPECT_EQ(ClockText(0, 59.7f), "00:59");
}

using DialogTest = CoreTest;

TEST_F(DialogTest, TheBackKeyClosesOneDialogAtATime) {
    options.settings = {"useInAppReview=false"};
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
    for (const char* dialog : {"Dialog", "RateDialog", "InfoPanel"}) {
        EXPECT_TRUE(IsShown(dialog)) << dialog;
        TapKey(Key::Cancel);
        Wait(0.6f);
        EXPECT_FALSE(IsShown(dialog)) << dialog;
    }

    // Without the setting the in-app review is tried; it fails here, and the game logs an error
    // instead of showing RateDialog.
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
