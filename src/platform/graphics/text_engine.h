#pragma once

#include <string>

#include "platform/base/color.h"
#include "platform/base/math.h"
#include "platform/graphics/texture.h"

namespace gp {

enum class LineAlignment { Left, Center, Right };

/// A text to lay out. Lengths are in layout units.
struct TextBlock {
    /// UTF-8. "<color=...>" and "</color>" colour a span; any other "<" or "&" is plain text.
    std::string text;
    /// A font resource such as "Fonts/NotoSerif-Bold". Glyphs that it lacks come from other fonts.
    std::string font;
    float fontSize = 14;
    /// Lines break between words to stay within this width, which a single long word may exceed. 0: no wrapping.
    float wrapWidth = 0;
    /// How the lines sit against the widest of them.
    LineAlignment alignment = LineAlignment::Left;
    Color color;

    bool operator==(const TextBlock&) const = default;
};

struct TextPicture {
    Bitmap bitmap;
    /// The bitmap's upper-left corner from the measured box's upper-left corner, in pixels, y down. Glyphs may
    /// reach outside their box.
    Vec2 offset{0};
};

/// Shapes and draws text. A layout does not depend on the scale that it is drawn at.
class TextEngine {
public:
    virtual ~TextEngine() = default;

    /// Picks the regional glyph forms and line breaking, by a language code such as "ja" or "zh-CHT".
    virtual void SetLanguage(const std::string& code) = 0;
    /// The widest line's width and the height of all lines.
    virtual Vec2 Measure(const TextBlock& block) = 0;
    virtual TextPicture Render(const TextBlock& block, float pixelsPerUnit) = 0;
};

TextEngine& GetTextEngine();

}  // namespace gp
