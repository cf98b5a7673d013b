#include "platform/desktop/window_history.h"

namespace gp {

void WindowHistory::Report(const WindowReport& report, Clock::time_point at) {
    isManaged = isManaged || report.framed || (!report.fullScreen && report.size != opened);
    last = report;
    if (report.fullScreen) {
        // The game's own full screen is the player's choice, so the size before it was theirs.
        if (candidate) windowedSize = candidate->size;
        candidate.reset();
    } else if (report.maximised || IsFullScreenByWindowManager() || report.size == windowedSize) {
        candidate.reset();
    } else if (!candidate || candidate->size != report.size) {
        candidate = Candidate{.size = report.size, .since = at};
    } else if (at >= candidate->since + kHold) {
        // Only a report that still shows it: one read late, after a busy while, may be the first to say maximised.
        windowedSize = candidate->size;
        candidate.reset();
    }
}

bool WindowHistory::IsPlain() const {
    return !last.fullScreen && !last.maximised && !last.minimised && !IsFullScreenByWindowManager();
}

WindowPlacement WindowHistory::Placement() const {
    return {.fullScreen = last.fullScreen || IsFullScreenByWindowManager(),
            .maximised = last.maximised,
            .windowedSize = windowedSize};
}

bool WindowHistory::IsFullScreenByWindowManager() const {
    return isManaged && !last.framed && !last.fullScreen && !last.maximised && last.fillsDisplay;
}

}  // namespace gp
