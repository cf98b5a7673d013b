#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/services/services.h"

namespace gp {

struct DesktopServiceOptions {
    std::filesystem::path dataFolder;
    /// The asset packs of the installation are in the folder "packs" beside it.
    std::filesystem::path contentFolder = {};
    /// In place of the system's opener.
    std::function<void(const std::string& url)> openLink = {};
    /// In place of the system's language; a name such as "English".
    std::optional<std::string> systemLanguage = {};
    /// In place of the state of the network interfaces.
    std::function<bool()> isInternetReachable = {};
    /// Sees every analytics event once.
    std::function<void(std::string_view name, const EventParameters& parameters)> onEvent = {};
    /// Sees every line of the crash log, on whichever thread wrote it.
    std::function<void(LogLevel level, std::string_view text)> onCrashLog = {};
};

/// The real services of a desktop machine. They serve one run of the game.
Services MakeDesktopServices(DesktopServiceOptions options);

/// "$XDG_DATA_HOME/" + `application`, with the usual fallback under the home folder.
std::filesystem::path DefaultDataFolder(std::string_view application);

}  // namespace gp
