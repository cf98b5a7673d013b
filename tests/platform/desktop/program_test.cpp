#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest-spi.h>
#include <chrono>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <thread>

#include "platform/base/strings.h"
#include "platform/desktop/launch.h"
#include "platform/desktop/window_history.h"
#include "platform/preferences/sqlite_storage.h"
#include "platform/resources/json.h"
#include "playtest/temporary_folder.h"
#include "support/child_process.h"
#include "support/files.h"
#include "support/game_test.h"
#include "support/paths.h"
#include "support/real_time.h"

namespace gp {
namespace {

using testing::HasSubstr;
using Words = std::vector<std::string>;

constexpr int kWidth = 800;
constexpr int kHeight = 450;

/// Looks seldom, since each look reads a whole screen.
bool Eventually(const std::function<bool()>& condition, std::chrono::seconds limit = std::chrono::seconds{60}) {
    return PumpUntil([] { std::this_thread::sleep_for(std::chrono::milliseconds{50}); }, condition, limit);
}

/// The number at the start of what follows `label` on its line.
std::optional<int> NumberAfter(std::string_view text, std::string_view label) {
    const std::size_t at = text.find(label);
    if (at == std::string_view::npos) return {};
    const std::string_view rest = text.substr(at + label.size());
    const Words words = SplitWords(rest.substr(0, rest.find('\n')));
    return words.empty() ? std::nullopt : ParseInt(words.front());
}

/// The most memory that the program has held so far, in kilobytes.
int PeakMemory(const ChildProcess& program) {
    return NumberAfter(ReadFile(fmt::format("/proc/{}/status", program.Id())), "VmHWM:").value_or(0);
}

/// Runs the real program beside the harness, which says what its window should show.
class ProgramTest : public GameTest {
protected:
    /// `variables` are "NAME=VALUE" each.
    Words Gullpoint(const std::string& content, Words variables = {},
                    const Words& arguments = {"--screen", "800x450"}) const {
        // In a sanitized build the window system's libraries would report their own leaks.
        variables.insert(variables.end(), {"ASAN_OPTIONS=detect_leaks=0", "SDL_AUDIODRIVER=dummy",
                                           BuiltProgram("gullpoint"), "--content", content, "--data", data});
        variables.insert(variables.end(), arguments.begin(), arguments.end());
        return OnDisplay(variables);
    }
    Words OnDisplay(const Words& command) const {
        // Without a runtime folder no Wayland session is found either. A session bus where nothing listens keeps
        // D-Bus from forking a helper to start one, a child that can hang in a sanitized program's allocator.
        Words words{"env",
                    "-u",
                    "SDL_VIDEODRIVER",
                    "-u",
                    "WAYLAND_DISPLAY",
                    "XDG_RUNTIME_DIR=" + folder.Path(),
                    "DBUS_SESSION_BUS_ADDRESS=unix:path=" + folder.Path() + "/no-session-bus",
                    "DISPLAY=" + display};
        words.insert(words.end(), command.begin(), command.end());
        return words;
    }

    void StartXServer(Vec2 size = {kWidth, kHeight}) {
        // Its number is what it prints, and a server before it printed its own.
        const std::string output = folder.Path() + "/xvfb.txt";
        std::filesystem::remove(output);
        xServer.emplace(Words{"sh", "-c",
                              fmt::format("exec Xvfb -displayfd 1 -screen 0 {}x{}x24 -nocursor -noreset -fbdir \"$0\" "
                                          "2>/dev/null",
                                          FloorToInt(size.x), FloorToInt(size.y)),
                              folder.Path()},
                        output);
        ASSERT_TRUE(Eventually([&] { return ReadFile(output).ends_with('\n'); }));
        display = ":" + std::string{Trim(ReadFile(output))};
    }

    /// Xvfb keeps its screen in a file that ends with the pixels, as BGRX.
    bool ScreenShows(const Bitmap& expected) const {
        const std::string file = ReadFile(folder.Path() + "/Xvfb_screen0");
        const auto* screen = reinterpret_cast<const std::uint8_t*>(file.data() + file.size() - expected.rgba.size());
        int unlike = 0;
        for (std::size_t at = 0; at < expected.rgba.size(); at += 4) {
            unlike += std::abs(screen[at + 2] - expected.rgba[at]) + std::abs(screen[at] - expected.rgba[at + 2]) > 8;
        }
        // Slanted edges may round differently here and there.
        return unlike < 40;
    }

