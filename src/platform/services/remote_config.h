#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace gp {

/// Where the values of a finished fetch come from.
enum class ConfigOrigin { Default, Cached, Remote };

/// Values that can be tuned from a server after release.
class RemoteConfig {
public:
    /// What the server is told about this build.
    using Attributes = std::vector<std::pair<std::string, bool>>;
    using Completion = std::function<void(ConfigOrigin)>;

    virtual ~RemoteConfig() = default;

    /// `completed` runs once, during a later Poll(). With an empty `url` nothing leaves the machine.
    virtual void Fetch(const std::string& url, const Attributes& attributes, Completion completed) = 0;
    /// A value that is not text comes as its JSON.
    virtual std::string GetString(std::string_view key, std::string_view fallback) const = 0;
    /// The value as JSON text, whether the server nested it or sent it as text.
    virtual std::string GetJson(std::string_view key, std::string_view fallback) const = 0;
    virtual void Poll() = 0;
};

}  // namespace gp
