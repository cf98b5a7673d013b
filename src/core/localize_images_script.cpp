/*
 * Keeps one optional sprite per language and puts the matching one on the object's Image, at the
 * start and again whenever LanguageController asks for a reload.
 */
#include "core/localize_images_script.h"

#include "core/language_controller.h"
#include "platform/ui/image.h"
#include "platform/world/schema.h"

namespace gp {

REGISTER_COMPONENT(LocalizeImagesScript);

void LocalizeImagesScript::Describe(Schema<LocalizeImagesScript>& schema) {
    const auto addField = [&](const std::string& suffix, std::string_view code) {
        schema.Field(("translatedSprite_" + suffix).c_str(),
                     [code](LocalizeImagesScript& script) -> Sprite& { return script.translatedSprites[code]; });
    };
    for (const char* code :
         {"cs", "en", "da", "de", "es", "fr", "hu", "it", "ja", "ko", "nl", "pl", "pt", "ro", "ru", "uk"}) {
        addField(code, code);
    }
    // Here the field suffix differs from the language code that Reload looks up.
    addField("zh_s", "zh-CHS");
    addField("zh_t", "zh-CHT");
}

void LocalizeImagesScript::OnStart() {
    // Taken before the first Reload, which may overwrite it.
    defaultSprite = Get<Image>()->sprite;
    Reload();
    LanguageController::Instance->reloadRequested.Subscribe(*this, [this] { Reload(); });
}

void LocalizeImagesScript::Reload() {
    const auto found = translatedSprites.find(LanguageController::Instance->lang);
    Get<Image>()->sprite = found != translatedSprites.end() && found->second ? found->second : defaultSprite;
}

}  // namespace gp