    static constexpr const char* kWindowName = "^The Light at Gull Point$";

    TemporaryFolder folder;
    const std::string fixtures = SourcePath("tests/platform/fixtures");
    const std::string data = folder.Path() + "/data";
    const std::string log = folder.Path() + "/log.txt";
    std::string display;
    std::optional<ChildProcess> xServer;
    /// Ends before the X server does.
    std::optional<ChildProcess> windowManager;
};

TEST_F(ProgramTest, ShowsWhatAShotShowsTakesAClickAndQuitsCleanly) {
    ASSERT_NO_FATAL_FAILURE(StartXServer());
    ChildProcess game{Gullpoint(fixtures), log};
    options.content = {fixtures};
    options.screen = {kWidth, kHeight};
    Start();
    RunFrames();
    const Bitmap before = Capture();
    ASSERT_TRUE(Eventually([&] { return ScreenShows(before); })) << ReadFile(log);

    const Vec2 toggle = View("Latin/Toggle").box.Center();
    Tap(toggle);
    const Bitmap after = Capture();
    ASSERT_FALSE(ScreenShows(after));
    const Words click{
        "xdotool", "mousemove", std::to_string(FloorToInt(toggle.x)), std::to_string(FloorToInt(kHeight - toggle.y)),
        "click",   "1"};
    ASSERT_EQ(ChildProcess(OnDisplay(click), log).Wait(), 0);
    EXPECT_TRUE(Eventually([&] { return ScreenShows(after); }));

    EXPECT_EQ(game.Stop(SIGTERM), 0);
    EXPECT_THAT(ReadFile(log), testing::Not(HasSubstr("error")));
    EXPECT_FALSE(SqliteStorage{data}.Load().empty());
}

TEST_F(ProgramTest, SaysPlainlyWhatIsMissing) {
    EXPECT_EQ(ChildProcess(Gullpoint(folder.Path() + "/nowhere"), log).Wait(), 1);
    EXPECT_THAT(ReadFile(log), HasSubstr("content is not at"));
    // On a machine with a console of its own, SDL could draw there.
    if (std::filesystem::exists("/dev/dri")) return;
    // An empty driver variable names no driver, so it is no request to draw nowhere.
    for (const Words& variables : {Words{}, Words{"SDL_VIDEODRIVER="}}) {
        EXPECT_EQ(ChildProcess(Gullpoint(fixtures, variables), log).Wait(), 1);
        EXPECT_THAT(ReadFile(log), HasSubstr("no display"));
    }
}

TEST_F(ProgramTest, OneThatHangsIsEndedWithWhatItStartedWhenTheTestGivesUpOrAWaitRunsOut) {
    const std::string helperFile = folder.Path() + "/helper.txt";
    // Deaf to SIGTERM, as a game is that hangs in its start, and with a child of its own.
    const Words hangs{"sh", "-c", "trap '' TERM; sleep 600 & echo $! >\"$0\"; wait", helperFile};
    for (const bool waits : {false, true}) {
        SCOPED_TRACE(waits ? "a wait runs out" : "the test gives up");
        std::filesystem::remove(helperFile);
        testing::TestPartResultArray failures;
        {
            ChildProcess hung{hangs, log};
            ASSERT_TRUE(Eventually([&] { return ReadFile(helperFile).ends_with('\n'); }));
            if (waits) {
                const testing::ScopedFakeTestPartResultReporter reporter{&failures};
                (void)hung.Wait(std::chrono::seconds{1});
            }
        }
        const pid_t helper = std::stoi(ReadFile(helperFile));
        EXPECT_TRUE(Eventually([&] { return kill(helper, 0) != 0; }, std::chrono::seconds{5}));
        // A test that gives up has failed already, while a wait that runs out fails the test that waited.
        ASSERT_EQ(failures.size(), waits ? 1 : 0);
        if (waits) {
            EXPECT_THAT(failures.GetTestPartResult(0).message(),
                        HasSubstr(fmt::format("{} still ran after 1 s", fmt::join(hangs, " "))));
        }
    }
}

TEST_F(ProgramTest, StoppingOneThatHasEndedSignalsNothing) {
    static volatile std::sig_atomic_t signalled = 0;
    struct sigaction before = {};
    struct sigaction counting = {};
    counting.sa_handler = [](int) { signalled = 1; };
    sigaction(SIGUSR1, &counting, &before);
    ChildProcess ended{{"true"}, log};
    EXPECT_EQ(ended.Wait(), 0);
    EXPECT_THROW(ended.Stop(SIGUSR1), std::logic_error);
    sigaction(SIGUSR1, &before, nullptr);
    EXPECT_EQ(signalled, 0);
}

/// The window as the player leaves it, with a window manager, since X alone ignores requests for full screen.
class WindowTest : public ProgramTest {
protected:
    static constexpr Vec2 kMonitor{1600, 900};
    /// What the game opens on such a monitor when it knows nothing better.
    static constexpr Vec2 kUsualWindow{1280, 720};
    static constexpr const char* kToggle = "Japanese/Toggle";
    /// How long what was sent to a starting game has to show.
    static constexpr std::chrono::seconds kTry{3};

    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(StartDesktop(kMonitor));
        options.content = {fixtures};
        options.screen = kMonitor;
        Start();
        RunFrames();
    }

