/*
 * Builds the chain in three steps: test the picture for opacity, halve it repeatedly, then fill
 * clear texels with the colour of visible neighbours. The halving and the filling both average
 * through Mixture, where a clear texel has no weight. The filling changes colour but never alpha,
 * so it can work in place on each level.
 */
#include "platform/graphics/mip_chain.h"

#include <algorithm>

namespace gp {
namespace {

constexpr std::size_t kMaxLevels = 5;
constexpr int kSmallestSide = 16;

std::uint8_t* Texel(Bitmap& bitmap, int x, int y) {
    return bitmap.rgba.data() + (static_cast<std::size_t>(y) * bitmap.width + x) * 4;
}

/// Averages colours by their alpha, so that what cannot be seen does not tint what can.
class Mixture {
public:
    void Add(const std::uint8_t* texel) {
        for (int channel = 0; channel < 3; ++channel) sums[channel] += texel[channel] * texel[3];
        alpha += texel[3];
    }
    unsigned Alpha() const { return alpha; }
    void WriteColor(std::uint8_t* texel) const {
        // With no visible texel there is nothing to divide by, and the colour stays as it was.
        if (alpha == 0) return;
        for (int channel = 0; channel < 3; ++channel) texel[channel] = (sums[channel] + alpha / 2) / alpha;
    }

private:
    unsigned sums[3]{};
    unsigned alpha = 0;
};

bool IsOpaque(const Bitmap& bitmap) {
    for (std::size_t at = 3; at < bitmap.rgba.size(); at += 4) {
        if (bitmap.rgba[at] != 255) return false;
    }
    return true;
}

Bitmap Halve(Bitmap& from) {
    Bitmap half{(from.width + 1) / 2, (from.height + 1) / 2};
    half.rgba.resize(std::size_t{4} * half.width * half.height);
    for (int y = 0; y < half.height; ++y) {
        const std::uint8_t* upper = Texel(from, 0, 2 * y);
        // An odd last row or column has no partner and is averaged with itself: a height of 5
        // gives 3 rows, the last made from row 4 twice.
        const std::uint8_t* lower = Texel(from, 0, std::min(2 * y + 1, from.height - 1));
        std::uint8_t* texel = Texel(half, 0, y);
        for (int x = 0; x < half.width; ++x, texel += 4) {
            const int left = 8 * x;
            const int right = 4 * std::min(2 * x + 1, from.width - 1);
            Mixture mixture;
            mixture.Add(upper + left);
            mixture.Add(upper + right);
            mixture.Add(lower + left);
            mixture.Add(lower + right);
            mixture.WriteColor(texel);
            texel[3] = (mixture.Alpha() + 2) / 4;
        }
    }
    return half;
}

void BleedIntoClearTexels(Bitmap& bitmap) {
    // Marks the columns in which this row or one beside it shows something: most clear texels are far from any.
    std::vector<std::uint8_t> columnShows(bitmap.width + 2);
    for (int y = 0; y < bitmap.height; ++y) {
        const int top = std::max(y - 1, 0);
        const int bottom = std::min(y + 1, bitmap.height - 1);
        std::uint8_t* row = Texel(bitmap, 0, y);
        const std::uint8_t* above = Texel(bitmap, 0, top);
        const std::uint8_t* below = Texel(bitmap, 0, bottom);
        // Entries are shifted by one, so that the zeros at both ends stand for the columns outside
        // the picture.
        for (int x = 0; x < bitmap.width; ++x)
            columnShows[x + 1] = above[4 * x + 3] | row[4 * x + 3] | below[4 * x + 3];

        for (int x = 0; x < bitmap.width; ++x) {
            if (row[4 * x + 3] != 0 || !(columnShows[x] | columnShows[x + 1] | columnShows[x + 2])) continue;
            Mixture mixture;
            for (int nearY = top; nearY <= bottom; ++nearY) {
                for (int nearX = std::max(x - 1, 0); nearX <= std::min(x + 1, bitmap.width - 1); ++nearX) {
                    mixture.Add(Texel(bitmap, nearX, nearY));
                }
            }
            // Alpha stays 0, so a texel filled here adds nothing to its neighbours and the colour
            // spreads by one texel only.
            mixture.WriteColor(row + 4 * x);
        }
    }
}

}  // namespace

MipChain MakeMipChain(Bitmap bitmap, bool reductions) {
    MipChain chain{.opaque = IsOpaque(bitmap)};
    chain.levels.push_back(std::move(bitmap));
    // A level is halved only while its shorter side is at least 32: 100 x 40 gives 50 x 20 and
    // stops there.
    while (reductions && chain.levels.size() < kMaxLevels &&
           std::min(chain.levels.back().width, chain.levels.back().height) >= 2 * kSmallestSide) {
        chain.levels.push_back(Halve(chain.levels.back()));
    }
    // Halves of an opaque picture are opaque too, as (4 * 255 + 2) / 4 is 255, so one flag serves
    // all levels.
    if (!chain.opaque) {
        for (Bitmap& level : chain.levels) BleedIntoClearTexels(level);
    }
    return chain;
}

}  // namespace gp
