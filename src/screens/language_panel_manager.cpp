/*
 * Keeps the chosen language as a position in LanguageList, the shorter list of languages on offer,
 * and stores that position in the preferences. Two orders are in play: kSpellings is indexed by
 * Language, while the stored number indexes LanguageList. OnStart and Step set both the position
 * and the language, then Apply passes the language on and updates the label.
 */
#include "screens/language_panel_manager.h"

#include <algorithm>
#include <array>

#include "core/audio_manager.h"
#include "core/game_settings.h"
#include "core/language_controller.h"
#include "core/preference_keys.h"
#include "platform/preferences/preferences.h"
#include "platform/ui/text.h"
#include "platform/world/schema.h"

namespace gp {
namespace {

using Language = LanguagePanelManager::Language;
using enum LanguagePanelManager::Language;

struct Spelling {
    /// As LanguageController takes it.
    std::string_view name;
    std::string_view ownName;
};

/// In the order of Language.
constexpr std::array<Spelling, 24> kSpellings{{
    {"russian", "Русский"},
    {"english", "English"},
    {"ukrainian", "Українська"},
    {"german", "Deutsch"},
    {"spanish", "Español"},
    {"italian", "Italiano"},
    {"french", "Français"},
    {"tchinese", "繁體中文"},
    {"schinese", "简体中文"},
    {"korean", "한국어"},
    {"japanese", "日本語"},
    {"portuguese", "Português"},
    {"czech", "Čeština"},
    {"dutch", "Nederlands"},
    {"arabic", "العربية"},
    {"polish", "Polski"},
    {"turkish", "Türkçe"},
    {"vietnamese", "Tiếng Việt"},
    {"indonesian", "Bahasa Indonesia"},
    {"hungarian", "Magyar"},
    {"romanian", "Română"},
    {"thai", "ไทย"},
    {"malay", "Bahasa Melayu"},
    {"danish", "Dansk"},
}};

/// In the order of GameSettings::SupportedLanguages.
constexpr std::array LanguageList{russian, english,  ukrainian, german,    spanish,  italian,
                                  french,  tchinese, schinese,  korean,    japanese, portuguese,
                                  czech,   dutch,    polish,    hungarian, romanian, danish};
constexpr int kCount = static_cast<int>(LanguageList.size());
// Ties the length of the list to the enum it mirrors: 18 entries, with danish as number 17. It
// catches an entry added or dropped, but not two that have changed places.
static_assert(kCount == static_cast<int>(GameSettings::SupportedLanguages::danish) + 1);
// The place of english in LanguageList.
constexpr int kDefaultPosition = 1;

Language LanguageOfCode(std::string_view code) {
    const auto match = std::ranges::find(
        kSpellings, code, [](const Spelling& spelling) { return LanguageController::CodeOf(spelling.name); });
    // The index in kSpellings doubles as the enum value: a match on "german" at index 3 becomes
    // Language::german. This holds only while the table keeps the order of Language. An unknown
    // code gives english.
    return match == kSpellings.end() ? english : static_cast<Language>(match - kSpellings.begin());
}

/// 0 for a language that the selector does not offer.
int PositionOf(Language language) {
    // The position differs from the enum value once a language is left out: polish is 15 in
    // Language but 14 here, because arabic is not offered.
    const auto match = std::ranges::find(LanguageList, language);
    return match == LanguageList.end() ? 0 : static_cast<int>(match - LanguageList.begin());
}

}  // namespace

REGISTER_COMPONENT(LanguagePanelManager);

void LanguagePanelManager::Describe(Schema<LanguagePanelManager>& schema) {
    schema.Field("languageName", &LanguagePanelManager::languageName)
        .Handler("NextLanguageButton", &LanguagePanelManager::NextLanguageButton)
        .Handler("PreviousLanguageButton", &LanguagePanelManager::PreviousLanguageButton);
}

void LanguagePanelManager::OnStart() {
    if (Prefs().HasKey(keys::kFirstTutorial)) {
        const int stored = Prefs().GetInt(keys::kCurrentLanguageIndex, kDefaultPosition);
        // The stored number is used as an index just below, so a value outside 0 to 17 is replaced
        // by the default.
        currentLanguageIndex = stored >= 0 && stored < kCount ? stored : kDefaultPosition;
        currentLanguage = LanguageList[currentLanguageIndex];
    } else {
        // Until the kFirstTutorial key exists, the language comes from LanguageController's code
        // and overwrites any stored position.
        currentLanguage = LanguageOfCode(LanguageController::Instance->lang);
        currentLanguageIndex = PositionOf(currentLanguage);
        Prefs().SetInt(keys::kCurrentLanguageIndex, currentLanguageIndex);
    }
    Apply();
}

void LanguagePanelManager::NextLanguageButton() {
    Step(1);
}

void LanguagePanelManager::PreviousLanguageButton() {
    Step(-1);
}

void LanguagePanelManager::Step(int direction) {
    Audio().PlayMenuButton();
    // Adding kCount keeps the sum from going negative, so the selector wraps both ways: back from
    // 0 gives (0 - 1 + 18) % 18 = 17, and on from 17 gives 0.
    currentLanguageIndex = (currentLanguageIndex + direction + kCount) % kCount;
    currentLanguage = LanguageList[currentLanguageIndex];
    Prefs().SetInt(keys::kCurrentLanguageIndex, currentLanguageIndex);
    Apply();
}

void LanguagePanelManager::Apply() {
    const Spelling& spelling = kSpellings[static_cast<std::size_t>(currentLanguage)];
    // The language has to be set before the texts are reloaded, or they would be loaded for the
    // previous one.
    LanguageController::Instance->CheckLanguage(spelling.name);
    LanguageController::Instance->ReloadTexts();
    if (languageName) languageName->text = spelling.ownName;
}

}  // namespace gp
