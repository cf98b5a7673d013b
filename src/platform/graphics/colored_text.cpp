/*
 * Splits tagged text into plain text and a list of colour spans in one pass, with a stack of open
 * colours to handle nesting.
 */
#include "platform/graphics/colored_text.h"

#include <optional>

namespace gp {
namespace {

constexpr std::string_view kOpen = "<color=";
constexpr std::string_view kClose = "</color>";

/// What stands between "=" and ">", when `text` starts with an opening tag.
std::optional<std::string_view> OpeningTagValue(std::string_view text) {
    if (!text.starts_with(kOpen)) return std::nullopt;
    text.remove_prefix(kOpen.size());
    const auto end = text.find_first_of("<>\n");
    if (end == text.npos || text[end] != '>') return std::nullopt;
    return text.substr(0, end);
}

}  // namespace

Color ColoredText::ColorAt(std::size_t offset) const {
    // The search runs from the back, so that when a leading tag makes two spans start at 0, the
    // later one wins.
    auto span = spans.rbegin();
    while (span->start > offset) ++span;
    return span->color;
}

ColoredText ParseColorTags(std::string_view text, Color base) {
    ColoredText result{.spans = {{0, base}}};
    std::vector<Color> open{base};
    while (!text.empty()) {
        if (const auto value = OpeningTagValue(text)) {
            // An unreadable value repeats the enclosing colour, so that its closing tag still has
            // an entry to pop.
            open.push_back(ParseColor(*value).value_or(open.back()));
            text.remove_prefix(kOpen.size() + value->size() + 1);
        } else if (text.starts_with(kClose)) {
            if (open.size() > 1) open.pop_back();
            text.remove_prefix(kClose.size());
        } else {
            // A span starts only with a visible byte, so tags around nothing leave none.
            if (open.back() != result.spans.back().color) result.spans.push_back({result.plain.size(), open.back()});
            result.plain += text.front();
            text.remove_prefix(1);
        }
    }
    return result;
}

}  // namespace gp
