/*
 * Picks a font size for a text, lays it out in its rectangle and draws it from a cached picture.
 * FittingSize() finds the size for the text alone, RefreshLayout() lowers it to what a shared set
 * allows and fills `block`, and RefreshPicture() renders that block at the scale on screen. Each
 * step remembers the inputs it last worked for, so fields may be changed directly and the next
 * call catches up. The set calls back into FittingSize() and not RefreshLayout(), which keeps the
 * two from recursing.
 */
#include "platform/ui/text.h"

#include "platform/ui/painter.h"
#include "platform/ui/shared_text_size.h"
#include "platform/world/schema.h"
#include "platform/world/world.h"

namespace gp {
namespace {

/// Lets a text fit a rectangle that was given exactly its preferred size.
constexpr float kSlack = 0.5f;
constexpr int kLargestFont = 300;
constexpr float kLargestPicture = 4000;

/// How much of the spare room lies left of and below the text.
Vec2 SpareShare(TextAnchor anchor) {
    // The anchors run in rows of three from the top, while y grows upwards, so the row is flipped.
    // BottomRight is 8, hence row 2 and column 2, which gives (1, 0): all spare room on the left,
    // none below.
    const auto [row, column] = std::div(static_cast<int>(anchor), 3);
    return Vec2{column, 2 - row} * 0.5f;
}

/// A size that is not a number never equals the one last laid out for, so the layout would start over for ever.
Vec2 Room(const Rectangle& rect) {
    const Vec2 size = rect.Size();
    return std::isnan(size.x) || std::isnan(size.y) ? Vec2{0} : size;
}

}  // namespace

REGISTER_COMPONENT(Text);

void Text::Describe(Schema<Text>& schema) {
    schema.Base<Graphic>()
        .Field("text", &Text::text)
        .Field("font", &Text::font)
        .Field("fontSize", &Text::fontSize)
        .Field("bestFit", &Text::bestFit)
        .Field("minSize", &Text::minSize)
        .Field("maxSize", &Text::maxSize)
        .Enum("alignment", &Text::alignment,
              {"topLeft", "top", "topRight", "left", "center", "right", "bottomLeft", "bottom", "bottomRight"})
        .Field("wrap", &Text::wrap)
        .Field("truncate", &Text::truncate);
}

Vec2 Text::PreferredSize() const {
    TextBlock unwrapped;
    unwrapped.text = text;
    unwrapped.font = font;
    unwrapped.fontSize = static_cast<float>(std::clamp(fontSize, 1, kLargestFont));
    return GetTextEngine().Measure(unwrapped);
}

int Text::ShownFontSize() {
    RefreshLayout();
    return static_cast<int>(block.fontSize);
}

bool Text::Fits() {
    RefreshLayout();
    return LayoutFits();
}

Box Text::ShownBox() {
    RefreshLayout();
    const Box room = Rect().LocalBox();
    // Spare room is negative when the block is too large: a centred block 140 wide in a room of
    // 100 starts 20 left of it.
    const Vec2 lowerLeft = room.min + (room.Size() - blockSize) * SpareShare(alignment);
    return {lowerLeft, lowerLeft + blockSize};
}

Box Text::InkBox() {
    // Drawn this finely, the picture's border of whole pixels round the ink adds at most a quarter of a unit.
    constexpr float kPixelsPerUnit = 8;
    const Box shown = ShownBox();
    if (text.empty()) return {shown.min, shown.min};
    const TextPicture drawn = GetTextEngine().Render(block, kPixelsPerUnit);
    // The picture's offset is in pixels and counts downwards, so it is flipped and scaled to
    // units.
    const Vec2 upperLeft = Vec2{shown.min.x, shown.max.y} + drawn.offset * Vec2{1, -1} / kPixelsPerUnit;
    const Vec2 size = Vec2{drawn.bitmap.width, drawn.bitmap.height} / kPixelsPerUnit;
    return {{upperLeft.x, upperLeft.y - size.y}, {upperLeft.x + size.x, upperLeft.y}};
}

bool Text::LayoutFits() const {
    return text.empty() || (blockSize.x <= layoutKey.room.x + kSlack && blockSize.y <= layoutKey.room.y + kSlack);
}

void Text::Draw(Painter& painter) {
    Affine toScreen = Rect().ToWorld();
    if (text.empty() || color.a * painter.alpha <= 0 || toScreen.Determinant() == 0) return;
    RefreshLayout();
    const float scale = glm::length(toScreen.yAxis);
    // Caps the longer side at about 4000 pixels: a block 1000 units wide gets at most 4 pixels per
    // unit, and the quad stretches the rest. The 1 keeps an empty block from dividing by zero.
    RefreshPicture(std::min(scale, kLargestPicture / std::max({blockSize.x, blockSize.y, 1.0f})));
    if (picture->Width() == 0 || picture->Height() == 0) return;

    const Vec2 lowerLeft = ShownBox().min;
    toScreen.origin = toScreen.Apply(lowerLeft + Vec2{0, blockSize.y} + pictureOffset * Vec2{1, -1} / pictureScale);
    // On whole pixels the picture is copied instead of blurred.
    if (scale == pictureScale) toScreen.origin = glm::round(toScreen.origin);

    // The clip is narrowed on a copy, so the caller's painter keeps its own.
    Painter own = painter;
    if (truncate && blockSize.y > Rect().Size().y + kSlack) own.clip = own.clip.Intersection(Rect().WorldBox());
    const Vec2 size = Vec2{picture->Width(), picture->Height()} / pictureScale;
    own.Quad(picture.get(), toScreen, {{0, -size.y}, {size.x, 0}}, {Vec2{0}, Vec2{1}},
             tint.WithAlpha(tint.a * color.a));
}

int Text::FittingSize() {
    const Vec2 room = Room(Rect());
    // Without best fit both limits are `fontSize`, so the first trial below settles it.
    const int largest = std::clamp(bestFit ? maxSize : fontSize, 1, kLargestFont);
    const int smallest = bestFit ? std::clamp(minSize, 1, largest) : largest;
    if (room == fit.room && smallest == fit.smallest && largest == fit.largest && wrap == fit.wrap &&
        text == fit.text && font == fit.font) {
        return fit.size;
    }
    fit = {room, smallest, largest, wrap, text, font};
    // The width is at least 1, because 0 is what is passed when the text does not wrap.
    TextBlock trial{text, font, 0, wrap ? std::max(room.x + kSlack, 1.0f) : 0};
    // Each trial overwrites the size and block size in `fit`, so the last one tried is what stays
    // cached.
    const auto fitsAt = [&](int size) {
        trial.fontSize = static_cast<float>(size);
        fit.size = size;
        fit.blockSize = GetTextEngine().Measure(trial);
        return text.empty() || (fit.blockSize.x <= room.x + kSlack && fit.blockSize.y <= room.y + kSlack);
    };
    if (fitsAt(largest) || smallest == largest) return fit.size;

    int fitting = smallest;
    // `tooLarge` is known not to fit. From 8 to 40, with 20 the largest that fits, the trials are
    // 24, 16, 20, 22 and 21.
    for (int tooLarge = largest; tooLarge - fitting > 1;) {
        const int middle = (fitting + tooLarge) / 2;
        (fitsAt(middle) ? fitting : tooLarge) = middle;
    }
    // The last trial may have failed, as 21 does above, so the chosen size is measured again. The
    // smallest size is taken even if it does not fit.
    fitsAt(fitting);
    return fit.size;
}

void Text::RefreshLayout() {
    const int alone = FittingSize();
    const Ref<SharedTextSize> set = SizeSet();
    // Reads `fit`, so FittingSize() has to run first. With 30 alone and 18 from the set the size
    // is 18, or 22 if that is the smallest allowed. A set with no shown best-fit text returns the
    // largest int, which leaves the text's own size.
    const int size = set ? std::min(alone, std::max(set->Largest(), fit.smallest)) : alone;
    // Alpha is left out of the key and applied in Draw(), so a fading text needs no new layout or
    // picture.
    const LayoutKey key{fit.room, size, alignment, wrap, color.WithAlpha(1)};
    if (key == layoutKey && text == block.text && font == block.font) return;
    layoutKey = key;
    picture = nullptr;
    block = {text,
             font,
             static_cast<float>(size),
             wrap ? std::max(key.room.x + kSlack, 1.0f) : 0,
             static_cast<LineAlignment>(static_cast<int>(alignment) % 3),
             key.color};
    blockSize = size == alone ? fit.blockSize : GetTextEngine().Measure(block);
}

Ref<SharedTextSize> Text::SizeSet() {
    const std::uint64_t structure = GetWorld().StructureVersion();
    if (structure != sizeSetFoundAt) {
        // The version is noted even when no set is found, so that answer is cached too.
        sizeSetFoundAt = structure;
        sizeSet = SharedTextSize::Of(*this);
    }
    return sizeSet;
}

// While the text grows or shrinks its picture is stretched; it is drawn anew once the size has settled.
void Text::RefreshPicture(float pixelsPerUnit) {
    constexpr float kMostStretch = 1.3f;
    const std::uint64_t frame = GetClock().frame;
    // Only a scale that differs between two consecutive frames counts as zooming; further draws in
    // the same frame leave the flag alone.
    if (frame != lastFrame) zooming = frame == lastFrame + 1 && pixelsPerUnit != lastScale;
    lastFrame = frame;
    lastScale = pixelsPerUnit;
    // While zooming, a picture made at scale 2 serves up to 2.6 and for anything smaller.
    // Otherwise the scale has to match exactly.
    if (picture && (zooming ? pixelsPerUnit <= pictureScale * kMostStretch : pixelsPerUnit == pictureScale)) return;

    // The texture's callback shares ownership of the rendered picture, so the bitmap outlives this
    // call.
    const auto drawn = std::make_shared<TextPicture>(GetTextEngine().Render(block, pixelsPerUnit));
    picture =
        std::make_unique<Texture>("", drawn->bitmap.width, drawn->bitmap.height, [drawn] { return drawn->bitmap; });
    pictureOffset = drawn->offset;
    pictureScale = pixelsPerUnit;
}

}  // namespace gp