    /// An X server with a window manager, in place of any before.
    void StartDesktop(Vec2 monitor) {
        windowManager.reset();
        xServer.reset();
        ASSERT_NO_FATAL_FAILURE(StartXServer(monitor));
        const std::string ready = folder.Path() + "/openbox-ready";
        std::filesystem::remove(ready);
        windowManager.emplace(OnDisplay({"openbox", "--sm-disable", "--startup", "touch " + ready}),
                              folder.Path() + "/openbox.txt");
        ASSERT_TRUE(Eventually([&] { return std::filesystem::exists(ready); }));
    }

    /// What a program on the display prints.
    std::string Output(const Words& command) const {
        const std::string output = folder.Path() + "/output.txt";
        std::filesystem::remove(output);
        ChildProcess(OnDisplay(command), output).Wait();
        return ReadFile(output);
    }

    /// The game's window as the X server has it; nothing while there is none.
    std::optional<Vec2> WindowSize() const {
        const std::string text = Output({"xdotool", "search", "--name", kWindowName, "getwindowgeometry"});
        const std::size_t at = text.find("Geometry: ");
        if (at == std::string::npos) return {};
        return ParseScreenSize(Trim(text.substr(at + std::strlen("Geometry: "))));
    }

    /// Empty while there is no window. The search may also report an error about a window that was closing, whose
    /// lines hold words of their own.
    std::string WindowId() const {
        for (const std::string& line : Split(Output({"xdotool", "search", "--name", kWindowName}), '\n')) {
            if (ParseInt(Trim(line))) return std::string{Trim(line)};
        }
        return {};
    }

    /// Changes the state of the game's window as the window manager's own controls do, such as "add,fullscreen".
    void OnWindowManager(const std::string& change) const {
        ASSERT_EQ(ChildProcess(OnDisplay({"wmctrl", "-i", "-r", WindowId(), "-b", change}), log).Wait(), 0);
    }

    bool IsMaximised() const {
        return Contains(Output({"xprop", "-id", WindowId(), "_NET_WM_STATE"}), "_NET_WM_STATE_MAXIMIZED_HORZ");
    }

    /// The game's window in its frame, in the X server's pixels from the top left; nothing until the window manager
    /// has framed it.
    std::optional<Box> WindowFrame() const {
        const std::string id = WindowId();
        // Without a window, xwininfo would wait for a click on one.
        if (id.empty()) return {};
        const std::string window = Output({"xwininfo", "-id", id});
        const std::string frame = Output({"xprop", "-id", id, "_NET_FRAME_EXTENTS"});
        const std::optional<int> x = NumberAfter(window, "Absolute upper-left X:");
        const std::optional<int> y = NumberAfter(window, "Absolute upper-left Y:");
        const std::optional<int> width = NumberAfter(window, "Width:");
        const std::optional<int> height = NumberAfter(window, "Height:");
        // Left, right, top and bottom.
        std::vector<int> sides;
        if (const std::size_t at = frame.find(" = "); at != std::string::npos) {
            for (const std::string& side : Split(Trim(frame.substr(at + 3)), ','))
                sides.push_back(ParseInt(Trim(side)).value_or(-1));
        }
        if (!x || !y || !width || !height || sides.size() != 4) return {};
        return Box{{*x - sides[0], *y - sides[2]}, {*x + *width + sides[1], *y + *height + sides[3]}};
    }

