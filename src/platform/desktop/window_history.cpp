#include "platform/desktop/window_history.h"

namespace gp {

void WindowHistory::Report(const WindowReport& report, Clock::time_point at) {
    if (HasHeld(at)) {
        windowedSize = candidate->size;
        candidate.reset();
    }
    isManaged = isManaged || report.framed || (!report.fullScreen && report.size != opened);
    last = report;
    if (IsPlain()) {
        if (report.size == windowedSize) {
            candidate.reset();
        } else if (!candidate || candidate->size != report.size) {
            candidate = Candidate{.size = report.size, .since = at};
        }
    } else if (report.fullScreen) {
        // The game's own full screen is the player's choice, so the size before it was theirs.
        if (candidate) windowedSize = candidate->size;
        candidate.reset();
    } else if (!report.minimised) {
        candidate.reset();
    }
}

bool WindowHistory::IsPlain() const {
    return !last.fullScreen && !last.maximised && !last.minimised && !IsFullScreenByWindowManager();
}

WindowHistory::Clock::time_point WindowHistory::SettlesAt() const {
    return candidate ? candidate->since + kHold : Clock::time_point::min();
}

WindowPlacement WindowHistory::Placement(Clock::time_point now) const {
    return {.fullScreen = last.fullScreen || IsFullScreenByWindowManager(),
            .maximised = last.maximised,
            .windowedSize = HasHeld(now) ? candidate->size : windowedSize};
}

bool WindowHistory::IsFullScreenByWindowManager() const {
    return isManaged && !last.framed && !last.fullScreen && !last.maximised && last.fillsDisplay;
}

bool WindowHistory::HasHeld(Clock::time_point now) const {
    return candidate && now >= SettlesAt();
}

}  // namespace gp
