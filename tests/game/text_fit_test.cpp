#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <optional>
#include <set>
#include <string_view>
#include <tuple>
#include <vector>

#include "core/app_controller.h"
#include "core/help_functions.h"
#include "core/language_controller.h"
#include "platform/base/strings.h"
#include "platform/ui/image.h"
#include "platform/ui/shared_text_size.h"
#include "platform/ui/text.h"
#include "platform/world/world.h"
#include "rules/game_logic_find.h"
#include "scene/pick_item.h"
#include "scene/task_object_script.h"
#include "scene/text_panel_worker.h"
#include "support/files.h"
#include "support/find_player.h"
#include "support/game_player.h"
#include "support/game_test.h"
#include "support/key_player.h"
#include "support/screens.h"
#include "support/texts.h"

namespace gp {
namespace {

using testing::IsEmpty;

/// As much as a text may exceed its room.
constexpr float kSlack = 0.5f;

struct Surveyed {
    Screen screen;
    /// The smallest readable font size, in pixels.
    float readable;
};

void PrintTo(const Surveyed& surveyed, std::ostream* out) {
    PrintTo(surveyed.screen, out);
}

/// All that decides whether a text fits: its words, font, range of sizes, wrapping, alignment and rectangle.
using TextBox = std::tuple<std::string, std::string, int, int, bool, TextAnchor, float, float>;

/// How far the ornaments of a sliced picture of Images/Ui or Images/Hud reach in from its left, bottom, right and top
/// edges, in its texels: the words on it keep inside the rest.
struct Decoration {
    const char* picture;
    Vec4 ornaments;
};

constexpr Decoration kDecorations[] = {
    // The brass pins at both ends of a plank, with room for them to be seen; above and below, the rail round it, which
    // is deeper at the bottom.
    {"button", {54, 16, 54, 12}},
    {"button_green", {54, 16, 54, 12}},
    {"score_plate", {54, 16, 54, 12}},
    // The ribbon's folded tails; above and below, the edges of its band.
    {"ribbon", {100, 30, 100, 8}},
    // The ruled frame of a parchment plate: its corner diamonds at the ends, its lines above and below.
    {"caption", {32, 23, 32, 23}},
    // A board's brass rail and the line inside it.
    {"panel", {54, 54, 54, 54}},
    {"panel_wood", {54, 54, 54, 54}},
    // The brass rim round a recess, with room at its ends.
    {"inset", {12, 9, 12, 9}},
};

/// Buttons and captions that stand side by side as one set, by the ends of their texts' paths, where "*" stands for
/// any one name: each language sets all the words of a set at one size.
const std::vector<std::vector<std::string_view>> kSets = {
    {"StoryDialog/Links/*/Text"},
    {"StoryDialog/MapScrollPanel/SelectLevelScrollView/Cards/*/Name"},
    {"MobileUIPanel/*/Plate/Caption", "MobileUIPanel/Gallery/GalleryButton/Plate/Caption"},
    {"EndScreen/Results/Menu/Text", "EndScreen/Results/Replay/Text", "EndScreen/Results/Next/Text"},
    {"StandInLinePanel/ViewportPanel/ContentPanel/*/Captions/*"},
    {"OptionsBox/Panel/YesButton/Text", "OptionsBox/Panel/NoButton/Text"},
    {"OptionsPanel/EraseButton/Text", "OptionsPanel/BackButton/Text"},
    {"RateDialog/Panel/ButtonRateLater/Text", "RateDialog/Panel/ButtonRate/Text"},
    {"LastDialog/Panel/NoButton/Text", "LastDialog/Panel/DownloadButton/Text"},
    {"MainStandPanel/Panel/Legend/*/Text"},
    {"MainStandPanel/Panel/Cabinet/Shelves/*/LevelImage/Plate/Name"},
    {"NewCrossPromoPanel/GamesScrollView/Games/*/Plate/Name"},
    {"LaunchPromoPanel/ScrollPanel/GamesScrollView/Games/*/Plate/Name"},
};

bool EndsLike(std::string_view path, std::string_view pattern) {
    const std::vector<std::string> names = Split(std::string{path}, '/');
    const std::vector<std::string> wanted = Split(std::string{pattern}, '/');
    return names.size() >= wanted.size() &&
           std::equal(wanted.rbegin(), wanted.rend(), names.rbegin(),
                      [](const std::string& want, const std::string& name) { return want == "*" || want == name; });
}

/// The position in kSets of the set that a text belongs to, if any.
std::optional<std::size_t> SetOf(std::string_view path) {
    for (std::size_t set = 0; set < kSets.size(); ++set) {
        if (std::ranges::any_of(kSets[set], [&](std::string_view pattern) { return EndsLike(path, pattern); })) {
            return set;
        }
    }
    return std::nullopt;
}

struct Sighting {
    std::string path;
    float pixelsPerUnit = 0;
    /// How far each side of the rectangle reaches into ornaments (left, bottom, right, top), in its own units.
    Vec4 intrusion{-1e9f};
    /// Where the game's set that shares the text's size lies, if it is in one.
    std::string sizeSet;
};

/// How far the text's rectangle reaches into the ornaments of the nearest picture under it.
Vec4 Intrusion(const Text& text) {
    for (Ref<SceneObject> under = text.Object().Parent(); under; under = under->Parent()) {
        const Ref<Image> image = under->Get<Image>();
        if (!image || !image->sprite) continue;
        const auto decoration = std::ranges::find_if(
            kDecorations, [&](const Decoration& known) { return image->sprite.Name() == known.picture; });
        if (decoration == std::end(kDecorations)) break;
        const float texel = glm::length(under->Rect().ToWorld().yAxis) * image->borderScale;
        const Box clear{under->Rect().WorldBox().min + Vec2{decoration->ornaments.x, decoration->ornaments.y} * texel,
                        under->Rect().WorldBox().max - Vec2{decoration->ornaments.z, decoration->ornaments.w} * texel};
        const Box own = text.Rect().WorldBox();
        return Vec4{clear.min - own.min, own.max - clear.max} / glm::length(text.Rect().ToWorld().yAxis);
    }
    return Vec4{-1e9f};
}

/// How far the words reach into the ornaments on each side. The spacing above and below the lines may lie over them
/// there, so only the ink must keep clear; at the ends the whole laid-out line must.
Vec4 Overreach(Text& text, Vec4 intrusion) {
    const Box room = text.Rect().LocalBox();
    const auto over = [&](const Box& words) { return intrusion - Vec4{words.min - room.min, room.max - words.max}; };
    const Vec4 laidOut = over(text.ShownBox());
    // Drawing the ink takes long, and is needed only where the laid-out lines come near the ornaments above or below.
    if (laidOut.y <= kSlack && laidOut.w <= kSlack) return laidOut;
    const Vec4 ink = over(text.InkBox());
    return {laidOut.x, ink.y, laidOut.z, ink.w};
}

using Sightings = std::map<TextBox, Sighting>;

std::string WithoutColours(std::string text) {
    for (auto at = text.find("<color="); at != std::string::npos; at = text.find("<color=")) {
        text.erase(at, text.find('>', at) - at + 1);
    }
    return ReplaceAll(ReplaceAll(text, "</color>", ""), "##", "");
}

/// Notes every box that the game shows words in, while it is played in English.
class Surveyor : public Component {
public:
    Sightings* boxes = nullptr;
    /// What was on screen at the last look.
    std::set<TextBox> shown;

private:
    void LateUpdate() override {
        if (GetClock().frame % 4 != 0) return;
        std::set<TextBox> present;
        for (const Ref<SceneObject>& root : GetWorld().Roots()) {
            for (const Ref<Text>& text : root->GetAllInChildren<Text>()) Note(*text, present);
        }
        shown = std::move(present);
    }

