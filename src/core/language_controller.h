#pragma once

#include <string>
#include <string_view>

#include "platform/resources/localized_table.h"
#include "platform/world/event.h"

namespace gp {

/// Chooses the language, and answers texts by key.
class LanguageController : public Component {
public:
    static inline Ref<LanguageController> Instance;

    /// "de" for "German"; "en" for a name that it does not know.
    static std::string_view CodeOf(std::string_view language);

    /// Saves and applies a language by its name, such as "german". With "": the saved choice, else the system's.
    /// What is on screen stays as it is until ReloadTexts().
    void CheckLanguage(std::string_view language);
    /// Makes every localized text and picture that has started show the current language.
    void ReloadTexts() { reloadRequested.Raise(); }
    /// The key itself when it has no text.
    std::string GetString(std::string_view key);
    const std::string& GetLanguage() const { return lang; }

    /// A code such as "en" or "zh-CHS".
    std::string lang;
    /// For a component that sets a text itself and has to follow ReloadTexts().
    Event<> reloadRequested;

private:
    void OnCreate() override;

    LocalizedTable table;
};

/// The text of a key in the current language.
inline std::string Localized(std::string_view key) {
    return LanguageController::Instance->GetString(key);
}

}  // namespace gp
