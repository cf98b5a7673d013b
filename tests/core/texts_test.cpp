/*
 * Checks how texts are chosen, marked and reloaded when the language changes, and how a clock is
 * written. The fixture gives three languages, of which only English has all the keys, so the
 * fallback shows in the others.
 */
#include "core/clock_text.h"
#include "core/core_test.h"
#include "core/language_controller.h"
#include "support/files.h"

namespace gp {
namespace {

class LanguageTest : public CoreTest {
protected:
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
    const std::pair<const char*, const char*> cases[] = {
        {"hello", "や、 あ。 "}, {"only", "English"}, {"blank", "blank"}, {"absent", "absent"}, {"tap", "c"}};
    for (const auto& [key, text] : cases) EXPECT_EQ(Localized(key), text);
    EXPECT_EQ(HelpFunctions::GetText("marked", HelpFunctions::GetVarFromGamemap("#tint#")),
              "<color=red>a</color> b <color=red>c</color> d");
    EXPECT_EQ(HelpFunctions::GetVarFromGamemap("#ffffff"), "#ffffff");

    App().isTestDialogMode = true;
    // In this mode a text borrowed from English carries an @, and a missing key no longer shows
    // itself.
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
    // The choice alone changes nothing on the screen; the texts and pictures follow at
    // ReloadTexts().
    EXPECT_EQ(View("Label").text, "Hello");
    LanguageController::Instance->ReloadTexts();
    EXPECT_EQ(View("Label").text, "안녕");
    EXPECT_EQ(View("Sign").sprite, "korean");

    options.language = "Japanese";
    Restart();
    MoveTo(1);
    EXPECT_EQ(View("Label").text, "안녕");
    // No file exists for this language, so English and the untranslated sprite return.
    LanguageController::Instance->CheckLanguage("Norwegian");
    LanguageController::Instance->ReloadTexts();
    EXPECT_EQ(View("Label").text, "Hello");
    EXPECT_EQ(View("Sign").sprite, "plain");
}

TEST(ClockText, NeverShowsSixtySeconds) {
    // Seconds are rounded, 8.6 to 9, but 59.7 stays at 59 instead of becoming 60.
    EXPECT_EQ(ClockText(4, 8.6f), "04:09");
    EXPECT_EQ(ClockText(0, 59.7f), "00:59");
}

}  // namespace
}  // namespace gp