    void Note(const Text& text, std::set<TextBox>& present) {
        const bool hasWords = text.text.find_first_not_of("0123456789+-/:.x%• ") != std::string::npos;
        // A task entry takes its size from its words.
        if (!text.IsRunning() || !hasWords || text.Object().GetInParents<TaskObjectScript>()) return;
        const TextBox box{WithoutColours(text.text),
                          text.font,
                          text.bestFit ? text.minSize : text.fontSize,
                          text.bestFit ? text.maxSize : text.fontSize,
                          text.wrap,
                          text.alignment,
                          text.Rect().Width(),
                          text.Rect().Height()};
        present.insert(box);
        // Seen only once, it may not have been laid out yet.
        if (!shown.contains(box)) return;
        Sighting& sighting = (*boxes)[box];
        if (sighting.path.empty()) sighting.path = text.Object().Path();
        if (const Ref<SharedTextSize> set = SharedTextSize::Of(text)) sighting.sizeSet = set->Object().Path();
        sighting.pixelsPerUnit = std::max(sighting.pixelsPerUnit, glm::length(text.Rect().ToWorld().yAxis));
        sighting.intrusion = glm::max(sighting.intrusion, Intrusion(text));
    }
};

class TextFit : public GameTest, public testing::WithParamInterface<Surveyed> {
protected:
    TextFit() {
        GetParam().screen.ApplyTo(options);
        for (const auto& [key, text] : ShippedTexts("en")) keysByText.emplace(WithoutColours(text), key);
    }

