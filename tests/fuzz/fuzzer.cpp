// The libFuzzer program: fuzzer --target=NAME [libFuzzer's own options]. tools/attack/fuzz runs it.
//
// Random bytes would waste most runs on files that do not parse, so most changes keep the syntax
// and go for the values.

#include <fmt/core.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <random>

#include "fuzz/targets.h"

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

namespace {

// Set once by LLVMFuzzerInitialize, which exits when no name matches, so the runs use it without a
// check.
const gp::FuzzTarget* target = nullptr;

constexpr std::size_t kRunsPerThoroughOne = 64;

// Replace() puts these in unescaped. None holds a quote or an angle bracket, so the markup around
// them stays whole.
constexpr std::string_view kOddValues[] = {"",      "0",     "-1",         "1",          "2",           "-0.5", "1e-38",
                                           "1e-45", "99999", "1000000000", "2147483647", "-2147483648", "3e38", "-3e38",
                                           "nan",   "inf",   "true",       "false",      "yes",         "wait", "0,0",
                                           ",",     ".",     "..",         "/",          "*",           "##",   "#beat",
                                           "Room",  "Hall",  "${name}"};

// A range of bytes in a text. With a size of 0 it marks a place to insert at, and the default one
// is the very start.
struct Span {
    std::size_t at = 0;
    std::size_t size = 0;
};

// For a="10 20", a Value is 10 20, a Word is 10 or 20, and an Attribute includes the space before
// its name.
enum class Piece { Value, Word, Attribute, Tag };

// Works on its own copy of an input, one small change at a time, until CopyTo() hands the result
// back. All chances come from the given seed, so the same input and seed give the same result.
class Mutator {
public:
    Mutator(const std::uint8_t* data, std::size_t size, unsigned seed) : text(data, data + size), random(seed) {}

    // The limit must be above 0, since it divides.
    std::size_t Below(std::size_t limit) { return random() % limit; }

    // Five times in eight an odd value replaces a word or a whole value; the other three cases
    // delete an attribute, delete a tag, or copy a piece of the text to another place in it.
    void Change() {
        switch (Below(8)) {
            case 0: return Replace(Pick(text, Piece::Attribute), "");
            case 1: return Replace(Pick(text, Piece::Tag), "");
            case 2: return Borrow(std::string{text});
            default:
                return Replace(Pick(text, Below(2) ? Piece::Word : Piece::Value),
                               kOddValues[Below(std::size(kOddValues))]);
        }
    }

    /// Takes over a value, an attribute or a tag.
    void Borrow(std::string_view other) {
        // Both texts are searched for the same kind of piece, so that a value lands among quotes
        // and a tag among tags.
        const Piece piece = std::array{Piece::Value, Piece::Attribute, Piece::Tag}[Below(3)];
        const Span from = Pick(other, piece);
        const Span to = Pick(text, piece);
        std::string taken{other.substr(from.at, from.size)};
        if (piece == Piece::Value) return Replace(to, taken);
        // An opening tag comes without its end tag, so it is closed here: <a b="1"> becomes <a
        // b="1"/>.
        if (piece == Piece::Tag && taken.ends_with("\">")) taken.insert(taken.size() - 1, "/");
        // Nothing is overwritten: a tag goes in after the picked one, an attribute before it,
        // bringing its own leading space.
        Replace({piece == Piece::Tag ? to.at + to.size : to.at, 0}, taken);
    }

    // Cuts the text at maxSize and answers the number of bytes written, which libFuzzer takes as
    // the new size.
    std::size_t CopyTo(std::uint8_t* out, std::size_t maxSize) const {
        return text.copy(reinterpret_cast<char*>(out), maxSize);
    }

private:
    void Replace(Span span, std::string_view with) { text.replace(span.at, span.size, with); }

    /// A piece around a random quoted value; empty when there is none.
    Span Pick(std::string_view in, Piece piece) {
        std::vector<std::size_t> quotes;
        for (auto at = in.find('"'); at != in.npos; at = in.find('"', at + 1)) quotes.push_back(at);
        if (quotes.size() < 2) return {};
        // Quotes pair up in order, 0 with 1 and 2 with 3, so an even index opens a value. An odd
        // quote left at the end is ignored.
        const std::size_t pair = Below(quotes.size() / 2) * 2;
        const std::size_t open = quotes[pair];
        const std::size_t close = quotes[pair + 1];
        // Both ends are included. An end that was not found gives the empty span at the start.
        const auto between = [](std::size_t first, std::size_t last) {
            return first == std::string_view::npos || last == std::string_view::npos ? Span{}
                                                                                     : Span{first, last + 1 - first};
        };
        if (piece == Piece::Tag) return between(in.rfind('<', open), in.find('>', close));
        if (piece == Piece::Attribute) return between(in.rfind(' ', open), close);
        // For "" the last position is one before the first, which gives a size of 0 between the
        // quotes.
        if (piece == Piece::Value) return between(open + 1, close - 1);
        const std::size_t within = open + Below(close - open);
        // The quotes stop both searches, so neither can fail. In "10 20", a start on the 1 gives
        // 10, and a start on the space gives 20.
        return between(in.find_last_of("\" ,", within) + 1, in.find_first_of("\" ,", within + 1) - 1);
    }

    std::string text;
    std::mt19937 random;
};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    for (const gp::FuzzTarget& each : gp::FuzzTargets()) {
        if (*argc > 1 && (*argv)[1] == fmt::format("--target={}", each.name)) target = &each;
    }
    if (target) return 0;
    fmt::print(stderr, "The first argument must be --target= and the name of a folder in tests/fuzz/corpus.\n");
    std::exit(2);
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string input{data, data + size};
    // The input decides, so that a finding can be repeated.
    const bool thorough = std::hash<std::string>{}(input) % kRunsPerThoroughOne == 0;
    // Stops at the first problem; libFuzzer treats the abort as a crash and keeps the input.
    for (const std::string& problem : target->Run(input, thorough)) {
        fmt::print(stderr, "{}\n", problem);
        std::abort();
    }
    return 0;
}

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize,
                                               unsigned seed) {
    Mutator mutator{data, size, seed};
    // One time in five libFuzzer changes the raw bytes, which also tries files with broken syntax.
    // Otherwise one to four changes follow.
    if (mutator.Below(5) == 0) return LLVMFuzzerMutate(data, size, maxSize);
    for (std::size_t changes = 1 + mutator.Below(4); changes > 0; --changes) mutator.Change();
    return mutator.CopyTo(data, maxSize);
}

extern "C" std::size_t LLVMFuzzerCustomCrossOver(const std::uint8_t* data, std::size_t size, const std::uint8_t* other,
                                                 std::size_t otherSize, std::uint8_t* out, std::size_t maxSize,
                                                 unsigned seed) {
    Mutator mutator{data, size, seed};
    mutator.Borrow({reinterpret_cast<const char*>(other), otherSize});
    return mutator.CopyTo(out, maxSize);
}
