/*
 * Reads a screen size from text and finds the content folder from the running program's own path.
 */
#include "platform/desktop/launch.h"

#include <filesystem>

#include "platform/base/strings.h"

namespace gp {

std::optional<Vec2> ParseScreenSize(std::string_view text) {
    const auto sides = Split(text, 'x');
    if (sides.size() != 2) return std::nullopt;
    // A side that is no number becomes 0 and fails the check below.
    const int width = ParseInt(sides[0]).value_or(0);
    const int height = ParseInt(sides[1]).value_or(0);
    if (std::min(width, height) < 1 || std::max(width, height) > kMaxScreenSide) return std::nullopt;
    return Vec2{width, height};
}

std::string FindContentFolder(std::string_view application) {
    namespace fs = std::filesystem;
    std::error_code error;
    const fs::path folder = fs::read_symlink("/proc/self/exe", error).parent_path();
    const fs::path beside = folder / "content";
    // For "/opt/bin/game" this is "/opt/share/", then `application`, then "content".
    const fs::path installed = folder.parent_path() / "share" / application / "content";
    // When neither folder exists, the one beside the program is returned, so the result may not
    // exist.
    return !fs::is_directory(beside, error) && fs::is_directory(installed, error) ? installed : beside;
}

}  // namespace gp
