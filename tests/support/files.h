#pragma once

#include <iosfwd>
#include <string>

#include "platform/graphics/draw_list.h"

namespace gp {

/// Makes the missing folders too.
void WriteFile(const std::string& path, const std::string& bytes);
/// Empty when there is no such file.
std::string ReadFile(const std::string& path);
/// The number of no process, old or new: none is given the highest, so a draft named after it has been abandoned.
std::string EndedProcess();
/// Makes an app count as installed while XDG_DATA_HOME is `dataHome`.
inline void InstallApp(const std::string& dataHome, const std::string& id) {
    WriteFile(dataHome + "/applications/" + id + ".desktop", "");
}

Bitmap PlainBitmap(int width, int height, Color32 color);
/// The bytes of a PNG file, for HarnessOptions::files.
std::string PngBytes(const Bitmap& bitmap);
/// Counts from the lower left, as the screen does.
Color32 PixelAt(const Bitmap& bitmap, int x, int y);

void PrintTo(const Color32& color, std::ostream* out);

}  // namespace gp
