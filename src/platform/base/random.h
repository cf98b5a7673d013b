#pragma once

#include <cstdint>

namespace gp {

/// A small seedable generator that gives the same numbers with every compiler and library.
class Random {
public:
    explicit Random(std::uint64_t seed) : state(seed) {}

    /// Uniform in [min, max); `min` when the range is empty.
    int Range(int min, int max) {
        if (max <= min) return min;
        const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
        return static_cast<int>(min + static_cast<std::int64_t>(Next() % span));
    }

    /// Uniform in [0, 1).
    float Value() { return static_cast<float>(Next() >> 40) * 0x1p-24f; }

private:
    // SplitMix64.
    std::uint64_t Next() {
        std::uint64_t bits = state += 0x9e3779b97f4a7c15;
        bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
        bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
        return bits ^ (bits >> 31);
    }

    std::uint64_t state;
};

Random& GetRandom();

}  // namespace gp
