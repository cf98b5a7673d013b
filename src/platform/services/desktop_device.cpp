#include "platform/services/desktop_device.h"

#include <fmt/core.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <random>
#include <system_error>
#include <thread>

#include "platform/base/strings.h"

namespace gp {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kIdentifierFile = "device-id";

constexpr std::pair<std::string_view, const char*> kLanguages[] = {
    {"ar", "Arabic"},     {"cs", "Czech"},      {"da", "Danish"},    {"de", "German"},     {"en", "English"},
    {"es", "Spanish"},    {"fr", "French"},     {"hu", "Hungarian"}, {"id", "Indonesian"}, {"it", "Italian"},
    {"ja", "Japanese"},   {"ko", "Korean"},     {"ms", "Malay"},     {"nl", "Dutch"},      {"pl", "Polish"},
    {"pt", "Portuguese"}, {"ro", "Romanian"},   {"ru", "Russian"},   {"th", "Thai"},       {"tr", "Turkish"},
    {"uk", "Ukrainian"},  {"vi", "Vietnamese"},
};

/// An empty variable counts as unset.
std::string Environment(const char* name, const char* fallback = "") {
    const char* value = std::getenv(name);
    return value && *value ? value : fallback;
}

bool IsIdentifier(std::string_view text) {
    return text.size() == 32 && text.find_first_not_of("0123456789ABCDEF") == text.npos;
}

std::string RandomIdentifier() {
    std::random_device random;
    return fmt::format("{:08X}{:08X}{:08X}{:08X}", random(), random(), random(), random());
}

/// Web pages and store pages alone. Links may come from remote values, and the opener would take anything else for an
/// option, or open a local file, which may be a program.
bool IsWebOrStoreLink(const std::string& url) {
    constexpr std::string_view kSchemes[] = {"http://", "https://", "market://", "samsungapps://", "amzn://"};
    const std::string lower = ToLower(url);
    return std::ranges::any_of(
        kSchemes, [&](std::string_view scheme) { return lower.size() > scheme.size() && lower.starts_with(scheme); });
}

void RunSystemOpener(const std::string& url) {
    const char* arguments[] = {"xdg-open", url.c_str(), nullptr};
    // The browser outlives the game, and must not hold on to its files and sockets.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
    pid_t child = 0;
    const int error = posix_spawnp(&child, arguments[0], &actions, nullptr, const_cast<char**>(arguments), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error) return LogError(fmt::format("Cannot open {}: {}", url, std::generic_category().message(error)));
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();
}

}  // namespace

std::string LanguageOfLocale(std::string_view locale) {
    const std::string_view code = locale.substr(0, locale.find_first_of("_.@:"));
    if (code == "zh") {
        const std::string_view region = locale.substr(code.size(), 3);
        return region == "_TW" || region == "_HK" || region == "_MO" ? "ChineseTraditional" : "ChineseSimplified";
    }
    for (const auto& [known, name] : kLanguages) {
        if (code == known) return name;
    }
    return "Unknown";
}

fs::path UserDataHome() {
    const fs::path configured = Environment("XDG_DATA_HOME");
    return configured.is_absolute() ? configured : fs::path{Environment("HOME", ".")} / ".local/share";
}

std::string DesktopDevice::Identifier() {
    if (!identifier.empty()) return identifier;
    identifier = RandomIdentifier();
    try {
        const std::string kept{Trim(data.Read(kIdentifierFile).value_or(""))};
        if (IsIdentifier(kept)) {
            identifier = kept;
        } else {
            data.Write(kIdentifierFile, identifier + "\n");
        }
    } catch (const std::system_error& error) {
        LogWarning(fmt::format("Cannot keep the device identifier: {}", error.what()));
    }
    return identifier;
}

std::string DesktopDevice::SystemLanguage() const {
    if (options.systemLanguage) return *options.systemLanguage;
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (const std::string locale = Environment(variable); !locale.empty()) return LanguageOfLocale(locale);
    }
    return LanguageOfLocale("");
}

bool DesktopDevice::IsInternetReachable() const {
    if (options.isInternetReachable) return options.isInternetReachable();
    // Asking a server would take time and leave the machine; a connected interface has to do.
    ifaddrs* interfaces = nullptr;
    if (getifaddrs(&interfaces) != 0) return false;
    bool connected = false;
    for (const ifaddrs* entry = interfaces; entry && !connected; entry = entry->ifa_next) {
        const int family = entry->ifa_addr ? entry->ifa_addr->sa_family : AF_UNSPEC;
        connected = (family == AF_INET || family == AF_INET6) && (entry->ifa_flags & IFF_RUNNING) &&
                    !(entry->ifa_flags & IFF_LOOPBACK);
    }
    freeifaddrs(interfaces);
    return connected;
}

bool DesktopDevice::IsAppInstalled(const std::string& id) const {
    if (id.empty() || Contains(id, "/") || id.find('\0') != id.npos) return false;
    auto folders = Split(Environment("XDG_DATA_DIRS", "/usr/local/share:/usr/share"), ':');
    folders.push_back(UserDataHome());
    return std::ranges::any_of(folders, [&](const fs::path& folder) {
        std::error_code unreadable;
        return folder.is_absolute() && fs::is_regular_file(folder / "applications" / (id + ".desktop"), unreadable);
    });
}

void DesktopDevice::OpenLink(const std::string& url) {
    if (!IsWebOrStoreLink(url)) return LogError("Not a link: " + url);
    if (options.openLink) return options.openLink(url);
    RunSystemOpener(url);
}

}  // namespace gp
