/*
 * Blends a colour from the two keys around a fraction, and fills the key list from a scene file's
 * text. Evaluation relies on rising keys, which the reader ensures by sorting; code that fills the
 * list itself must keep that order.
 */
#include "scene/color_gradient.h"

#include <algorithm>

#include "platform/base/strings.h"
#include "platform/world/field.h"

namespace gp {

Color ColorGradient::Evaluate(float fraction) const {
    if (keys.empty()) return kWhite;
    // Looks for a key strictly beyond the fraction, so the gap divided by below is above zero even
    // where keys share a place. Halfway from 0 to 0.5, at 0.25, the share is 0.5.
    const auto next = std::ranges::find_if(keys, [fraction](const Key& key) { return key.at > fraction; });
    if (next == keys.begin()) return keys.front().color;
    if (next == keys.end()) return keys.back().color;
    const Key& last = *std::prev(next);
    const float share = (fraction - last.at) / (next->at - last.at);
    const auto blend = [&](float Color::*channel) { return Lerp(last.color.*channel, next->color.*channel, share); };
    return {blend(&Color::r), blend(&Color::g), blend(&Color::b), blend(&Color::a)};
}

void ReadField(const FieldText& source, ColorGradient& field) {
    ColorGradient gradient;
    for (const std::string& word : SplitWords(source.text)) {
        const std::vector<std::string> parts = Split(word, ':');
        if (parts.size() != 2) throw FieldError("\"" + word + "\" is not fraction:colour");
        ColorGradient::Key& key = gradient.keys.emplace_back();
        ReadField(source.With(parts[0]), key.at);
        ReadField(source.With(parts[1]), key.color);
    }
    // Stable, so keys at the same place keep their written order and form a hard edge.
    std::ranges::stable_sort(gradient.keys, {}, &ColorGradient::Key::at);
    field = std::move(gradient);
}

}  // namespace gp
