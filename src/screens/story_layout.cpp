/*
 * Turns the position attributes of a script element into anchors, as fractions of the story's box.
 * The constructor reads the attributes, Place fixes the object's own size and first position, and
 * Anchor can then be repeated for a story of another size.
 */
#include "screens/story_layout.h"

#include "screens/story_attributes.h"

namespace gp {
namespace {

float Offset(const XmlElement& element, std::string_view attribute) {
    return static_cast<float>(StoryInteger(element, attribute).value_or(0));
}

}  // namespace

StoryLayout::StoryLayout(const XmlElement& element)
    : alignment(AlignmentNamed(element.AttributeOr("alignobject"))),
      givenSize(StoryDecimal(element, "width").value_or(0), StoryDecimal(element, "height").value_or(0)),
      scale(StoryDecimal(element, "scale").value_or(-1)),
      offsetBottom(Offset(element, "offsetbottom")),
      offsetLeft(Offset(element, "offsetleft")),
      offsetRight(Offset(element, "offsetright")),
      captionInsetMin(Offset(element, "textoffsetleft"), Offset(element, "textoffsetbottom")),
      captionInsetMax(Offset(element, "textoffsetright"), Offset(element, "textoffsettop")) {}

// Matches whole strings only: "right,down" is not recognised and gives None.
StoryLayout::Alignment StoryLayout::AlignmentNamed(const std::string& name) {
    if (name == "down") return Alignment::Down;
    if (name == "up") return Alignment::Up;
    if (name == "down,right") return Alignment::DownRight;
    if (name == "down,left") return Alignment::DownLeft;
    return Alignment::None;
}

void StoryLayout::Place(Rectangle& rect, Vec2 storySize) {
    // Both sides must be given, or the object's present size is used. It is taken before the
    // anchors change.
    ownSize = givenSize.x != 0 && givenSize.y != 0 ? givenSize : rect.Size();
    rect.Pivot(Vec2{0.5f});
    Anchor(rect, storySize);
    // With zero offsets the object fills its anchor box exactly.
    rect.Offsets(Vec2{0}, Vec2{0});
    rect.Scale(scale == -1 ? 1 : scale);
}

// For DownRight in a 1024 by 768 story, a 200 by 100 object with offsetright 24 and offsetbottom
// 10 spans x 800 to 1000 and y 10 to 110. Down and Up span the full width and ignore the given
// one.
Box StoryLayout::BoxIn(Vec2 storySize) const {
    const float top = offsetBottom + givenSize.y;
    switch (alignment) {
        case Alignment::Down: return {{0, offsetBottom}, {storySize.x, top}};
        case Alignment::Up: return {{0, storySize.y - givenSize.y}, storySize};
        case Alignment::DownRight:
            return {{storySize.x - givenSize.x - offsetRight, offsetBottom}, {storySize.x - offsetRight, top}};
        case Alignment::DownLeft: return {{offsetLeft, offsetBottom}, {offsetLeft + givenSize.x, top}};
        case Alignment::None: break;
    }
    // Without an alignment the object goes to the top-left corner at its own size.
    return {{0, storySize.y - ownSize.y}, {ownSize.x, storySize.y}};
}

void StoryLayout::Anchor(Rectangle& rect, Vec2 storySize) const {
    // The story's size is a divisor below; while a side is 0 the old anchors stay.
    if (storySize.x == 0 || storySize.y == 0) return;
    const Box box = BoxIn(storySize);
    rect.Anchors(box.min / storySize, box.max / storySize);
}

}  // namespace gp