    /// What the tools that WindowFrame() asks answer, to tell a misplaced window from a misread one.
    std::string DescribeWindow() const {
        const std::string id = WindowId();
        return fmt::format("xdotool found [{}]\n{}{}", id, id.empty() ? "" : Output({"xwininfo", "-id", id}),
                           id.empty() ? "" : Output({"xprop", "-id", id, "_NET_FRAME_EXTENTS"}));
    }

    bool LiesOn(Vec2 monitor) const {
        const std::optional<Box> frame = WindowFrame();
        return frame && Box{{0, 0}, monitor}.Intersection(*frame) == *frame;
    }

    bool WindowBecomes(Vec2 size) const {
        return Eventually([&] { return WindowSize() == size; });
    }

    /// `command` follows xdotool's search for the game's window, which it calls %1.
    void OnWindow(const Words& command) const {
        Words words{"xdotool", "search", "--name", kWindowName};
        words.insert(words.end(), command.begin(), command.end());
        ASSERT_EQ(ChildProcess(OnDisplay(words), log).Wait(), 0);
    }

    /// Clicks the toggle in a window of that size, which the harness takes on to find it.
    void ClickToggle(Vec2 window) {
        Resize(window);
        RunFrames();
        const Vec2 at = View(kToggle).box.Center();
        OnWindow({"mousemove", "--window", "%1", std::to_string(FloorToInt(at.x)),
                  std::to_string(FloorToInt(window.y - at.y)), "click", "1"});
    }

    /// A game that is still starting may miss what it is sent, or have its window put back to the size it opened
    /// at, so `send` is repeated while `missed` says so. Each try has a few seconds to show, so that one that took
    /// is not undone by the next.
    bool SendUntil(const std::function<void()>& send, const std::function<bool()>& done,
                   const std::function<bool()>& missed) const {
        for (int attempt = 0; attempt < 10; ++attempt) {
            send();
            if (Eventually(done, kTry)) return true;
            if (!missed()) return Eventually(done);
        }
        return false;
    }

    Words Remembering() const { return Gullpoint(fixtures, {}, {}); }

