#include <gmock/gmock.h>
#include <csignal>
#include <filesystem>
#include <thread>

#include "platform/base/strings.h"
#include "platform/preferences/sqlite_storage.h"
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
bool Eventually(const std::function<bool()>& condition) {
    return PumpUntil([] { std::this_thread::sleep_for(std::chrono::milliseconds{50}); }, condition);
}

/// Runs the real program beside the harness, which says what its window should show.
class ProgramTest : public GameTest {
protected:
    /// `variables` are "NAME=VALUE" each.
    Words Gullpoint(const std::string& content, Words variables = {}) const {
        // In a sanitized build the window system's libraries would report their own leaks.
        variables.insert(variables.end(),
                         {"ASAN_OPTIONS=detect_leaks=0", "SDL_AUDIODRIVER=dummy", BuiltProgram("gullpoint"),
                          "--content", content, "--data", data, "--screen", "800x450"});
        return OnDisplay(variables);
    }
    Words OnDisplay(const Words& command) const {
        // Without a runtime folder no Wayland session is found either.
        Words words{"env",
                    "-u",
                    "SDL_VIDEODRIVER",
                    "-u",
                    "WAYLAND_DISPLAY",
                    "XDG_RUNTIME_DIR=" + folder.Path(),
                    "DISPLAY=" + display};
        words.insert(words.end(), command.begin(), command.end());
        return words;
    }

    void StartXServer() {
        const std::string output = folder.Path() + "/xvfb.txt";
        xServer.emplace(
            Words{"sh", "-c",
                  "exec Xvfb -displayfd 1 -screen 0 800x450x24 -nocursor -noreset -fbdir \"$0\" 2>/dev/null",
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

    TemporaryFolder folder;
    const std::string fixtures = SourcePath("tests/platform/fixtures");
    const std::string data = folder.Path() + "/data";
    const std::string log = folder.Path() + "/log.txt";
    std::string display;
    std::optional<ChildProcess> xServer;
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

}  // namespace
}  // namespace gp
