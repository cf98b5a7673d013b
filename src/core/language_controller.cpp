/*
 * Picks the language code, switches the texts to it and answers them by key. CheckLanguage takes
 * the saved name or the system's, stores its code in lang and hands that code to the table and the
 * text engine, so the three agree. The first controller created becomes Instance and applies the
 * language at once. Localized goes through Instance, so one must exist before any text is asked
 * for.
 */
#include "core/language_controller.h"

#include <fmt/core.h>

#include "core/app_controller.h"
#include "core/help_functions.h"
#include "core/progress.h"
#include "core/vrek_utils.h"
#include "platform/base/strings.h"
#include "platform/graphics/text_engine.h"
#include "platform/resources/resources.h"
#include "platform/services/services.h"
#include "platform/world/schema.h"

namespace gp {
namespace {

// The names are in lower case because CodeOf lowers its input before comparing. Several names may
// share a code, as "brazilian" and "portuguese" do.
constexpr std::pair<std::string_view, const char*> kCodes[] = {
    {"english", "en"},
    {"russian", "ru"},
    {"ukrainian", "uk"},
    {"german", "de"},
    {"spanish", "es"},
    {"italian", "it"},
    {"french", "fr"},
    {"portuguese", "pt"},
    {"brazilian", "pt"},
    {"czech", "cs"},
    {"dutch", "nl"},
    {"danish", "da"},
    {"romanian", "ro"},
    {"hungarian", "hu"},
    {"polish", "pl"},
    {"japanese", "ja"},
    {"korean", "ko"},
    {"koreana", "ko"},
    {"chinese", "zh-CHS"},
    {"schinese", "zh-CHS"},
    {"chinesesimplified", "zh-CHS"},
    {"tchinese", "zh-CHT"},
    {"chinesetraditional", "zh-CHT"},
    {"arabic", "ar"},
    {"indonesian", "id"},
    {"malay", "ms"},
    {"thai", "th"},
    {"turkish", "tr"},
    {"vietnamese", "vi"},
};

/// These scripts put no spaces between words; one after the punctuation gives a line somewhere to break.
std::string SpacePunctuation(std::string_view text) {
    // The wide comma is swapped for a plain one with a space; the other two signs stay and gain a
    // space.
    return ReplaceAll(ReplaceAll(ReplaceAll(text, "，", ", "), "。", "。 "), "、", "、 ");
}

}  // namespace

REGISTER_COMPONENT(LanguageController);

// Expects a name, not a code: "German" gives "de", but "de" itself is not in the table and gives
// "en".
std::string_view LanguageController::CodeOf(std::string_view language) {
    const std::string lower = ToLower(language);
    for (const auto& [name, code] : kCodes) {
        if (name == lower) return code;
    }
    return "en";
}

void LanguageController::OnCreate() {
    // A later controller destroys itself and leaves the first one, with its loaded table, in
    // place.
    if (Instance) return Object().Destroy();
    Instance = this;
    CheckLanguage("");
}

void LanguageController::CheckLanguage(std::string_view language) {
    // The name is saved, not the code, because CodeOf is applied when it is read back below.
    if (!language.empty()) Prefs().SetString(keys::kChoosenLanguage, std::string{language});
    const std::string systemLanguage = GetServices().device->SystemLanguage();
    lang = CodeOf(Prefs().GetString(keys::kChoosenLanguage, systemLanguage));
    VrekUtils::VrekDebugOut(
        fmt::format("KESTRUNE LanguageController : systemLanguage - {} | lang - {}", systemLanguage, lang));
    table.SwitchLanguage(GetResources(), lang);
    GetTextEngine().SetLanguage(lang);
}

std::string LanguageController::GetString(std::string_view key) {
    if (lang.empty()) CheckLanguage("");
    std::string variant{key};
    // The suffixes build on each other, platform first. If they were "_p" and "_s", "hint" would
    // become "hint_p" if that key exists, and then "hint_p_s" if that one does; without "hint_p",
    // "hint_s" is tried.
    for (const std::string& suffix : {HelpFunctions::GetPlatformPrefix(), HelpFunctions::GetSensorPrefix()}) {
        if (table.HasKey(variant + suffix)) variant += suffix;
    }

    // Instance is tested first, so texts can be asked for before the AppController exists.
    const bool marksTexts = AppController::Instance && App().isTestDialogMode;
    if (marksTexts && !table.HasKey(variant)) {
        VrekUtils::VrekDebugWarning(fmt::format("Exeption: key {} doesn't exists", variant));
        return "wrong key";
    }
    std::string text{table.Text(variant)};
    if (lang == "ja" || lang == "zh-CHT" || lang == "zh-CHS") text = SpacePunctuation(text);
    // Outside the test mode, a missing key ends here and shows itself, including any suffix found
    // above.
    if (text.empty()) text = variant;
    return marksTexts ? text + "@" : text;
}

}  // namespace gp
