/*
 * Reads and writes whole files as bytes, and makes and inspects small bitmaps for tests.
 */
#include "support/files.h"

#include <fmt/core.h>
#include <filesystem>
#include <fstream>

#include "platform/base/strings.h"
#include "platform/desktop/picture_files.h"
#include "playtest/temporary_folder.h"

namespace gp {

void WriteFile(const std::string& path, const std::string& bytes) {
    std::filesystem::create_directories(std::filesystem::path{path}.parent_path());
    std::ofstream{path, std::ios::binary} << bytes;
}

std::string ReadFile(const std::string& path) {
    std::ifstream file{path, std::ios::binary};
    return {std::istreambuf_iterator<char>{file}, {}};
}

std::string EndedProcess() {
    // Linux hands out numbers below pid_max only, so the limit itself belongs to no process.
    // Trimming drops the line break.
    return std::string{Trim(ReadFile("/proc/sys/kernel/pid_max"))};
}

Bitmap PlainBitmap(int width, int height, Color32 color) {
    Bitmap bitmap{width, height};
    for (int i = 0; i < width * height; ++i)
        bitmap.rgba.insert(bitmap.rgba.end(), {color.r, color.g, color.b, color.a});
    return bitmap;
}

std::string PngBytes(const Bitmap& bitmap) {
    // The picture takes a detour through a file, and the folder has to live until that has been
    // read back.
    const TemporaryFolder folder;
    const std::string file = folder.Path() + "/picture.png";
    WritePng(bitmap, file);
    return ReadFile(file);
}

Color32 PixelAt(const Bitmap& bitmap, int x, int y) {
    // Rows are stored from the top down, hence the flip. In a bitmap 4 wide and 10 high, (1, 0) is
    // at (9 * 4 + 1) * 4 = 148.
    const std::size_t at = (static_cast<std::size_t>(bitmap.height - 1 - y) * bitmap.width + x) * 4;
    return {bitmap.rgba.at(at), bitmap.rgba.at(at + 1), bitmap.rgba.at(at + 2), bitmap.rgba.at(at + 3)};
}

void PrintTo(const Color32& color, std::ostream* out) {
    *out << fmt::format("#{:02x}{:02x}{:02x}{:02x}", color.r, color.g, color.b, color.a);
}

}  // namespace gp
