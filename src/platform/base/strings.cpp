/*
 * Cuts, trims and rewrites text and reads numbers from it, treating only ASCII characters as white
 * space or letters. SplitWords and both number readers start with Trim, and the readers end in
 * ParseWhole. Trim returns a view into its argument, whose characters must outlive it, while the
 * other functions that return text give copies.
 */
#include "platform/base/strings.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace gp {
namespace {

constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";

bool IsSign(char letter) {
    return letter == '+' || letter == '-';
}

template <class Number>
std::optional<Number> ParseWhole(std::string_view text) {
    // from_chars takes a minus but no plus.
    if (text.size() > 1 && text[0] == '+' && text[1] != '-') text.remove_prefix(1);
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // A number must use up the whole text, so "12px" and "" give nothing, as does a value out of
    // range.
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    for (std::size_t end = 0; (end = text.find(separator)) != text.npos; text.remove_prefix(end + 1)) {
        pieces.emplace_back(text.substr(0, end));
    }
    pieces.emplace_back(text);
    return pieces;
}

std::vector<std::string> SplitWords(std::string_view text) {
    std::vector<std::string> words;
    for (text = Trim(text); !text.empty(); text = Trim(text.substr(words.back().size()))) {
        words.emplace_back(text.substr(0, text.find_first_of(kWhiteSpace)));
    }
    return words;
}

std::string_view Trim(std::string_view text) {
    const std::size_t first = text.find_first_not_of(kWhiteSpace);
    if (first == text.npos) return {};
    return text.substr(first, text.find_last_not_of(kWhiteSpace) - first + 1);
}

std::string ToLower(std::string_view text) {
    std::string lower(text);
    for (char& letter : lower) {
        if (letter >= 'A' && letter <= 'Z') letter = static_cast<char>(letter - 'A' + 'a');
    }
    return lower;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // Moves past each match, so text put in is never searched again. An empty `from` would match
    // forever, hence the check.
    for (std::size_t at = 0; !from.empty() && (at = text.find(from)) != text.npos;
         text.remove_prefix(at + from.size())) {
        result.append(text.substr(0, at)).append(to);
    }
    return result.append(text);
}

std::string FileStem(std::string_view path) {
    // Without a slash, npos + 1 wraps to 0 and the whole path is kept. "a/b.tar.gz" gives "b.tar".
    const std::string_view file = path.substr(path.find_last_of("/\\") + 1);
    return std::string(file.substr(0, file.rfind('.')));
}

std::optional<float> ParseFloat(std::string_view text) {
    std::string plain(Trim(text));
    // Checked while the commas are still there: ",5" would otherwise read as 5.
    if (plain.empty() || plain.front() == ',') return std::nullopt;
    // Brings a trailing sign to the front: "1,234.5-" becomes "-1,234.5" and then "-1234.5".
    if (IsSign(plain.back())) std::rotate(plain.begin(), plain.end() - 1, plain.end());
    // With neither point nor exponent the search gives npos, on which the second substr below
    // would throw.
    const std::size_t wholePart = std::min(plain.find_first_of(".eE"), plain.size());
    plain = ReplaceAll(plain.substr(0, wholePart), ",", "") + plain.substr(wholePart);
    const std::optional<float> value = ParseWhole<float>(plain);
    return value && std::isfinite(*value) ? value : std::nullopt;
}

std::optional<int> ParseInt(std::string_view text) {
    return ParseWhole<int>(Trim(text));
}

}  // namespace gp
