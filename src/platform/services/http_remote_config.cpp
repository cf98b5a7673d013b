/*
 * Fetches one JSON object and serves its members as text. Fetch only starts the download; a later
 * Poll takes the answer, else the cached copy, else leaves the values as they are, and tells the
 * completion which it was. Values are replaced in TakeValues alone, and only by text that parses
 * as an object, so a bad answer never disturbs those already held.
 */
#include "platform/services/http_remote_config.h"

#include <fmt/core.h>

#include <system_error>

#include "platform/base/log.h"

namespace gp {
namespace {

constexpr std::string_view kCacheFile = "remote-config.json";
constexpr std::chrono::seconds kTimeLimit{10};
/// Small enough to be parsed within a frame.
constexpr std::size_t kSizeLimit = 64 << 10;

void Warn(std::string_view problem) {
    LogWarning(fmt::format("Remote values: {}", problem));
}

/// The attributes travel in headers, so that the address can be that of a plain file.
std::vector<std::string> Headers(const RemoteConfig::Attributes& attributes) {
    const Json app = Json::Object(attributes.begin(), attributes.end());
    return {"X-User-Attributes: {}", "X-App-Attributes: " + app.Dump()};
}

}  // namespace

void HttpRemoteConfig::Fetch(const std::string& url, const Attributes& attributes, Completion completed) {
    // Replacing the pointer drops an earlier download, and its completion is replaced with it. An
    // empty address leaves no download, so the next Poll goes straight to the cache.
    download = url.empty() ? nullptr : http.Get({url, kTimeLimit, kSizeLimit, Headers(attributes)});
    completion = std::move(completed);
}

std::string HttpRemoteConfig::GetString(std::string_view key, std::string_view fallback) const {
    const Json& value = values[key];
    // A JSON null gives the fallback too. Otherwise the text "5" and the number 5 both come back
    // as 5.
    if (value.IsNull()) return std::string{fallback};
    if (auto text = value.AsString()) return *text;
    return value.Dump();
}

std::string HttpRemoteConfig::GetJson(std::string_view key, std::string_view fallback) const {
    // Asking with an empty fallback makes a missing value and an empty text look alike, and both
    // give the caller's fallback.
    const std::string text = GetString(key, "");
    return text.empty() ? std::string{fallback} : text;
}

void HttpRemoteConfig::Poll() {
    if (!completion || (download && !download->done)) return;
    const auto answer = std::move(download);
    const ConfigOrigin origin = answer && TakeAnswer(*answer) ? ConfigOrigin::Remote
                                : TakeCache()                 ? ConfigOrigin::Cached
                                                              : ConfigOrigin::Default;
    // Cleared before the call, so that a completion may start another Fetch without its new
    // completion being wiped afterwards.
    const Completion notify = std::exchange(completion, nullptr);
    Guarded([&] { notify(origin); });
}

bool HttpRemoteConfig::TakeAnswer(const Download& answer) {
    if (!answer.error.empty() || !TakeValues(answer.body)) {
        Warn(answer.error.empty() ? "the answer is not a JSON object" : answer.error);
        return false;
    }
    // The values are already in use here, so a failed write costs only the cached copy and the
    // answer still counts as remote.
    try {
        data.Write(kCacheFile, answer.body);
    } catch (const std::system_error& error) {
        Warn(error.what());
    }
    return true;
}

bool HttpRemoteConfig::TakeCache() {
    try {
        const auto cached = data.Read(kCacheFile);
        // No cached copy is no error: it gives false without a warning.
        return cached && TakeValues(*cached);
    } catch (const std::system_error& error) {
        Warn(error.what());
        return false;
    }
}

bool HttpRemoteConfig::TakeValues(std::string_view text) {
    auto parsed = Json::Parse(text);
    if (!parsed || !parsed->IsObject()) return false;
    values = std::move(*parsed);
    return true;
}

}  // namespace gp
