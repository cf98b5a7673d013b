/*
 * Passes the language set in the component's scene data to the language controller, whose instance
 * must exist by the time the handler runs.
 */
#include "core/change_language_script.h"

#include "core/language_controller.h"
#include "platform/world/schema.h"

namespace gp {

REGISTER_COMPONENT(ChangeLanguageScript);

void ChangeLanguageScript::Describe(Schema<ChangeLanguageScript>& schema) {
    schema.Field("language", &ChangeLanguageScript::language)
        .Handler("ChangeLanguage", &ChangeLanguageScript::ChangeLanguage);
}

void ChangeLanguageScript::ChangeLanguage() {
    LanguageController::Instance->CheckLanguage(language);
}

}  // namespace gp
