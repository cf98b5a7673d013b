#include "platform/desktop/window_placement.h"

#include <fmt/core.h>

#include <system_error>

#include "platform/base/log.h"
#include "platform/desktop/launch.h"
#include "platform/resources/json.h"
#include "platform/services/data_folder.h"

namespace gp {
namespace {

namespace fs = std::filesystem;

constexpr const char* kFile = "window.json";
/// The game writes a few dozen bytes.
constexpr std::uintmax_t kLargestRecord = 4096;

/// The size is written as --screen takes it, so that both accept the same sizes.
std::optional<WindowPlacement> Parse(std::string_view text) {
    const std::optional<Json> record = Json::Parse(text);
    if (!record) return {};
    const std::optional<bool> fullScreen = (*record)["fullScreen"].AsBool();
    // Older records have no such mark, and were left unmaximised.
    const Json& maximisedMark = (*record)["maximised"];
    const std::optional<bool> maximised = maximisedMark.IsNull() ? false : maximisedMark.AsBool();
    const std::optional<Vec2> size = ParseScreenSize((*record)["size"].AsString().value_or(""));
    if (!fullScreen || !maximised || !size || size->x < kSmallestWindow.x || size->y < kSmallestWindow.y) return {};
    return WindowPlacement{.fullScreen = *fullScreen, .maximised = *maximised, .windowedSize = *size};
}

/// Nothing when there is no such file. A file larger than any record is left unread, as an empty text, which is
/// damaged too: reading it would hold the window back and take as much memory as it is long.
std::optional<std::string> ReadRecord(const DataFolder& folder, const fs::path& file) {
    std::error_code error;
    const std::uintmax_t bytes = fs::file_size(file, error);
    if (!error && bytes > kLargestRecord) return std::string{};
    return folder.Read(kFile);
}

/// Kept for whoever wants to know what went wrong; the next quit writes a new record in its place.
bool SetAside(const fs::path& file) {
    std::error_code error;
    fs::rename(file, fs::path{file} += ".damaged", error);
    return !error;
}

}  // namespace

std::optional<WindowPlacement> ReadWindowPlacement(const fs::path& dataFolder) {
    const DataFolder folder{dataFolder};
    const fs::path file = folder.Locate(kFile);
    try {
        const std::optional<std::string> text = ReadRecord(folder, file);
        if (!text) {
            LogInfo(fmt::format("Window: {} does not exist yet; opening the usual window", file.string()));
            return {};
        }
        if (auto placement = Parse(*text)) return placement;
        LogWarning(fmt::format("Window: {} is damaged{}; opening the usual window", file.string(),
                               SetAside(file) ? " and was set aside" : ""));
    } catch (const std::exception& error) {
        LogWarning(fmt::format("Window: cannot read {} ({}); opening the usual window", file.string(), error.what()));
    }
    return {};
}

void WriteWindowPlacement(const fs::path& dataFolder, const WindowPlacement& placement) {
    const Json record{Json::Object{{"fullScreen", placement.fullScreen},
                                   {"maximised", placement.maximised},
                                   {"size", fmt::format("{}x{}", TruncateToInt(placement.windowedSize.x),
                                                        TruncateToInt(placement.windowedSize.y))}}};
    try {
        DataFolder{dataFolder}.Write(kFile, record.Dump(true) + "\n");
    } catch (const std::exception& error) {
        LogWarning(fmt::format("Window: cannot keep how it was left: {}", error.what()));
    }
}

}  // namespace gp
