/*
 * Lays out text with Pango and paints it with cairo, in font units that Measure() and Render()
 * scale to the size asked for. Both read the block through ReadText(), which repairs the UTF-8 and
 * takes out the tags, and then call LayOut(), so they break lines alike. Render() goes on to place
 * the runs, size a bitmap around their ink, fill the glyph outlines and convert the pixels. One
 * Pango context and the current script are shared by all calls under one mutex.
 */
#include "platform/graphics/pango_text_engine.h"

#include <fmt/core.h>
#include <pango/pangocairo.h>
#include <mutex>

#include "platform/base/strings.h"
#include "platform/graphics/colored_text.h"

namespace gp {
namespace {

// Every text is laid out at this one size and then scaled. So a layout cannot depend on the screen, and trying many
// sizes for a best fit loads no further fonts.
constexpr int kUnitsPerEm = 64 * PANGO_SCALE;
// Keeps Pango's 32-bit lengths from overflowing.
constexpr std::size_t kMaxTextBytes = 12'000;
constexpr float kMaxBitmapWidth = 8192;
constexpr float kMaxBitmapHeight = 4096;

template <auto Free>
struct Deleter {
    void operator()(auto* pointer) const { Free(pointer); }
};
template <class T, auto Free = g_object_unref>
using Owned = std::unique_ptr<T, Deleter<Free>>;

struct Script {
    std::string language;
    /// Picks among the regional forms of the Noto CJK fonts.
    std::string_view region;
};

// Codes other than Chinese and Korean get the Japanese forms, so "en" gives JP.
Script ScriptOf(const std::string& languageCode) {
    const std::string code = ToLower(languageCode);
    if (code == "zh-cht" || code == "zh-tw" || code == "zh-hant") return {"zh-tw", "TC"};
    if (code.starts_with("zh")) return {"zh-cn", "SC"};
    return {code, code == "ko" ? "KR" : "JP"};
}

Owned<PangoFontDescription, pango_font_description_free> DescribeFont(const std::string& resource,
                                                                      std::string_view region) {
    const std::string_view kind = Contains(resource, "NotoSerif") ? "Serif" : "Sans";
    const std::string_view cut = Contains(resource, "Display") ? " Display" : "";
    // Pango tries the families in order: "Fonts/NotoSerif-Bold" in Japanese gives "Noto Serif,Noto
    // Serif CJK JP,Noto Sans".
    const std::string families = fmt::format("Noto {0}{1},Noto {0} CJK {2},Noto Sans", kind, cut, region);
    PangoFontDescription* font = pango_font_description_new();
    pango_font_description_set_family(font, families.c_str());
    pango_font_description_set_weight(font, Contains(resource, "Bold") ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    pango_font_description_set_style(font, Contains(resource, "Italic") ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
    // An absolute size does not depend on the font map's resolution, so an em is exactly
    // kUnitsPerEm.
    pango_font_description_set_absolute_size(font, kUnitsPerEm);
    return {font, {}};
}

ColoredText ReadText(const TextBlock& block) {
    // The cut can fall inside a character, so it comes before the repair, which replaces the
    // broken rest.
    const auto length = static_cast<gssize>(std::min(block.text.size(), kMaxTextBytes));
    const Owned<char, g_free> valid{g_utf8_make_valid(block.text.c_str(), length)};
    return ParseColorTags(valid.get(), block.color);
}

/// Makes Pango start a new run of glyphs wherever the colour changes; the colours are applied when drawing.
void SplitRunsAtSpans(PangoLayout* layout, const ColoredText& text) {
    const Owned<PangoAttrList, pango_attr_list_unref> attributes{pango_attr_list_new()};
    for (std::size_t i = 1; i < text.spans.size(); ++i) {
        // The colour is only a marker that differs from span to span. A change takes a tag of at
        // least 8 bytes, so 12,000 bytes hold at most 1,500 and the number fits 16 bits.
        PangoAttribute* attribute = pango_attr_foreground_new(static_cast<guint16>(i), 0, 0);
        attribute->start_index = text.spans[i].start;
        // The last attribute keeps its default end, which is the end of the text.
        if (i + 1 < text.spans.size()) attribute->end_index = text.spans[i + 1].start;
        pango_attr_list_insert(attributes.get(), attribute);
    }
    pango_layout_set_attributes(layout, attributes.get());
}

/// Pango's own extents would span the wrap width when paragraphs run in both directions.
Vec2 BoxSize(PangoLayout* layout) {
    int widest = 0;
    for (const GSList* line = pango_layout_get_lines_readonly(layout); line; line = line->next) {
        PangoRectangle box;
        pango_layout_line_get_extents(static_cast<PangoLayoutLine*>(line->data), nullptr, &box);
        widest = std::max(widest, box.width);
    }
    int height;
    pango_layout_get_size(layout, nullptr, &height);
    return {widest, height};
}

/// Glyphs of one font and colour, placed in pixels from the upper-left corner of the text's box, y down.
struct Run {
    // Belongs to the layout, which must outlive the run.
    PangoGlyphItem* glyphs;
    Vec2 origin;
    Box ink;
};

std::vector<Run> PlaceRuns(PangoLayout* layout, LineAlignment alignment, float scale) {
    // The share of a line's free width that goes to its left: with 100 the widest, a line of 60
    // moves by 0, 20 or 40.
    const float slackShare = alignment == LineAlignment::Left ? 0 : alignment == LineAlignment::Center ? 0.5f : 1;
    const float widest = BoxSize(layout).x;

    std::vector<Run> runs;
    const Owned<PangoLayoutIter, pango_layout_iter_free> cursor{pango_layout_get_iter(layout)};
    do {
        PangoGlyphItem* glyphs = pango_layout_iter_get_run_readonly(cursor.get());
        // The end of each line comes as a null run; `continue` still moves the cursor, since it
        // jumps to the loop's condition.
        if (!glyphs) continue;
        PangoRectangle line, box, ink;
        pango_layout_iter_get_line_extents(cursor.get(), nullptr, &line);
        pango_layout_iter_get_run_extents(cursor.get(), nullptr, &box);
        pango_glyph_string_extents(glyphs->glyphs, glyphs->item->analysis.font, &ink, nullptr);
        // A baseline on a whole pixel keeps unhinted text crisp.
        const Vec2 origin{(box.x - line.x + (widest - line.width) * slackShare) * scale,
                          std::round(pango_layout_iter_get_baseline(cursor.get()) * scale)};
        const Vec2 corner = origin + Vec2{ink.x, ink.y} * scale;
        runs.push_back({glyphs, origin, {corner, corner + Vec2{ink.width, ink.height} * scale}});
    } while (pango_layout_iter_next_run(cursor.get()));
    return runs;
}

/// Whole pixels around all ink, with a clear border for smooth sampling.
Box PictureBounds(const std::vector<Run>& runs) {
    // Starting from the first run's ink keeps the point 0, 0 out of the bounds when no ink reaches
    // it.
    Box ink = runs.empty() ? Box{} : runs.front().ink;
    for (const Run& run : runs) ink = {glm::min(ink.min, run.ink.min), glm::max(ink.max, run.ink.max)};
    return {glm::floor(ink.min) - 1.0f, glm::ceil(ink.max) + 1.0f};
}

/// Glyphs are filled as outlines, because cairo would round the position of each cached glyph to a whole pixel.
void Paint(cairo_t* canvas, const Run& run, Vec2 corner, float scale, Color color) {
    cairo_identity_matrix(canvas);
    cairo_translate(canvas, run.origin.x - corner.x, run.origin.y - corner.y);
    // Glyph paths are in units of PANGO_SCALE Pango units. At 32 pixels per em the factor is 32 /
    // 65536 * 1024 = 0.5, which takes the em of 64 to 32.
    cairo_scale(canvas, scale * PANGO_SCALE, scale * PANGO_SCALE);
    cairo_move_to(canvas, 0, 0);
    pango_cairo_glyph_string_path(canvas, run.glyphs->item->analysis.font, run.glyphs->glyphs);
    cairo_set_source_rgba(canvas, color.r, color.g, color.b, color.a);
    cairo_fill(canvas);
}

/// Cairo's pixels are premultiplied ARGB words.
void ConvertFromCairo(Bitmap& bitmap) {
    for (std::size_t at = 0; at < bitmap.rgba.size(); at += 4) {
        std::uint8_t* pixel = &bitmap.rgba[at];
        std::uint32_t word;
        // Copying the bytes into a word follows the machine's byte order, as cairo does.
        std::copy_n(pixel, 4, reinterpret_cast<std::uint8_t*>(&word));
        const std::uint32_t alpha = word >> 24;
        if (alpha == 0) continue;
        for (int channel = 0; channel < 3; ++channel) {
            // Undoes the premultiplication with rounding: 64 at alpha 128 gives (64 * 255 + 64) /
            // 128 = 128.
            pixel[channel] = ((word >> (16 - 8 * channel) & 0xff) * 255 + alpha / 2) / alpha;
        }
        pixel[3] = alpha;
    }
}

class PangoTextEngine final : public TextEngine {
public:
    PangoTextEngine() {
        const Owned<cairo_font_options_t, cairo_font_options_destroy> options{cairo_font_options_create()};
        // Hinting would fit shapes and advances to the one layout size, and they would be wrong
        // once scaled.
        cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
        cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
        pango_cairo_context_set_font_options(context.get(), options.get());
        pango_context_set_round_glyph_positions(context.get(), false);
        SetLanguage("en");
    }

    void SetLanguage(const std::string& code) override {
        const std::lock_guard lock{mutex};
        script = ScriptOf(code);
        pango_context_set_language(context.get(), pango_language_from_string(script.language.c_str()));
    }

    Vec2 Measure(const TextBlock& block) override {
        // Written so that NaN is refused too; LayOut() divides by the size when it wraps.
        if (!(block.fontSize > 0)) return Vec2{0};
        const std::lock_guard lock{mutex};
        return BoxSize(LayOut(block, ReadText(block)).get()) * (block.fontSize / kUnitsPerEm);
    }

    TextPicture Render(const TextBlock& block, float pixelsPerUnit) override {
        const float pixelsPerEm = block.fontSize * pixelsPerUnit;
        if (!(block.fontSize > 0 && pixelsPerEm > 0.01f && pixelsPerEm < kMaxBitmapHeight)) {
            return {.bitmap = {1, 1, {0, 0, 0, 0}}};
        }
        const float scale = pixelsPerEm / kUnitsPerEm;
        const std::lock_guard lock{mutex};
        const ColoredText text = ReadText(block);
        const auto layout = LayOut(block, text);
        const std::vector<Run> runs = PlaceRuns(layout.get(), block.alignment, scale);

        const Box bounds = PictureBounds(runs);
        // A picture over the limits is cut at the right and the bottom, since its upper-left
        // corner stays at bounds.min.
        Bitmap bitmap{CeilToInt(Clamp(bounds.Size().x, 1, kMaxBitmapWidth)),
                      CeilToInt(Clamp(bounds.Size().y, 1, kMaxBitmapHeight))};
        bitmap.rgba.resize(std::size_t{4} * bitmap.width * bitmap.height);
        {
            const Owned<cairo_surface_t, cairo_surface_destroy> surface{cairo_image_surface_create_for_data(
                bitmap.rgba.data(), CAIRO_FORMAT_ARGB32, bitmap.width, bitmap.height, bitmap.width * 4)};
            const Owned<cairo_t, cairo_destroy> canvas{cairo_create(surface.get())};
            for (const Run& run : runs) {
                // Runs were split where the colour changes, so the colour at the first byte holds
                // for the whole run.
                Paint(canvas.get(), run, bounds.min, scale, text.ColorAt(run.glyphs->item->offset));
            }
        }
        // The block above has destroyed the surface by now, so cairo has finished writing to the
        // pixels.
        ConvertFromCairo(bitmap);
        return {std::move(bitmap), bounds.min};
    }

private:
    Owned<PangoLayout> LayOut(const TextBlock& block, const ColoredText& text) const {
        Owned<PangoLayout> layout{pango_layout_new(context.get())};
        pango_layout_set_font_description(layout.get(), DescribeFont(block.font, script.region).get());
        pango_layout_set_text(layout.get(), text.plain.c_str(), -1);
        if (block.wrapWidth > 0) {
            // The slack lets a text fit into exactly the width that Measure() gave for it.
            constexpr float kSlack = 16;
            // The wrap width is turned into ems first: 140 at size 14 is 10 ems, or 655,360 units
            // before the slack.
            pango_layout_set_width(layout.get(), CeilToInt(block.wrapWidth / block.fontSize * kUnitsPerEm + kSlack));
        }
        SplitRunsAtSpans(layout.get(), text);
        return layout;
    }

    // Held for as long as a layout is in use, since layouts work on the shared context.
    std::mutex mutex;
    Owned<PangoFontMap> fonts{pango_cairo_font_map_new()};
    Owned<PangoContext> context{pango_font_map_create_context(fonts.get())};
    Script script;
};

}  // namespace

std::unique_ptr<TextEngine> MakePangoTextEngine() {
    return std::make_unique<PangoTextEngine>();
}

}  // namespace gp
