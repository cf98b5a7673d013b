#pragma once

#include <vector>

#include "platform/base/color.h"

namespace gp {

struct FieldText;

/// Colours along the range from 0 to 1. Scene files write it as "0:#ffffff00 0.5:white 1:#ffffff00".
struct ColorGradient {
    struct Key {
        float at = 0;
        Color color;
    };

    /// White without keys.
    Color Evaluate(float fraction) const;

    /// In rising order.
    std::vector<Key> keys;
};

void ReadField(const FieldText& source, ColorGradient& field);

}  // namespace gp
