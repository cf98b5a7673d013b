// Walks through the scenes in the game's own window and frame loop, and prints what that cost: see
// docs/performance.md.

#include <fmt/core.h>
#include <CLI/CLI.hpp>
#include <ctime>
#include <fstream>

#include "core/app_controller.h"
#include "core/game.h"
#include "core/help_functions.h"
#include "core/preference_keys.h"
#include "hud/end_game.h"
#include "platform/desktop/desktop.h"
#include "platform/desktop/launch.h"
#include "platform/desktop/screen_options.h"
#include "platform/graphics/display.h"
#include "platform/input/input.h"
#include "platform/preferences/preferences.h"
#include "platform/runtime.h"
#include "platform/world/scenes.h"
#include "platform/world/world.h"
#include "playtest/temporary_folder.h"
#include "screens/main_menu_object_holder.h"

namespace gp {
namespace {

using Milliseconds = std::chrono::duration<double, std::milli>;

/// A line of /proc/self/status: "VmRSS" is the memory in use, "VmHWM" its peak.
double MemoryInMiB(const std::string& name) {
    std::ifstream status{"/proc/self/status"};
    double kibibytes = 0;
    for (std::string word; status >> word;) {
        // The number follows its label and is in kB: "VmRSS: 204800 kB" gives 200 MiB. A name that
        // is not in the file leaves 0.
        if (word == name + ":") status >> kibibytes;
    }
    return kibibytes / 1024;
}

/// The frames of a stretch of time.
struct Lap {
    void Add(Milliseconds frame) {
        ++frames;
        total += frame;
        longest = std::max(longest, frame);
    }
    // Both means divide by `frames`, so they mean something only once a frame has been added.
    double Mean() const { return total.count() / frames; }
    /// Of all threads, which includes a software renderer's.
    double MeanProcessorTime() const { return 1000.0 * (std::clock() - began) / CLOCKS_PER_SEC / frames; }

    int frames = 0;
    Milliseconds total{};
    Milliseconds longest{};
    // Taken when the Lap is made, so assigning a fresh `{}` restarts the processor time together
    // with the counts.
    std::clock_t began = std::clock();
};

class Guide final : public Component {
public:
    // `lap` is the object that onFrame in main() fills while this task is suspended. A stretch is
    // measured by emptying it, awaiting something and then reading it.
    Task Tour(Lap& lap, int changes, bool hurry) {
        // Nobody gets past the title sooner.
        co_await Seconds(2);
        fmt::print("{:<10} {:>9} {:>9} {:>9} {:>9} {:>9} {:>9}\n", "scene", "load ms", "story ms", "frame ms", "cpu ms",
                   "MiB", "peak MiB");
        const std::vector<std::string>& scenes = GetScenes().List();
        // Leaves out the scenes before kFirstLocationScene and the last one. At least one location
        // must remain, since the index below is taken modulo their number.
        const std::vector<std::string> locations(scenes.begin() + kFirstLocationScene, scenes.end() - 1);
        // Changes 0 and 2 go to the menu, 1 to locations[0] and 3 to locations[1]. With 18
        // locations, change 37 gives 18 % 18 and starts again at the first.
        for (int change = 0; change < changes; ++change) {
            // Like a player, it returns to the map between locations.
            const std::string scene =
                change % 2 == 0 ? std::string{kMainMenuName} : locations[change / 2 % locations.size()];
            co_await Visit(scene, lap, hurry);
        }
        if (!hurry) {
            // An end screen also leads straight on, and then two locations are in memory together.
            for (const std::string& location : locations) {
                co_await Visit(location, lap, hurry);
                co_await SeeEndScreen();
            }
            App().CurrentStep(kRouteEnded);
            co_await Visit(std::string{kLoadScreenName}, lap, hurry);
            co_await SeeMenuPanels();
        }
        fmt::print("peak memory {:.1f} MiB\n", MemoryInMiB("VmHWM"));
        GetRuntime().RequestQuit();
    }

private:
    // The name is taken by value, so the coroutine's own frame holds it across the suspensions.
    static Task Visit(std::string scene, Lap& lap, bool hurry) {
        // Drops the frames since the last visit, which would otherwise count towards this load.
        lap = {};
        co_await Enter(scene);
        // Hands over the frames of the load and empties `lap` for the story. In a hurry nothing is
        // awaited before the next exchange, so the story column shows 0.
        const Lap load = std::exchange(lap, {});
        if (!hurry) co_await TapThroughStory();
        const Lap story = std::exchange(lap, {});
        co_await Seconds(hurry ? 0 : 1);
        // The load and story columns show the longest single frame of their stretch, not its
        // duration. The frame and processor columns are means over the stay that followed.
        fmt::print("{:<10} {:9.1f} {:9.1f} {:9.1f} {:9.1f} {:9.1f} {:9.1f}\n", scene, load.longest.count(),
                   story.longest.count(), lap.Mean(), lap.MeanProcessorTime(), MemoryInMiB("VmRSS"),
                   MemoryInMiB("VmHWM"));
    }

