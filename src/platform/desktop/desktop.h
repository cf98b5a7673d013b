#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/math.h"

namespace gp {

struct DesktopOptions {
    std::string title;
    /// A picture file of the content, with its ending.
    std::string icon;
    /// Font resources to open ahead of their first use.
    std::vector<std::string> fonts;
    std::string contentFolder;
    std::string dataFolder;
    /// The window's size in points, for this run alone. When not given, the window opens as the player last left
    /// it, or at a size that suits the monitor.
    std::optional<Vec2> screen;
    /// When not given, from the monitor.
    std::optional<float> dpi;
    bool debugBuild = false;
    /// For measuring: told after each frame how long it took, drawing included.
    std::function<void(std::chrono::steady_clock::duration)> onFrame;
};

/// Makes a runtime in a window, calls `start`, and runs frames until the game, the player or a signal (SIGINT,
/// SIGTERM) ends it. Throws std::runtime_error, with a message for the player, when it cannot begin.
void RunOnDesktop(const DesktopOptions& options, const std::function<void()>& start);

}  // namespace gp