    const std::string record = data + "/window.json";
};

TEST_F(WindowTest, ComesBackAsThePlayerLeftIt) {
    constexpr Vec2 kResized{960, 540};
    Tap(kToggle);
    const Bitmap fullScreen = Capture();
    {
        ChildProcess game{Remembering(), log};
        ASSERT_TRUE(WindowBecomes(kUsualWindow)) << ReadFile(log);
        EXPECT_THAT(ReadFile(log), HasSubstr(record));
        const auto resizeAndToggle = [&] {
            OnWindow({"windowsize", "%1", "960", "540"});
            if (Eventually([&] { return WindowSize() == kResized; }, kTry)) ClickToggle(kResized);
        };
        ASSERT_TRUE(SendUntil(
            resizeAndToggle, [&] { return ScreenShows(fullScreen); }, [&] { return WindowSize() != kMonitor; }));
        EXPECT_EQ(game.Stop(SIGTERM), 0);
    }
    {
        // In full screen from the start, and the toggle says so.
        ChildProcess game{Remembering(), log};
        ASSERT_TRUE(Eventually([&] { return ScreenShows(fullScreen); })) << ReadFile(log);
        // Out of it, the window has the size it had before.
        ASSERT_TRUE(SendUntil([&] { ClickToggle(kMonitor); }, [&] { return WindowSize() == kResized; },
                              [&] { return WindowSize() == kMonitor; }));
        EXPECT_EQ(game.Stop(SIGTERM), 0);
    }
    ChildProcess game{Remembering(), log};
    EXPECT_TRUE(WindowBecomes(kResized));
    EXPECT_EQ(game.Stop(SIGTERM), 0);
    EXPECT_THAT(ReadFile(log), testing::Not(HasSubstr("error")));
}

TEST_F(WindowTest, AWindowThatWouldReachOffItsScreenIsFittedInsideIt) {
    int usualPeak = 0;
    {
        ChildProcess game{Remembering(), log};
        ASSERT_TRUE(WindowBecomes(kUsualWindow)) << ReadFile(log);
        usualPeak = PeakMemory(game);
        EXPECT_EQ(game.Stop(SIGTERM), 0);
    }
    // A size left on a larger monitor, and the first window on a screen of its own usual size, whose frame is more.
    const struct {
        Vec2 monitor;
        const char* left;
    } rows[] = {{kMonitor, "3000x2000"}, {kMonitor, "16384x16384"}, {kUsualWindow, nullptr}};
    for (const auto& [monitor, left] : rows) {
        SCOPED_TRACE(left ? left : "no record");
        if (monitor != kMonitor) {
            ASSERT_NO_FATAL_FAILURE(StartDesktop(monitor));
        }
        if (left) {
            WriteFile(record, fmt::format(R"({{"fullScreen": false, "size": "{}"}})", left));
        } else {
            std::filesystem::remove(record);
        }
        ChildProcess game{Remembering(), log};
        EXPECT_TRUE(Eventually([&] { return LiesOn(monitor); })) << DescribeWindow() << ReadFile(log);
        // Far less than a window of 16384 x 16384 pixels takes, and far more than one start differs from another.
        EXPECT_LT(PeakMemory(game), usualPeak + 256 * 1024);
        const Vec2 fitted = WindowSize().value_or(Vec2{0});
        EXPECT_EQ(game.Stop(SIGTERM), 0);
        // So the next start needs no fitting.
        EXPECT_THAT(ReadFile(record), HasSubstr(fmt::format("{}x{}", FloorToInt(fitted.x), FloorToInt(fitted.y))));
    }
}

TEST_F(WindowTest, WhatTheWindowManagerImposesNeverReplacesThePlayersSize) {
    constexpr Vec2 kLeft{960, 540};
    constexpr const char* kMaximise = "add,maximized_vert,maximized_horz";
    WriteFile(record, R"({"fullScreen": false, "size": "960x540"})");
    const auto recordSays = [&](bool fullScreen, bool maximised) {
        const Json left = Json::Parse(ReadFile(record)).value_or(Json{});
        return left["fullScreen"].AsBool() == fullScreen && left["maximised"].AsBool() == maximised &&
               left["size"].AsString() == "960x540";
    };
    {
        ChildProcess game{Remembering(), log};
        ASSERT_TRUE(WindowBecomes(kLeft)) << ReadFile(log);
        ASSERT_TRUE(SendUntil([&] { OnWindowManager(kMaximise); },
                              [&] { return IsMaximised() && WindowSize() != kLeft; }, [&] { return !IsMaximised(); }));
        EXPECT_EQ(game.Stop(SIGTERM), 0);
        EXPECT_TRUE(recordSays(false, true)) << ReadFile(record);
    }
    {
        // Maximised again, and back at the player's size out of it.
        ChildProcess game{Remembering(), log};
        ASSERT_TRUE(Eventually([&] { return IsMaximised(); })) << ReadFile(log);
        OnWindowManager("remove,maximized_vert,maximized_horz");
        ASSERT_TRUE(WindowBecomes(kLeft));
        ASSERT_TRUE(SendUntil([&] { OnWindowManager("add,fullscreen"); }, [&] { return WindowSize() == kMonitor; },
                              [&] { return WindowSize() == kLeft; }));
        EXPECT_EQ(game.Stop(SIGTERM), 0);
        EXPECT_TRUE(recordSays(true, false)) << ReadFile(record);
    }
    ChildProcess game{Remembering(), log};
    EXPECT_TRUE(WindowBecomes(kMonitor));
    EXPECT_EQ(game.Stop(SIGTERM), 0);
    EXPECT_THAT(ReadFile(log), testing::Not(HasSubstr("error")));
}

TEST_F(WindowTest, ThePlayersResizeThatHasHeldIsKeptBeneathAMaximiseThatFollows) {
    constexpr Vec2 kResized{1100, 600};
    WriteFile(record, R"({"fullScreen": false, "size": "960x540"})");
    ChildProcess game{Remembering(), log};
    ASSERT_TRUE(WindowBecomes({960, 540})) << ReadFile(log);
    // Held well past the hold, with no event from the window system to say so, and sent again where a game that was
    // still starting put its window back.
    const auto resizeAndHold = [&] {
        OnWindow({"windowsize", "%1", "1100", "600"});
        if (Eventually([&] { return WindowSize() == kResized; }, kTry)) {
            std::this_thread::sleep_for(3 * WindowHistory::kHold);
        }
    };
    ASSERT_TRUE(SendUntil(
        resizeAndHold, [&] { return WindowSize() == kResized; }, [&] { return WindowSize() != kResized; }));
    ASSERT_TRUE(SendUntil([&] { OnWindowManager("add,maximized_vert,maximized_horz"); },
                          [&] { return IsMaximised() && WindowSize() != kResized; }, [&] { return !IsMaximised(); }));
    EXPECT_EQ(game.Stop(SIGTERM), 0);
    const Json left = Json::Parse(ReadFile(record)).value_or(Json{});
    EXPECT_TRUE(left["maximised"].AsBool() && left["size"].AsString() == "1100x600") << ReadFile(record);
}

TEST_F(WindowTest, ADamagedRecordIsSetAsideForTheUsualWindow) {
    for (const std::string& damaged :
         Words{R"({"fullScreen": true, "size": "960x5)", R"({"fullScreen": true})",
               R"({"fullScreen": 1, "size": "960x540"})", R"({"fullScreen": true, "size": "0x540"})",
               R"({"fullScreen": false, "size": "-960x540"})", R"({"fullScreen": false, "size": "100000x540"})",
               R"({"fullScreen": false, "size": "40x30"})",
               R"({"fullScreen": false, "maximised": "yes", "size": "960x540"})",
               // Far longer than any record, however good its start.
               R"({"fullScreen": true, "size": "960x540"})" + std::string(5000, ' ')}) {
        SCOPED_TRACE(damaged.substr(0, 80));
        std::filesystem::remove(log);
        WriteFile(record, damaged);
        ChildProcess game{Remembering(), log};
        EXPECT_TRUE(WindowBecomes(kUsualWindow));
        EXPECT_EQ(game.Stop(SIGTERM), 0);
        EXPECT_THAT(ReadFile(log), HasSubstr(record + " is damaged"));
        EXPECT_EQ(ReadFile(record + ".damaged"), damaged);
    }
}

