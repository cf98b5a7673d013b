#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace gp {

class Harness;

/// One kind of file that the game reads. Its seeds are in corpus/<name>/.
struct FuzzTarget {
    std::string_view name;
    /// Starts a small game that has `input` for such a file, and plays for a moment with what was read.
    void (*play)(Harness& game, const std::string& input);
    /// A scene that leaves a reference out is told so by an "Unhandled: " line. No other file may cause one.
    bool mayThrow = false;

    /// Answers what went wrong, if the process survives it.
    std::vector<std::string> Run(const std::string& input) const;
};

std::span<const FuzzTarget> FuzzTargets();

}  // namespace gp