    void StartSurveyed() {
        Quit();
        Start();
        const Ref<SceneObject> holder = GetWorld().Create("Surveyor");
        holder->KeepAcrossScenes();
        surveyor = holder->Add<Surveyor>();
        surveyor->boxes = &boxes;
    }

    /// Slowly enough for every dialog and bubble to reach its full size.
    void PlayToEnd() {
        GamePlayer player(*this);
        for (int step = 0; !GamePlayer::HasFinished(); ++step) {
            ASSERT_LT(step, 5000) << "stuck in " << SceneName();
            const std::set<TextBox> before = surveyor->shown;
            Wait(0.4f);
            if (surveyor->shown == before) player.Step();
        }
    }

    void TapAndWait(std::string_view path) {
        Tap(path);
        Wait(0.8f);
    }

    /// From the map, opens what a straight playthrough passes by.
    void LookIntoEveryCorner() {
        Wait(1);
        for (const char* button :
             {"MobileUIPanel/MenuButton", "CloseMenuButton", "StandButton", "MainStandPanel/Panel/CloseButton",
              "OptionsButton", "EraseButton", "OptionsBox/Panel/NoButton", "OptionsPanel/BackButton",
              "MobileUIPanel/Gallery", "NewCrossPromoPanel/CloseButton"}) {
            TapAndWait(button);
        }
        const std::pair<const char*, const char*> alerts[] = {
            {"level_locked", "step_by_step_msg"},
            {"Error", "No Internet connection!"},
            {"Error", "Failed to load level. Please close and reopen the application."},
            {"alert_error", "odr_downloading"},
            {"alert_error", "odr_downloading_error"},
        };
        for (const auto& [title, message] : alerts) {
            App().DisplayDialog(title, message);
            Wait(0.8f);
            TapAndWait("Dialog/Panel/OkButton");
        }

        // The playthrough gives the cottage its keys in one order; these two show the rest of its task lines.
        for (const auto& places : {std::array{"hearth_logs", "chest_lock", "clock_face"},
                                   std::array{"chest_lock", "clock_face", "hearth_logs"}}) {
            FindPlayer finder(*this);
            finder.Enter("Cottage");
            finder.FindAll();
            KeyPlayer keys(*this);
            for (const char* place : places) {
                keys.Give(KeyPlayer::Place(place));
                Wait(0.8f);
            }
            keys.Finish();
        }

        // The dawdler's hint, and the penalty for wild taps.
        Goto("CliffPath");
        ASSERT_TRUE(WaitForScene("CliffPath"));
        Wait(60);
        FindPlayer(*this).Enter("Harbour");
        GameLogicFind::Present()->black->SetActive(true);
        Wait(0.5f);

        for (int start = 0; start < 3 && !IsShown("LaunchPromoPanel"); ++start) {
            StartSurveyed();
            Wait(1);
        }
    }

