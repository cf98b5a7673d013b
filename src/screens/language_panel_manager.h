#pragma once

#include "platform/world/component.h"

namespace gp {

class Text;

/// Steps through the supported languages and applies the one shown.
class LanguagePanelManager : public Component {
public:
    enum class Language {
        russian,
        english,
        ukrainian,
        german,
        spanish,
        italian,
        french,
        tchinese,
        schinese,
        korean,
        japanese,
        portuguese,
        czech,
        dutch,
        arabic,
        polish,
        turkish,
        vietnamese,
        indonesian,
        hungarian,
        romanian,
        thai,
        malay,
        danish
    };

    static void Describe(Schema<LanguagePanelManager>& schema);

    void NextLanguageButton();
    void PreviousLanguageButton();

private:
    void OnStart() override;
    void Step(int direction);
    void Apply();

    /// Shows the language's own name for itself.
    Ref<Text> languageName;
    int currentLanguageIndex = 1;
    Language currentLanguage = Language::english;
};

}  // namespace gp
