#pragma once

#include <map>
#include <string_view>

#include "platform/graphics/sprite.h"
#include "platform/world/component.h"

namespace gp {

/// Swaps its object's picture for the one drawn for the current language, where there is one.
class LocalizeImagesScript : public Component {
public:
    static void Describe(Schema<LocalizeImagesScript>& schema);

    void Reload();

private:
    void OnStart() override;

    /// By language code.
    std::map<std::string_view, Sprite> translatedSprites;
    Sprite defaultSprite;
};

}  // namespace gp
