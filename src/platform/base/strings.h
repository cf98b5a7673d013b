#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace gp {

/// Cuts at every `separator`; empty pieces stay, so "" gives one empty piece.
std::vector<std::string> Split(std::string_view text, char separator);
/// Cuts at runs of white space; there are no empty pieces.
std::vector<std::string> SplitWords(std::string_view text);
std::string_view Trim(std::string_view text);
/// Changes ASCII letters only.
std::string ToLower(std::string_view text);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);
inline bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != text.npos;
}
/// The part after the last "/" or "\", up to its last ".".
std::string FileStem(std::string_view path);

/// Reads a finite decimal without the locale. Accepts surrounding white space, a leading or trailing sign,
/// "," between digit groups and an exponent.
std::optional<float> ParseFloat(std::string_view text);
/// Accepts surrounding white space and a leading sign.
std::optional<int> ParseInt(std::string_view text);

}  // namespace gp