TEST_F(WindowTest, ASizeOnTheCommandLineIsForThatRunAlone) {
    const std::string left = R"({"fullScreen": true, "size": "960x540"})";
    WriteFile(record, left);
    ChildProcess game{Gullpoint(fixtures), log};
    EXPECT_TRUE(WindowBecomes({kWidth, kHeight}));
    EXPECT_EQ(game.Stop(SIGTERM), 0);
    EXPECT_EQ(ReadFile(record), left);
}

TEST_F(ProgramTest, ItsLogFileNamesADamagedWindowRecord) {
    ASSERT_NO_FATAL_FAILURE(StartXServer());
    const std::string record = data + "/window.json";
    WriteFile(record, R"({"fullScreen": true, "size": "960x5)");
    // Without a size, so that the game reads how the window was left.
    ChildProcess game{Gullpoint(fixtures, {}, {}), log};
    const Words findWindow{"xdotool", "search", "--name", kWindowName};
    ASSERT_TRUE(Eventually([&] { return ChildProcess(OnDisplay(findWindow), log).Wait() == 0; })) << ReadFile(log);
    EXPECT_EQ(game.Stop(SIGTERM), 0);
    EXPECT_THAT(ReadFile(data + "/logs/game.log"), HasSubstr(record + " is damaged and was set aside"));
}

}  // namespace
}  // namespace gp
