#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace gp {

class SmallGame;

/// One kind of file that the game reads. Its seeds are in corpus/<name>/.
struct FuzzTarget {
    std::string_view name;
    /// Starts the game with `input` for such a file, and plays for a moment with what was read.
    void (*play)(SmallGame& game, const std::string& input);
    /// A scene that leaves a reference out is told so by an "Unhandled: " line. No other file may cause one.
    bool mayThrow = false;

    /// Answers what went wrong, if the process survives it. For `thorough` see SmallGame.
    std::vector<std::string> Run(const std::string& input, bool thorough) const;
};

std::span<const FuzzTarget> FuzzTargets();

}  // namespace gp
