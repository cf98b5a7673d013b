/*
 * Replays scripted window reports on a simulated clock and checks which placement would be
 * recorded when the game quits. Each row of the table gives timed reports, a moment to quit and
 * perhaps a stretch in which nothing is read. A frame loop feeds the latest report to the history
 * and, from the quit on, continues until the history has settled. The expected windowed size is
 * the one the player chose, not one that came with maximising or full screen.
 */
#include "platform/desktop/window_history.h"

#include <gtest/gtest.h>

#include <vector>

namespace gp {
namespace {

using namespace std::chrono_literals;
using Clock = WindowHistory::Clock;

constexpr Vec2 kLeft{960, 540};
// Lower than the display, unlike a window that fills it, so the two imposed sizes can be told
// apart.
constexpr Vec2 kMaximised{1600, 876};
constexpr Vec2 kDisplay{1600, 900};
constexpr Vec2 kResized{1100, 600};

WindowReport Plain(Vec2 size) {
    return {.size = size, .framed = true};
}

WindowReport Maximised(Vec2 size) {
    return {.size = size, .maximised = true, .framed = true};
}

/// The window system's report, from when it is made.
struct Step {
    std::chrono::milliseconds at;
    WindowReport report;
};

/// A while in which the game reads nothing.
struct Busy {
    std::chrono::milliseconds from{0};
    std::chrono::milliseconds until{0};
};

/// What the game records when it is told to quit at `quit`. It reads the window each frame that it is not busy, and
/// at the quit it goes on reading until no new size waits to be seen to have held.
WindowPlacement RecordAtQuit(const std::vector<Step>& steps, std::chrono::milliseconds quit, Busy busy) {
    constexpr std::chrono::milliseconds kFrame{20};
    WindowHistory history{kLeft};
    // As it opens, before a window manager has framed it.
    WindowReport shown{.size = kLeft};
    auto next = steps.begin();
    // The time is only counted, not waited for. The limit of one simulated minute turns a history
    // that never settles into a failure instead of a hang.
    for (std::chrono::milliseconds now{0}; now < 1min; now += kFrame) {
        // Steps must be in order of time, as the iterator only moves forward. If several fall due
        // in one frame, the last one wins, as a poll would see it.
        for (; next != steps.end() && next->at <= now; ++next) shown = next->report;
        // Reports still replace one another while the game is busy, but the history hears of none.
        // With a busy time from 1010 to 2500 ms, the report of 1020 ms is first read at 2500 ms,
        // and the long gap must not count as the earlier size having held.
        if (now >= busy.from && now < busy.until) continue;
        history.Report(shown, Clock::time_point{now});
        // The quit is checked after the report, so a state that arrives in this frame still
        // counts. A quit at 1010 ms is first noticed at 1020 ms, and the loop must go on to 1300
        // ms if the maximised state comes only then.
        if (now >= quit && !history.IsSettling()) return history.Placement();
    }
    ADD_FAILURE() << "The quit waits for ever";
    return {};
}

TEST(WindowHistory, ThePlayersSizeIsNeverOneThatWasImposedWhateverTheOrderOfTheReports) {
    // The rows come in contrasting pairs. A maximised size seen 20 ms before its state is dropped,
    // while a resize held for only 100 ms before the game's own full screen is kept. A window that
    // fills the display counts as full screen, unless it is also reported as maximised.
    const struct {
        const char* order;
        std::vector<Step> steps;
        std::chrono::milliseconds quit;
        WindowPlacement expected;
        Busy busy{};
    } rows[] = {
        {"the size before the state",
         {{1000ms, Plain(kMaximised)}, {1020ms, Maximised(kMaximised)}},
         5s,
         {.maximised = true, .windowedSize = kLeft}},
        {"the state before the size",
         {{1000ms, Maximised(kLeft)}, {1020ms, Maximised(kMaximised)}},
         5s,
         {.maximised = true, .windowedSize = kLeft}},
        {"a quit between the two",
         {{1000ms, Plain(kMaximised)}, {1300ms, Maximised(kMaximised)}},
         1010ms,
         {.maximised = true, .windowedSize = kLeft}},
        {"the player's resize, then a quit at once", {{1000ms, Plain(kResized)}}, 1010ms, {.windowedSize = kResized}},
        {"the size that it still has a moment after it is given back, and a quit",
         {{1000ms, Maximised(kMaximised)}, {2000ms, Plain(kMaximised)}, {2020ms, Plain(kLeft)}},
         2010ms,
         {.windowedSize = kLeft}},
        {"the player's resize, then the game's own full screen at once",
         {{1000ms, Plain(kResized)},
          {1100ms, {.size = kResized, .fullScreen = true, .framed = true}},
          {1120ms, {.size = kDisplay, .fullScreen = true, .fillsDisplay = true}}},
         5s,
         {.fullScreen = true, .windowedSize = kResized}},
        {"the window manager's full screen",
         {{1000ms, Plain(kDisplay)}, {1020ms, {.size = kDisplay, .fillsDisplay = true}}},
         5s,
         {.fullScreen = true, .windowedSize = kLeft}},
        {"the window manager's full screen before the game first looks",
         {{3000ms, {.size = kDisplay, .fillsDisplay = true}}},
         5s,
         {.fullScreen = true, .windowedSize = kLeft}},
        {"maximised, then drawn without a frame",
         {{1000ms, Maximised(kMaximised)}, {2000ms, {.size = kDisplay, .maximised = true, .fillsDisplay = true}}},
         5s,
         {.maximised = true, .windowedSize = kLeft}},
        {"the size, then the game busy for longer than the hold before it reads the state",
         {{1000ms, Plain(kMaximised)}, {1020ms, Maximised(kMaximised)}},
         5s,
         {.maximised = true, .windowedSize = kLeft},
         {.from = 1010ms, .until = 2500ms}},
        {"the player's resize, maximised once it has held",
         {{1000ms, Plain(kResized)}, {3000ms, Plain(kMaximised)}, {3020ms, Maximised(kMaximised)}},
         5s,
         {.maximised = true, .windowedSize = kResized}},
        {"minimised before a resize has held",
         {{1000ms, Plain(kResized)}, {1100ms, {.size = kResized, .minimised = true}}},
         5s,
         {.windowedSize = kResized}},
    };
    for (const auto& row : rows) {
        // Names the row in the message of any check that fails below.
        SCOPED_TRACE(row.order);
        const WindowPlacement recorded = RecordAtQuit(row.steps, row.quit, row.busy);
        EXPECT_EQ(recorded.fullScreen, row.expected.fullScreen);
        EXPECT_EQ(recorded.maximised, row.expected.maximised);
        EXPECT_EQ(recorded.windowedSize, row.expected.windowedSize);
    }
}

}  // namespace
}  // namespace gp
