/*
 * These tests hold the shipped language tables against the places that rely on them: the English
 * table, the fonts, the keys found in code and content, and the scenes of the running game. The
 * first three tests work without starting the game. ShippedScenes then loads scene after scene and
 * checks the labels and item names it finds, and LanguageSelector switches languages in the open
 * options and compares what is on screen with each table.
 */
#include <gmock/gmock.h>
#include <pango/pangocairo.h>

#include <filesystem>
#include <regex>
#include <set>

#include "core/app_controller.h"
#include "core/text_localization_controller.h"
#include "platform/base/strings.h"
#include "platform/resources/xml.h"
#include "platform/world/scenes.h"
#include "platform/world/world.h"
#include "scene/pick_item.h"
#include "support/files.h"
#include "support/game_test.h"
#include "support/paths.h"
#include "support/story.h"
#include "support/texts.h"

namespace gp {
namespace {

namespace fs = std::filesystem;
using testing::IsEmpty;

/// How often each thing that the game replaces or obeys occurs in a text.
std::map<std::string, int> MarkersOf(const std::string& text) {
    // Each marker is counted separately, so one place in a text may count under several: "##a##"
    // gives 2 for "##" and 4 for "#", and "%d" counts under "%" as well. A marker that does not
    // occur gets no entry, so two texts without markers compare equal.
    std::map<std::string, int> counts;
    for (const char* marker : {"##", "#", "%@", "%d", "%", "\n"}) {
        // The search moves on by one character, not by the marker's length, so "###" counts as two
        // "##".
        for (auto at = text.find(marker); at != std::string::npos; at = text.find(marker, at + 1)) ++counts[marker];
    }
    return counts;
}

TEST(Languages, HaveEveryEnglishKeyAndNoOtherWithItsMarkers) {
    const Texts english = ShippedTexts("en");
    // With an empty English table the loops below would pass without checking a thing.
    ASSERT_THAT(english, testing::Not(IsEmpty()));
    for (const auto& [name, code] : kShippedLanguages) {
        // A copy that can be changed: every English key is erased from it in turn, and what is
        // left at the end are keys that English lacks.
        Texts texts = ShippedTexts(code);
        for (const auto& [key, original] : english) {
            // The subscript adds an empty text for a missing key, so a key that is absent fails
            // here just like one that is left blank.
            EXPECT_NE(texts[key], "") << name << ": " << key;
            EXPECT_EQ(MarkersOf(texts[key]), MarkersOf(original)) << name << ": " << key;
            // Equal counts are not enough, because English and the translation could both have the
            // same odd number of "##".
            EXPECT_EQ(MarkersOf(texts[key])["##"] % 2, 0) << name << ": " << key;
            texts.erase(key);
        }
        EXPECT_THAT(texts, IsEmpty()) << name;
    }
}

// Any other font that fills a gap here may be absent from a player's machine.
TEST(Languages, UseOnlyGlyphsOfTheFontsThatTheGameInstalls) {
    PangoContext* context = pango_font_map_create_context(pango_cairo_font_map_get_default());
    PangoLayout* layout = pango_layout_new(context);
    for (const char* face : {"Noto Serif, Noto Serif CJK JP 12", "Noto Serif, Noto Serif CJK JP Bold 12"}) {
        PangoFontDescription* wanted = pango_font_description_from_string(face);
        // The layout keeps its own copy of the description, so this one can be freed at once.
        pango_layout_set_font_description(layout, wanted);
        pango_font_description_free(wanted);
        for (const auto& [name, code] : kShippedLanguages) {
            for (const auto& [key, text] : ShippedTexts(code)) {
                pango_layout_set_text(layout, ReplaceAll(text, "\n", " ").c_str(), -1);
                // This counts characters that no font can draw. The loop over the runs finds those
                // that a font of another family has filled in.
                EXPECT_EQ(pango_layout_get_unknown_glyphs_count(layout), 0) << name << ": " << key;
                for (GSList* run = pango_layout_get_line_readonly(layout, 0)->runs; run; run = run->next) {
                    PangoFontDescription* used =
                        pango_font_describe(static_cast<PangoGlyphItem*>(run->data)->item->analysis.font);
                    // The prefix admits both wanted families, "Noto Serif" and "Noto Serif CJK
                    // JP".
                    EXPECT_THAT(pango_font_description_get_family(used), testing::StartsWith("Noto Serif"))
                        << name << ": " << key;
                    pango_font_description_free(used);
                }
            }
        }
    }
    g_object_unref(layout);
    g_object_unref(context);
}

TEST(TextKeys, InCodeRulesAndScriptsHaveAnEnglishText) {
    std::set<std::string> keys;
    // The first alternative puts its key in group 1, the second puts title and message in groups 2
    // and 3. Only string literals in these exact call forms are found, so a key that reaches a
    // call through a variable goes unnoticed.
    const std::regex call{R"re((?:\bLocalized\(|\bDisplayText\(true, |\bSetCaption\(\w+, )"([^"]+)"\))re"
                          R"re(|\bDisplayDialog\("([^"]+)",\s*"([^"]+)"\))re"};
    for (const fs::path& file : fs::recursive_directory_iterator(SourcePath("src"))) {
        if (file.extension() != ".cpp" || Contains(file.string(), "/src/platform/")) continue;
        const std::string code = ReadFile(file);
        // Each match yields all three groups, and a group that took no part yields an empty
        // string. Localized("alert_ok") thus gives "alert_ok" and two empty strings, which is one
        // reason why the empty key is erased later.
        for (std::sregex_token_iterator key{code.begin(), code.end(), call, {1, 2, 3}}, end; key != end; ++key) {
            keys.insert(*key);
        }
    }
    for (const fs::path& file : fs::recursive_directory_iterator(ShippedContent() + "/Images")) {
        if (file.extension() != ".xml" || file.stem() == "placements") continue;
        const XmlDocument xml = ParseXml(ReadFile(file));
        for (const XmlElement* object : xml.All("object")) keys.insert(object->AttributeOr("text"));
        for (const XmlElement* action : xml.All("action")) {
            const std::string type = action->AttributeOr("type");
            // For these two types the actor attribute is taken as a text key too.
            if (type == "sethint" || type == "setextrahint") keys.insert(action->AttributeOr("actor"));
            keys.insert(action->AttributeOr("message"));
        }
    }
    keys.erase("");
    // One of each kind, so that a search that has gone blind does not pass.
    ASSERT_THAT(keys, testing::IsSupersetOf({"Well done!", "alert_ok", "level_locked", "story_letter", "hint_swap"}));
    const Texts english = ShippedTexts("en");
    for (const std::string& key : keys) EXPECT_TRUE(english.contains(key)) << key;
}

class ShippedScenes : public GameTest {
protected:
    /// Of the labels and of the things to find, shown or not.
    void ExpectEnglishTexts() {
        // Gathered over all roots before the check, so that names are compared across the whole
        // scene.
        std::set<std::string> things;
        for (const Ref<SceneObject>& root : GetWorld().Roots()) {
            for (const auto& label : root->GetAllInChildren<TextLocalizationController>(Among::All)) {
                EXPECT_TRUE(label->key.empty() || english.contains(label->key)) << label->key;
            }
            // Differences and entrances are never named.
            if (SceneName() == "Garden" || SceneName() == "CliffPath") continue;
            for (const auto& item : root->GetAllInChildren<PickItem>(Among::All)) {
                if (item->type == GameSettings::ItemType::active) things.insert(item->itemName);
            }
        }
        for (const std::string& key : things) EXPECT_TRUE(english.contains(key)) << key;
        ExpectDistinctNames(things);
    }