    /// Puts each language's text into each box that its English text was seen in: it must fit, be readable, keep
    /// clear of the ornaments under it, and take the size of the labels beside it and of the rest of its set.
    void ExpectTranslationsToFit() {
        struct Probe {
            const Sighting* sighting;
            std::string key;
            Ref<Text> text;
            /// The labels beside each other: the same rectangle and font under one parent.
            std::pair<std::string, TextBox> column;
        };
        // The probes of a set share their size as the set's texts in the game do.
        std::vector<Ref<SceneObject>> sets;
        for (std::size_t set = 0; set < kSets.size(); ++set) {
            sets.push_back(GetWorld().Create("Set" + std::to_string(set)));
            sets.back()->Add<SharedTextSize>();
        }
        std::vector<Probe> probes;
        for (const auto& [box, sighting] : boxes) {
            const std::optional<std::size_t> set = SetOf(sighting.path);
            TextBox column = box;
            std::get<0>(column).clear();
            const auto [first, last] = keysByText.equal_range(std::get<0>(box));
            for (auto match = first; match != last; ++match) {
                const Ref<Text> probe = GetWorld().Create("Probe", set ? sets[*set] : nullptr)->Add<Text>();
                Vec2 size;
                std::tie(std::ignore, probe->font, probe->minSize, probe->maxSize, probe->wrap, probe->alignment,
                         size.x, size.y) = box;
                probe->Rect().Anchors(Vec2{0}, Vec2{0});
                probe->Rect().Size(size);
                probe->bestFit = true;
                probes.push_back(
                    {&sighting, match->second, probe, {sighting.path.substr(0, sighting.path.rfind('/')), column}});
            }
        }

        for (const auto& [language, code] : kShippedLanguages) {
            LanguageController::Instance->CheckLanguage(language);
            for (const Probe& probe : probes) probe.text->text = HelpFunctions::GetText(probe.key, "#ff0000");
            // By column and path, the sizes of the labels.
            std::map<std::pair<std::string, TextBox>, std::map<std::string, std::set<int>>> columns;
            std::vector<std::set<int>> setSizes(kSets.size());
            for (const Probe& probe : probes) {
                Text& text = *probe.text;
                const Sighting& sighting = *probe.sighting;
                const float pixels = static_cast<float>(text.ShownFontSize()) * sighting.pixelsPerUnit;
                const std::string where = std::string{language} + ": " + probe.key + " in " + sighting.path;
                EXPECT_TRUE(text.Fits() && pixels >= GetParam().readable) << where << " at " << pixels << " px";
                const Vec4 over = Overreach(text, sighting.intrusion);
                EXPECT_TRUE(glm::all(glm::lessThanEqual(over, Vec4{kSlack})))
                    << where << " runs into the ornaments by " << over.x << ", " << over.y << ", " << over.z << ", "
                    << over.w;
                columns[probe.column][sighting.path].insert(text.ShownFontSize());
                if (const std::optional<std::size_t> set = SetOf(sighting.path)) {
                    setSizes[*set].insert(text.ShownFontSize());
                }
            }
            for (const auto& [column, sizes] : columns) {
                std::set<int> all;
                for (const auto& [path, those] : sizes) all.insert(those.begin(), those.end());
                EXPECT_TRUE(sizes.size() == 1 || all.size() == 1)
                    << language << ": the labels in " << column.first << " are set at " << all.size() << " sizes";
            }
            for (std::size_t set = 0; set < kSets.size(); ++set) {
                EXPECT_LE(setSizes[set].size(), 1u) << language << ": the set of " << kSets[set].front()
                                                    << " is set at " << setSizes[set].size() << " sizes";
            }
        }
    }

    /// Each set was seen, with more than one text, and the game shares one size among all of them.
    void ExpectSetsToShareASize() {
        for (std::size_t set = 0; set < kSets.size(); ++set) {
            std::set<std::string> paths;
            std::set<std::string> sizeSets;
            for (const auto& [box, sighting] : boxes) {
                if (SetOf(sighting.path) != set) continue;
                paths.insert(sighting.path);
                sizeSets.insert(sighting.sizeSet);
            }
            EXPECT_GT(paths.size(), 1u) << kSets[set].front() << " was not seen as a set";
            EXPECT_TRUE(sizeSets.size() == 1 && !sizeSets.begin()->empty())
                << "the texts of " << kSets[set].front() << " do not share their size in the game";
        }
    }

