#include "platform/resources/content_check.h"

#include <fmt/core.h>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/base/log.h"
#include "platform/resources/json.h"
#include "platform/resources/xml.h"

namespace gp {
namespace {

namespace fs = std::filesystem;

/// A line of "SIZE PATH" for each file, then the line "end".
constexpr const char* kManifest = "manifest.txt";

/// The last page of an Ogg file carries a flag, and a table of the lengths of its segments.
bool EndsWithLastPage(std::string_view ogg) {
    constexpr std::size_t kFlags = 5;
    constexpr std::size_t kHeaderSize = 27;
    constexpr char kEndOfStream = 4;
    const std::string_view page = ogg.substr(std::min(ogg.rfind("OggS"), ogg.size()));
    if (page.size() < kHeaderSize || !(page[kFlags] & kEndOfStream)) return false;
    const std::size_t segments = static_cast<unsigned char>(page[kHeaderSize - 1]);
    std::size_t size = kHeaderSize + segments;
    for (const unsigned char length : page.substr(kHeaderSize, segments)) size += length;
    return page.size() >= size;
}

/// Whether the file ends as its format demands. Of an unknown format nothing can be said, so it passes.
bool IsWhole(const fs::path& file) {
    std::ostringstream text;
    text << std::ifstream{file, std::ios::binary}.rdbuf();
    const std::string bytes = std::move(text).str();
    const fs::path ending = file.extension();
    if (ending == ".xml") return ParseXml(bytes).error.empty();
    if (ending == ".json") return Json::Parse(bytes).has_value();
    if (ending == ".png") return bytes.ends_with("IEND\xae\x42\x60\x82");
    if (ending == ".jpg") return bytes.ends_with("\xff\xd9");
    return ending != ".ogg" || EndsWithLastPage(bytes);
}

void Warn(std::string_view path, std::string_view fault) {
    LogWarning(fmt::format("Content: {} is {}", path, fault));
}

}  // namespace

void CheckContent(const std::string& folder) {
    std::ifstream manifest{folder + "/" + kManifest};
    // A folder that was put together by hand has none.
    if (!manifest) return LogInfo(fmt::format("Content: {} is missing, so the files are not checked", kManifest));

    // Only a file that has shrunk is opened, which keeps the start quick.
    std::uintmax_t bakedSize = 0;
    for (std::string path; manifest >> bakedSize && std::getline(manifest >> std::ws, path) && !manifest.eof();) {
        const fs::path file = folder + "/" + path;
        std::error_code missing;
        const std::uintmax_t size = fs::file_size(file, missing);
        if (missing) {
            Warn(path, "missing");
        } else if (size < bakedSize && !IsWhole(file)) {
            Warn(path, "cut short");
        }
    }
    manifest.clear();
    if (std::string last; !(manifest >> last) || last != "end") Warn(kManifest, "cut short");
}

}  // namespace gp
