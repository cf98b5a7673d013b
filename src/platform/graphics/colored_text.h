#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/base/color.h"

namespace gp {

/// A text whose colour tags have been taken out.
struct ColoredText {
    struct Span {
        /// A byte offset; the span lasts until the next one starts.
        std::size_t start;
        Color color;
    };

    std::string plain;
    /// In order; the first starts at 0.
    std::vector<Span> spans;

    Color ColorAt(std::size_t offset) const;
};

/// Tags nest. One whose colour cannot be read changes nothing, and one that is never closed lasts to the end.
ColoredText ParseColorTags(std::string_view text, Color base);

}  // namespace gp
