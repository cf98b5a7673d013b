#pragma once

#include <filesystem>
#include <optional>

#include "platform/base/math.h"

namespace gp {

/// The least that the player can shrink the window to. A record of less was not written by the game.
inline constexpr Vec2 kSmallestWindow{320, 240};

/// How the player left the window, kept in the data folder so that the next start opens it the same way.
struct WindowPlacement {
    bool fullScreen = false;
    bool maximised = false;
    /// In points. While in full screen or maximised, the size to go back to.
    Vec2 windowedSize{1};
};

/// Nothing when the folder holds no usable record, which is logged with the file's name: the usual window is
/// as good a start as any. A damaged record is set aside.
std::optional<WindowPlacement> ReadWindowPlacement(const std::filesystem::path& dataFolder);

/// Replaces the record in one step. A failure is only logged, since the game is over by then.
void WriteWindowPlacement(const std::filesystem::path& dataFolder, const WindowPlacement& placement);

}  // namespace gp
