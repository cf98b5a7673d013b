/*
 * Sends each line to the current console, or to standard error without one. Scopes must end in
 * reverse order, as each restores the console it replaced.
 */
#include "platform/base/log.h"

#include <cstdio>
#include <mutex>
#include <string>
#include <utility>

namespace gp {
namespace {

std::mutex consoleMutex;
Console* currentConsole = nullptr;

Console* SwapConsole(Console* console) {
    const std::scoped_lock lock(consoleMutex);
    return std::exchange(currentConsole, console);
}

}  // namespace

ConsoleScope::ConsoleScope(Console& console) : previous(SwapConsole(&console)) {}

ConsoleScope::~ConsoleScope() {
    SwapConsole(previous);
}

void Log(LogLevel level, std::string_view text) {
    // The lock is held during Write, so no console is swapped out in mid-line, and Write must not
    // call Log itself.
    const std::scoped_lock lock(consoleMutex);
    if (currentConsole) {
        currentConsole->Write(level, text);
    } else {
        std::fprintf(stderr, "%.*s\n", static_cast<int>(text.size()), text.data());
    }
}

void LogUnhandled() noexcept {
    try {
        // Rethrows to learn the type, so this must run inside a catch block.
        throw;
    } catch (const std::exception& error) {
        LogError(std::string("Unhandled: ") + error.what());
    } catch (...) {
        LogError("Unhandled: an exception of an unknown type");
    }
}

}  // namespace gp
