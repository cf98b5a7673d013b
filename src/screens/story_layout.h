#pragma once

#include <string>

#include "platform/resources/xml.h"
#include "platform/world/rectangle.h"

namespace gp {

/// Where an object of a story script sits in the story's box.
class StoryLayout {
public:
    /// Throws StoryError.
    explicit StoryLayout(const XmlElement& element);

    /// Puts a new object in its place. The size that it has counts unless the script gives one.
    void Place(Rectangle& rect, Vec2 storySize);
    /// Gives a placed object its box in a story of another size; the offsets from that box stay.
    void Anchor(Rectangle& rect, Vec2 storySize) const;
    /// Draws a caption's edges in from its anchors.
    void InsetCaption(Rectangle& rect) const { rect.Offsets(captionInsetMin, -captionInsetMax); }

private:
    enum class Alignment { None, Down, Up, DownRight, DownLeft };

    static Alignment AlignmentNamed(const std::string& name);
    Box BoxIn(Vec2 storySize) const;

    Alignment alignment;
    Vec2 givenSize;
    /// The given size, else the one that the object had when it was placed.
    Vec2 ownSize{0};
    /// -1: the script gives none.
    float scale;
    float offsetBottom;
    float offsetLeft;
    float offsetRight;
    Vec2 captionInsetMin;
    Vec2 captionInsetMax;
};

}  // namespace gp