    /// No raw key was on screen, and no text but those of the task entries has escaped the survey.
    void ExpectSurveyToMatchTable() {
        std::set<std::string> seen;
        for (const auto& [box, sighting] : boxes) {
            const std::string& words = std::get<0>(box);
            seen.insert(words);
            const bool isComposed = words == "English" || words.ends_with(" differences");
            EXPECT_TRUE(isComposed || keysByText.contains(words)) << words << " in " << sighting.path;
        }
        std::string scenes;
        for (const auto& [location, level] : App().LevelsData) {
            scenes += ReadFile(ShippedContent() + "/Scenes/" + location + ".xml");
        }
        for (const auto& [words, key] : keysByText) {
            const bool isEntry = Contains(scenes, '"' + key + '"') || Contains(key, "pairs of") || key == "differences";
            EXPECT_TRUE(isEntry || seen.contains(words)) << key << " was never shown";
        }
    }

    Sightings boxes;
    Ref<Surveyor> surveyor;
    std::multimap<std::string, std::string> keysByText;
};

TEST_P(TextFit, EveryTextOfTheGameFitsAndCanBeReadInEveryLanguage) {
    // Shows the game's own rate dialog and the buttons of the outside links.
    options.settings = {"useInAppReview=false", R"(socialPageUrl="https://example.org")",
                        R"(moreGamesUrlGooglePlay="https://example.org")"};
    StartSurveyed();
    ASSERT_NO_FATAL_FAILURE(PlayToEnd());
    LookIntoEveryCorner();
    ExpectSurveyToMatchTable();
    ExpectSetsToShareASize();
    ExpectTranslationsToFit();
}

// A pairs level never refills its panel, so any three of the attic's entries must share a line: a pass has six.
TEST_P(TextFit, TheLongestNamesFitTheTaskPanelInEveryLanguage) {
    FindPlayer player(*this);
    player.SkipTutorials();
    Start();
    for (const auto& [location, onALine] :
         {std::pair{"Attic", 3}, {"Harbour", 2}, {"Cottage", 1}, {"Shore", 2}, {"Lantern", 1}}) {
        player.Enter(location);
        std::map<std::string, int> counts;
        for (const auto& item : FindWithTag("Items")->GetAllInChildren<PickItem>(Among::All)) {
            if (item->type == GameSettings::ItemType::active) ++counts[item->itemName];
        }
        TextPanelWorker& panel = GameLogicFind::Present()->Panel();
        const auto clear = [&] {
            for (const auto& [key, count] : counts) panel.RemoveComponent(panel.GetElementWithName(key, false));
        };
        const auto add = [&](const std::string& key) {
            panel.TryAddWord(key, Localized(key), counts[key]);
            return panel.GetElementWithName(key, false);
        };
        clear();
        for (const auto& [language, code] : kShippedLanguages) {
            LanguageController::Instance->CheckLanguage(language);
            std::multimap<float, std::string, std::greater<>> byWidth;
            for (const auto& [key, count] : counts) {
                const Ref<SceneObject> entry = add(key);
                byWidth.emplace(entry->Rect().Width(), key);
                panel.RemoveComponent(entry);
            }
            Objects entries;
            for (auto widest = byWidth.begin(); std::ssize(entries) < onALine; ++widest) {
                entries.push_back(add(widest->second));
            }
            panel.ArrangeWords();
            const Box room = panel.Object().Parent()->Rect().WorldBox();
            for (const Ref<SceneObject>& entry : entries) {
                SCOPED_TRACE(testing::Message() << language << ": " << entry->Name() << " in " << location);
                const Box box = entry->Rect().WorldBox();
                const Ref<Text> label = entry->GetInChildren<Text>();
                EXPECT_TRUE(room.Contains(box.min) && room.Contains(box.max));
                EXPECT_EQ(box.min.y, entries.front()->Rect().WorldBox().min.y);
                EXPECT_GE(label->ShownFontSize() * glm::length(label->Rect().ToWorld().yAxis), GetParam().readable);
            }
            clear();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(On, TextFit,
                         testing::Values(Surveyed{kDesktop, 16}, Surveyed{kPhone, 26}, Surveyed{kTablet, 24}),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace gp
