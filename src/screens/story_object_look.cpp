/*
 * Reads the colours, font and transparency of a script element and applies them to a picture or a
 * caption. All attributes are parsed in the constructor, so a bad number throws before either
 * method changes the object. Values that the script omits mostly leave the template's own in
 * place.
 */
#include "screens/story_object_look.h"

#include "core/help_functions.h"
#include "platform/base/strings.h"
#include "platform/ui/image.h"
#include "platform/ui/transparency_group.h"
#include "screens/story_attributes.h"

namespace gp {
namespace {

constexpr int kDefaultFontSize = 24;

// "bottom right" gives row 2 and column 2, so 2 * 3 + 2 = 8; words that name no side give 4, the
// centre.
TextAnchor AlignmentFromWords(const std::string& words) {
    // TextAnchor lists its three by three places row by row, from the top left.
    const int column = Contains(words, "right") ? 2 : Contains(words, "left") ? 0 : 1;
    const int row = Contains(words, "bottom") ? 2 : Contains(words, "top") ? 0 : 1;
    return static_cast<TextAnchor>(row * 3 + column);
}

}  // namespace

StoryObjectLook::StoryObjectLook(const XmlElement& element)
    : alpha(StoryDecimal(element, "alpha").value_or(-1)),
      alignment(AlignmentFromWords(element.AttributeOr("alignment"))),
      fontName(HelpFunctions::GetVarFromGamemap(element.AttributeOr("fontname"))),
      fontSize(StoryInteger(element, "fontsize").value_or(kDefaultFontSize)),
      textColor(ParseColor(FileStem(element.AttributeOr("textcolor")))),
      highlightColor(FileStem(element.AttributeOr("highlightTextColor"))) {}

void StoryObjectLook::ShowPicture(SceneObject& object, Sprite sprite) const {
    const Ref<Image> image = object.Get<Image>();
    if (!image) throw StoryError("the template has no picture");
    image->sprite = std::move(sprite);
    // A given alpha also resets the tint to white; without one the template's colour stays.
    if (alpha != -1) image->color = kWhite.WithAlpha(alpha);
    // Needs the new sprite in place, since the size is taken from it.
    image->SetNativeSize();
}

void StoryObjectLook::ShowCaption(SceneObject& object, const std::string& key) const {
    const Ref<Text> caption = object.Get<Text>();
    const Ref<TransparencyGroup> group = object.Get<TransparencyGroup>();
    if (!caption || !group) throw StoryError("the template's caption needs a text and a transparency group");
    // The colour is made opaque because a caption's transparency is set on its group instead.
    caption->color = textColor.value_or(caption->color).WithAlpha(1);
    if (alpha != -1) group->alpha = alpha;
    caption->maxSize = fontSize;
    caption->text = HelpFunctions::GetText(key, highlightColor);
    caption->alignment = alignment;
    if (!fontName.empty()) caption->font = "Fonts/" + fontName;
}

}  // namespace gp
