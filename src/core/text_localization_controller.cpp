#include "core/text_localization_controller.h"

#include "core/language_controller.h"
#include "platform/ui/text.h"
#include "platform/world/schema.h"

namespace gp {

REGISTER_COMPONENT(TextLocalizationController);

void TextLocalizationController::Describe(Schema<TextLocalizationController>& schema) {
    schema.Field("key", &TextLocalizationController::key);
}

void TextLocalizationController::OnStart() {
    Reload();
    LanguageController::Instance->reloadRequested.Subscribe(*this, [this] { Reload(); });
}

void TextLocalizationController::Reload() {
    // Without a key the text is left to whoever sets it.
    if (!key.empty()) Get<Text>()->text = Localized(key);
}

}  // namespace gp
