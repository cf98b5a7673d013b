#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "platform/base/log.h"

namespace gp {

/// Lines that explain a later crash. Safe to use from any thread.
class CrashLog {
public:
    virtual ~CrashLog() = default;
    virtual void Write(LogLevel level, std::string_view text) = 0;
};

/// The last things that happened before an error. Safe to use from any thread.
class ErrorTrail {
public:
    virtual ~ErrorTrail() = default;
    virtual void AddBreadcrumb(std::string_view text) = 0;
};

using EventValue = std::variant<int, float, std::string>;
/// In the sender's order.
using EventParameters = std::vector<std::pair<std::string, EventValue>>;

/// An analytics service that takes every value as text.
class TextAnalytics {
public:
    using Pairs = std::vector<std::pair<std::string, std::string>>;

    virtual ~TextAnalytics() = default;

    /// `answer` runs on a worker thread; `status` names what is wrong when the service is not available.
    virtual void CheckReadiness(std::function<void(bool available, const std::string& status)> answer) = 0;
    virtual void Send(std::string_view name, const Pairs& parameters) = 0;
};

/// An analytics service whose values keep their types.
class TypedAnalytics {
public:
    virtual ~TypedAnalytics() = default;
    virtual void Send(std::string_view name, const std::optional<EventParameters>& parameters) = 0;
};

}  // namespace gp