    // Two keys may share a translation only if they share their English text. emplace keeps the
    // first entry and returns it: if "Key" and "Wrench" both became one word, the second would get
    // "Key" back and fail against "Wrench".
    void ExpectDistinctNames(const std::set<std::string>& things) {
        for (const auto& [name, code] : kShippedLanguages) {
            Texts texts = ShippedTexts(code);
            std::map<std::string, std::string> meanings;
            for (const std::string& key : things) {
                // Such a key has already failed in ExpectEnglishTexts, and at() would throw on it.
                if (!english.contains(key)) continue;
                EXPECT_EQ(meanings.emplace(texts[key], english.at(key)).first->second, english.at(key)) << name;
            }
        }
    }

    const Texts english = ShippedTexts("en");
};

TEST_F(ShippedScenes, LoadWithoutErrorsAndNameEverythingDistinctly) {
    Start();
    std::set<std::string> loaded;
    const auto examine = [&] {
        SCOPED_TRACE(SceneName());
        Wait(1);
        ExpectEnglishTexts();
        EXPECT_THAT(TakeErrors(), IsEmpty());
        loaded.insert(SceneName());
    };
    examine();
    for (const auto& [location, level] : App().LevelsData) {
        Goto(location);
        // Without this stop, examine would look at the previous scene under the wrong assumption.
        ASSERT_TRUE(WaitForScene(location));
        examine();
    }
    for (const char* scene : {"MainMenu", "LoadScreen"}) {
        GetScenes().Load(scene);
        ASSERT_TRUE(WaitForScene(scene));
        examine();
    }

    // Each scene file must have been visited above, so a new one that no level leads to fails here
    // until the test loads it.
    for (const fs::path& file : fs::directory_iterator(ShippedContent() + "/Scenes")) {
        EXPECT_TRUE(loaded.contains(file.stem())) << file;
    }
}

using LanguageSelector = GameTest;

TEST_F(LanguageSelector, ChangesEveryTextOfTheMapAndTheOptionsAtOnce) {
    Start();
    RunFrames();
    Goto("MainMenu");
    ASSERT_TRUE(WaitForScene("MainMenu"));
    RunFrames(2);
    TapThroughStory(*this);
    // The last tap steps back by one language. The loop below needs the selector to stand on the
    // first entry of kShippedLanguages and to advance in the order of that list.
    for (const char* button : {"MenuButton", "CloseMenuButton", "StandButton", "MainStandPanel/Panel/CloseButton",
                               "OptionsButton", "PreviousLanguage"}) {
        Tap(button);
        Wait(0.7f);
    }
    for (const auto& [name, code] : kShippedLanguages) {
        std::set<std::string> own;
        for (const auto& [key, text] : ShippedTexts(code)) own.insert(text);
        for (const ObjectView& view : Tree()) {
            if (!view.text || view.path.ends_with("/LanguageName")) continue;
            // Texts like "3/10" or "12:05" are the same in all languages and stand in no table. An
            // empty text passes here too, as it has no other character.
            const bool isNumber = view.text->find_first_not_of("0123456789/: ") == std::string::npos;
            EXPECT_TRUE(isNumber || own.contains(*view.text)) << name << ": " << view.path << " " << *view.text;
        }
        // No Wait follows: the next round reads the labels straight after the tap.
        Tap("NextLanguage");
    }
}

}  // namespace
}  // namespace gp
