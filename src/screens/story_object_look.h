#pragma once

#include <optional>
#include <string>

#include "platform/graphics/sprite.h"
#include "platform/resources/xml.h"
#include "platform/ui/text.h"

namespace gp {

/// What an `object` element of a story script says about the look of its picture and its caption.
class StoryObjectLook {
public:
    /// Throws StoryError.
    explicit StoryObjectLook(const XmlElement& element);

    void ShowPicture(SceneObject& object, Sprite sprite) const;
    void ShowCaption(SceneObject& object, const std::string& key) const;

private:
    /// -1 keeps the template's.
    float alpha;
    TextAnchor alignment;
    std::string fontName;
    int fontSize;
    std::optional<Color> textColor;
    std::string highlightColor;
};

}  // namespace gp
