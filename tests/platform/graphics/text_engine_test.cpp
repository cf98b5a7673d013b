/*
 * Checks colour tag parsing, then measures and renders text through the Pango engine. The tests
 * compare measurements with one another, or find the pixels of one colour in a rendered bitmap, so
 * they need no stored pictures or exact glyph sizes.
 */
#include <gtest/gtest.h>

#include "platform/graphics/colored_text.h"
#include "platform/graphics/pango_text_engine.h"
#include "support/files.h"

namespace gp {
namespace {

class TextEngineTest : public testing::Test {
protected:
    static TextBlock Block(std::string text, float wrapWidth = 0, LineAlignment alignment = LineAlignment::Left) {
        return {std::move(text), "Fonts/NotoSans-Regular", 40, wrapWidth, alignment};
    }
    /// The box of the pixels of exactly that colour, from the bitmap's lower left.
    static Box InkOf(const Bitmap& bitmap, Color32 color) {
        // The box starts inside out, so the first matching pixel sets both corners. If the colour
        // is absent it stays that way, with min above max. Blended edge pixels don't match, and
        // max is the last pixel itself, not one past it.
        Box ink{Vec2{1e6f}, Vec2{-1}};
        for (int y = 0; y < bitmap.height; ++y) {
            for (int x = 0; x < bitmap.width; ++x) {
                if (PixelAt(bitmap, x, y) == color) ink = {min(ink.min, Vec2{x, y}), max(ink.max, Vec2{x, y})};
            }
        }
        return ink;
    }

    std::unique_ptr<TextEngine> engine = MakePangoTextEngine();
};

TEST(ColoredText, OnlyColourTagsAreMarkup) {
    const ColoredText text = ParseColorTags("a<b>&<color=red>c<color=#000>d</color>e</color>f<color=", kWhite);
    EXPECT_EQ(text.plain, "a<b>&cdef<color=");
    const Color expected[] = {kWhite, kRed, kBlack, kRed, kWhite};
    // Index 4 is the ampersand before the first tag, followed by c, d, e and f. The closing tag
    // after d must bring back red, the enclosing colour, and not white.
    for (std::size_t i = 0; i < std::size(expected); ++i) EXPECT_EQ(text.ColorAt(4 + i), expected[i]) << i;
}

TEST_F(TextEngineTest, WrapsBetweenWordsAndFitsItsOwnMeasure) {
    const float line = engine->Measure(Block("x")).y;
    for (const char* text : {"The light at the point", "Свет на старом мысе", "岬の灯台に明かりをともす"}) {
        const Vec2 whole = engine->Measure(Block(text));
        // A text wrapped at its own measured width must not break, or a box sized from the measure
        // would gain a line through rounding.
        EXPECT_EQ(engine->Measure(Block(text, whole.x)), whole) << text;
        const Vec2 wrapped = engine->Measure(Block(text, whole.x - 1));
        EXPECT_LT(wrapped.x, whole.x - 1) << text;
        // One unit less forces at least a second line. The factor is 1.9 rather than 2 to leave
        // some slack in the line height.
        EXPECT_GE(wrapped.y, 1.9f * line) << text;
    }
    // A single word wider than the wrap width is left whole and sticks out.
    EXPECT_EQ(engine->Measure(Block("Lighthouse", 10)), engine->Measure(Block("Lighthouse")));
}

TEST_F(TextEngineTest, FontNamesPickDifferentFaces) {
    const auto widthIn = [&](const char* font) { return engine->Measure({"Lighthouse", font, 40}).x; };
    EXPECT_GT(widthIn("Fonts/NotoSans-Bold"), widthIn("Fonts/NotoSans-Regular"));
    EXPECT_NE(widthIn("Fonts/NotoSerif-Bold"), widthIn("Fonts/NotoSans-Bold"));
    // An unknown face falls back to the regular one, which is also found without its folder.
    EXPECT_EQ(widthIn("Fonts/Unknown"), widthIn("NotoSans-Regular"));
}

TEST_F(TextEngineTest, DrawsAlignedColouredLinesAtAnyScale) {
    // The red H is one of ten equal widths, so its centre lies at 0.05 of the line on the left,
    // 0.5 in the middle and 0.95 on the right.
    const std::pair<LineAlignment, float> cases[] = {
        {LineAlignment::Left, 0.05f}, {LineAlignment::Center, 0.5f}, {LineAlignment::Right, 0.95f}};
    for (const auto& [alignment, share] : cases) {
        for (const float scale : {1.0f, 2.7f}) {
            const TextBlock block = Block("HHHHHHHHHH\n<color=red>H</color>", 1000, alignment);
            const TextPicture picture = engine->Render(block, scale);
            const Box red = InkOf(picture.bitmap, {255, 0, 0, 255});
            // The offset and the ink are in scaled pixels, and dividing by the scale brings them
            // back to the units of Measure.
            EXPECT_NEAR((picture.offset.x + red.Center().x) / scale, engine->Measure(block).x * share, 1.5f);
            EXPECT_LT(red.max.y, InkOf(picture.bitmap, {}).min.y);
        }
    }
}

TEST_F(TextEngineTest, SurvivesAnyTextAndSize) {
    // The explicit length keeps the zero byte inside the string, which would otherwise end after
    // the a. The third text is not valid UTF-8.
    const std::string texts[] = {"", "\n", "a\xff\xc3", std::string{"a\0b", 3}, std::string(100'000, 'W')};
    for (const std::string& text : texts) {
        for (const float size : {0.0f, -5.0f, 12.0f, 1e30f, NAN}) {
            const Bitmap bitmap = engine->Render({text, "", size, 1e30f}, 1).bitmap;
            EXPECT_EQ(bitmap.rgba.size(), 4u * bitmap.width * bitmap.height);
            // A comparison with NaN is false, so this also fails if a NaN size leaks into the
            // width.
            EXPECT_GE(engine->Measure({text, "", size}).x, 0);
        }
    }
}

}  // namespace
}  // namespace gp