    static Task Enter(std::string scene) {
        while (App().loadSceneInProgress) co_await NextFrame();
        // Read after any earlier change has ended and before the new one is asked for, so that
        // only the new load can make the number differ.
        const int loads = GetScenes().LoadCount();
        if (const auto problem = GoToLocation(scene)) throw std::runtime_error(*problem);
        while (GetScenes().LoadCount() == loads) co_await NextFrame();
        // A scene sets itself up over its first few frames.
        for (int frame = 0; frame < 4; ++frame) co_await NextFrame();
    }

    static Task TapThroughStory() {
        // A dialog can keep the story's panel up behind it, so waiting for the panel alone might
        // never end.
        while (FindObject("PresceneScriptCanvas") && !FindObject("LastDialog")) {
            GetInput().Push(MouseMoved{ScreenSize() * 0.5f});
            // A tap is a press and a release, 0.05 seconds apart. At 45 frames a second that is
            // about two frames for each state, so the game gets to see both.
            for (const bool down : {true, false}) {
                GetInput().Push(KeyChanged{Key::Fire1, down});
                co_await Seconds(0.05f);
            }
        }
    }

    static Task SeeEndScreen() {
        // Without an end screen for this scene there is nothing to confirm, and the tour goes on
        // at once.
        if (!App().ShowEndscreen(ActiveScene().name)) co_return;
        EndGame::Present()->DialogTrue();
        co_await Seconds(1);
    }

    static Task SeeMenuPanels() {
        Prefs().SetInt(keys::kIsLastDialogShown, 1);
        // The menu's panels are looked up just below, so its scene has to be up by then.
        if (!HelpFunctions::IsMenu()) co_await Enter(std::string{kMainMenuName});
        const Ref<MainMenuObjectHolder> menu = FindComponent<MainMenuObjectHolder>("DialogCanvas");
        // One panel at a time: the first is hidden again before the second appears.
        for (const Ref<SceneObject>& panel : Objects{menu->standPanel, menu->menuPanel}) {
            panel->SetActive(true);
            co_await Seconds(1);
            panel->SetActive(false);
        }
    }
};

}  // namespace
}  // namespace gp

// The handler belongs to the whole function, so an exception from the set-up or from the run ends
// in one line on stderr and exit code 1.
int main(int argc, char** argv) try {
    using namespace gp;
    Vec2 screen{1280, 720};
    int changes = 20;
    int rate = 45;
    bool hurry = false;
    CLI::App app{"Measures the game in its real window."};
    AddScreenOption(app, screen, "The window's size");
    app.add_option("--changes", changes, "How many scene changes to make");
    app.add_option("--rate", rate, "Frames a second");
    app.add_flag("--hurry", hurry, "Leave each scene as soon as it is up");
    CLI11_PARSE(app, argc, argv);

    // The run keeps its data in a temporary folder, apart from a player's progress. It is declared
    // before RunOnDesktop() because it has to last until that returns.
    const TemporaryFolder data;
    Lap lap;
    bool shown = false;
    const auto onFrame = [&](Milliseconds frame) {
        lap.Add(frame);
        // exchange() returns the old value: false for the first frame, which goes on to print, and
        // true for later ones.
        if (std::exchange(shown, true)) return;
        fmt::print("first frame\n");
        // Output to a pipe is buffered, so a program waiting for this line would otherwise get it
        // late.
        std::fflush(stdout);
    };
    RunOnDesktop({.title = "Tour",
                  .icon = "Images/Ui/app_icon.png",
                  .fonts = GameFonts(),
                  .contentFolder = FindContentFolder("gullpoint"),
                  .dataFolder = data.Path(),
                  .screen = screen,
                  .onFrame = onFrame},
                 [&] {
                     if (const auto problem = StartGame({{fmt::format("targetFrameRate={}", rate)}}))
                         throw std::runtime_error(*problem);
                     const Ref<SceneObject> object = GetWorld().Create("Guide");
                     // The tour's task belongs to a component of this object, which therefore has
                     // to outlive the scene changes that the task makes.
                     object->KeepAcrossScenes();
                     const Ref<Guide> guide = object->Add<Guide>();
                     guide->StartTask(guide->Tour(lap, changes, hurry));
                 });
} catch (const std::exception& error) {
    fmt::print(stderr, "tour: {}\n", error.what());
    return 1;
}
