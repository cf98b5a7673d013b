#pragma once

#include <chrono>
#include <optional>

#include "platform/desktop/window_placement.h"

namespace gp {

/// What the window system says of the game's window at one moment.
struct WindowReport {
    /// In points.
    Vec2 size{1};
    /// In the game's own full screen.
    bool fullScreen = false;
    bool maximised = false;
    /// Or hidden.
    bool minimised = false;
    /// The window manager draws a frame around it.
    bool framed = false;
    /// At the corner of its display, and of the display's size.
    bool fillsDisplay = false;
};

/// Follows the window system's reports on the game's window, to tell how the player left it. A window manager that
/// maximises the window or fills the screen with it may report the new size before the new state, and a window that
/// it gives back may keep the imposed size for a moment. So a plain size is the one to go back to only once a report
/// shows that it has held for a while, and a change that turns into maximised or full screen within that while never
/// counts.
class WindowHistory {
public:
    using Clock = std::chrono::steady_clock;
    /// Far longer than the window system takes between the size and the state, even on a busy machine, and shorter
    /// than a player takes to let go of the window's edge and quit.
    static constexpr Clock::duration kHold = std::chrono::seconds{1};

    /// `opened` is the size that the window was opened at, the one to go back to until the player makes another.
    explicit WindowHistory(Vec2 opened) : opened(opened), windowedSize(opened) {}

    /// The window as it is when read `at`, which may be long after the window system changed it.
    void Report(const WindowReport& report, Clock::time_point at);
    /// Neither in full screen, maximised nor minimised, so that its size and place are the player's.
    bool IsPlain() const;
    /// A plain size waits to be seen to have held, so the window must be reported again, events or none, until then.
    bool IsSettling() const { return candidate.has_value(); }
    /// As the window was at the last report, to be opened so again.
    WindowPlacement Placement() const;

private:
    /// A plain size that is not yet known to be the player's.
    struct Candidate {
        Vec2 size;
        Clock::time_point since;
    };

    /// In full screen without the game's doing: a window that a window manager has handled fills its display without
    /// a frame. A maximised window is maximised, though some desktops draw it without a frame as well.
    bool IsFullScreenByWindowManager() const;

    Vec2 opened;
    WindowReport last;
    /// A window manager has framed the window, or given it a size of its own. The game may not read its reports
    /// until they are over, since it can be slow to start.
    bool isManaged = false;
    Vec2 windowedSize;
    std::optional<Candidate> candidate;
};

}  // namespace gp
