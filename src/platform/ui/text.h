#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/graphics/text_engine.h"
#include "platform/ui/graphic.h"
#include "platform/world/ref.h"

namespace gp {

class SharedTextSize;

enum class TextAnchor { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

/// A text in its rectangle. "<color=...>" and "</color>" colour a span; any other "<" or "&" is plain text.
/// Unlike an image it lets the pointer through, unless `tapTarget` is set.
class Text : public Graphic {
public:
    Text() { tapTarget = false; }
    static void Describe(Schema<Text>& schema);

    /// The size that the text needs at `fontSize` without wrapping.
    Vec2 PreferredSize() const;
    /// The size that it is drawn at, after best fit and the size that it shares with a set.
    int ShownFontSize();
    /// The largest size from `minSize` to `maxSize` at which it would fit alone; `fontSize` without best fit.
    int FittingSize();
    /// Where the laid-out words lie, in the rectangle's own units; wider than it when they do not fit.
    Box ShownBox();
    /// Where the glyphs' ink lies, in the rectangle's own units, to within a quarter of a unit: accents and descenders
    /// may reach beyond ShownBox(), and the spacing between lines leaves ink short of it.
    Box InkBox();
    /// Whether all of it lies inside the rectangle.
    bool Fits();
    void Draw(Painter& painter) override;

    std::string text;
    std::string font = "Fonts/NotoSans-Regular";
    int fontSize = 14;
    /// Takes the largest size from `minSize` to `maxSize` that fits, instead of `fontSize`.
    bool bestFit = false;
    int minSize = 8;
    int maxSize = 40;
    TextAnchor alignment = TextAnchor::Center;
    bool wrap = true;
    /// Cuts off what reaches above or below the rectangle.
    bool truncate = false;

private:
    /// The settings that the layout was made for.
    struct LayoutKey {
        Vec2 room{-1};
        int size = 0;
        TextAnchor alignment = TextAnchor::Center;
        bool wrap = false;
        Color color;

        bool operator==(const LayoutKey&) const = default;
    };

    /// The largest size that fits alone, and what it was found for.
    struct Fit {
        Vec2 room{-1};
        int smallest = 0;
        int largest = 0;
        bool wrap = false;
        std::string text;
        std::string font;
        int size = 0;
        Vec2 blockSize{0};
    };

    void RefreshLayout();
    Ref<SharedTextSize> SizeSet();
    bool LayoutFits() const;
    void RefreshPicture(float pixelsPerUnit);

    LayoutKey layoutKey;
    TextBlock block;
    Vec2 blockSize{0};
    Fit fit;
    Ref<SharedTextSize> sizeSet;
    /// The world's structure when `sizeSet` was looked for: a text joins or leaves a set only when it changes.
    std::uint64_t sizeSetFoundAt = ~std::uint64_t{0};

    std::unique_ptr<Texture> picture;
    Vec2 pictureOffset{0};
    float pictureScale = 0;
    float lastScale = 0;
    std::uint64_t lastFrame = 0;
    bool zooming = false;
};

}  // namespace gp
