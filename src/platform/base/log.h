#pragma once

#include <exception>
#include <string_view>

namespace gp {

enum class LogLevel { Info, Warning, Error };

/// Where console lines go. Lines may arrive from any thread.
class Console {
public:
    virtual ~Console() = default;
    virtual void Write(LogLevel level, std::string_view text) = 0;
};

/// Routes Log() to a console while it lives. Without one, lines go to standard error.
class ConsoleScope {
public:
    explicit ConsoleScope(Console& console);
    ~ConsoleScope();
    ConsoleScope(const ConsoleScope&) = delete;
    ConsoleScope& operator=(const ConsoleScope&) = delete;

private:
    Console* previous;
};

void Log(LogLevel level, std::string_view text);
inline void LogInfo(std::string_view text) {
    Log(LogLevel::Info, text);
}
inline void LogWarning(std::string_view text) {
    Log(LogLevel::Warning, text);
}
inline void LogError(std::string_view text) {
    Log(LogLevel::Error, text);
}

/// Logs the exception in flight as an error line that starts with "Unhandled: ".
void LogUnhandled() noexcept;

/// Runs game code on behalf of the runtime: one failing callback must not take the frame down with it.
template <class Callback>
void Guarded(Callback&& callback) noexcept {
    try {
        callback();
    } catch (...) {
        LogUnhandled();
    }
}

}  // namespace gp
