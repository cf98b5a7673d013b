#pragma once

#include <map>
#include <string>

namespace gp {

struct ShippedLanguage {
    /// As LanguageController::CheckLanguage() takes it.
    const char* name;
    const char* code;
};

/// In the order of the selector.
inline constexpr ShippedLanguage kShippedLanguages[] = {
    {"russian", "ru"},   {"english", "en"},    {"ukrainian", "uk"},    {"german", "de"},       {"spanish", "es"},
    {"italian", "it"},   {"french", "fr"},     {"tchinese", "zh-CHT"}, {"schinese", "zh-CHS"}, {"korean", "ko"},
    {"japanese", "ja"},  {"portuguese", "pt"}, {"czech", "cs"},        {"dutch", "nl"},        {"polish", "pl"},
    {"hungarian", "hu"}, {"romanian", "ro"},   {"danish", "da"},
};

using Texts = std::map<std::string, std::string>;

/// What a language's own file holds, by key; unlike in the game, nothing comes from English.
Texts ShippedTexts(const std::string& code);

}  // namespace gp
