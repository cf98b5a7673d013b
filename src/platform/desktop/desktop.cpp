#include "platform/desktop/desktop.h"

#include <malloc.h>
#include <random>
#include <thread>

#include "platform/desktop/frame_limiter.h"
#include "platform/desktop/input_mapper.h"
#include "platform/desktop/mixer.h"
#include "platform/desktop/picture_files.h"
#include "platform/desktop/terminal_console.h"
#include "platform/desktop/window.h"
#include "platform/graphics/pango_text_engine.h"
#include "platform/preferences/sqlite_storage.h"
#include "platform/resources/content_check.h"
#include "platform/resources/physfs_files.h"
#include "platform/runtime.h"
#include "platform/services/desktop_services.h"
#include "platform/world/scenes.h"

namespace gp {
namespace {

class FrameLoop {
public:
    FrameLoop(const DesktopOptions& options, Runtime& runtime, Window& window, Mixer& mixer)
        : options(options), runtime(runtime), window(window), mixer(mixer) {
        mapper.SetWindowSize(window.Size(), window.SizeInPoints());
    }

    void Run() {
        RunFrame();
        // Only now, so that the search does not delay the first picture.
        mapper.WatchGamepads();
        while (!runtime.QuitRequested()) {
            if (window.IsMinimised()) {
                SleepWhileMinimised();
            } else {
                RunFrame();
            }
        }
    }

private:
    using Clock = FrameLimiter::Clock;

    void RunFrame() {
        // The last scene leaves holes all over the heap, which the allocator does not return by itself.
        if (std::exchange(loadCount, GetScenes().LoadCount()) != GetScenes().LoadCount()) malloc_trim(0);
        const auto [due, deltaTime] = limiter.Next(Clock::now(), runtime.TargetFrameRate());
        std::this_thread::sleep_until(due);
        const Clock::time_point began = Clock::now();
        HandleEvents();
        mapper.Advance(deltaTime);
        window.BeginFrame();
        runtime.Frame(deltaTime);
        runtime.Draw(std::exchange(windowChanged, false) || window.IsIncomplete());
        if (options.onFrame) options.onFrame(Clock::now() - began);
    }

    /// The game and its sound stand still.
    void SleepWhileMinimised() {
        mixer.SetPaused(true);
        while (window.IsMinimised() && !runtime.QuitRequested()) {
            // SDL's own wait polls every millisecond once gamepads are watched.
            std::this_thread::sleep_for(std::chrono::milliseconds{100});
            HandleEvents();
        }
        mixer.SetPaused(false);
        limiter = FrameLimiter{Clock::now()};
    }

    void HandleEvents() {
        for (SDL_Event event; SDL_PollEvent(&event);) {
            mapper.Handle(event);
            // SDL reports SIGINT and SIGTERM this way too.
            if (event.type == SDL_QUIT) runtime.RequestQuit();
            if (event.type == SDL_WINDOWEVENT) HandleWindowEvent(event.window.event);
        }
    }

    void HandleWindowEvent(Uint8 kind) {
        if (kind == SDL_WINDOWEVENT_FOCUS_GAINED) runtime.FocusChanged(true);
        if (kind == SDL_WINDOWEVENT_FOCUS_LOST) runtime.FocusChanged(false);
        window.Measure();
        mapper.SetWindowSize(window.Size(), window.SizeInPoints());
        windowChanged = true;
    }

    const DesktopOptions& options;
    Runtime& runtime;
    Window& window;
    Mixer& mixer;
    InputMapper mapper{GetInput()};
    /// Set back by a frame, so that the first one does not wait.
    FrameLimiter limiter{Clock::now() - std::chrono::milliseconds{16}};
    /// The system may have thrown the last picture away.
    bool windowChanged = true;
    int loadCount = GetScenes().LoadCount();
};

/// Left alone, the allocator learns from the first freed picture to keep such blocks, and memory never comes back.
void ReturnLargeBlocksToTheSystem() {
    mallopt(M_MMAP_THRESHOLD, 128 << 10);
}

void ShowIcon(Window& window, const Files& files, const std::string& path) {
    if (auto icon = DecodeImage(files.Read(path).value_or(""))) window.SetIcon(std::move(*icon));
}

}  // namespace

void RunOnDesktop(const DesktopOptions& options, const std::function<void()>& start) {
    ReturnLargeBlocksToTheSystem();
    const auto console = MakeTerminalConsole();
    const ConsoleScope consoleScope{*console};

    const auto files = OpenFiles(options.contentFolder);
    if (!files) {
        throw std::runtime_error("The game's content is not at " + options.contentFolder +
                                 ". Build it with ./play, or name its folder with --content.");
    }
    CheckContent(options.contentFolder);
    const auto text = MakePangoTextEngine();
    Window window{options.title, options.screen, options.dpi};
    ShowIcon(window, *files, options.icon);
    Mixer mixer;
    SqliteStorage preferences{options.dataFolder};
    Services services = MakeDesktopServices({.dataFolder = options.dataFolder, .contentFolder = options.contentFolder});

    Runtime runtime{{.display = window,
                     .audio = mixer,
                     .text = *text,
                     .files = *files,
                     .decodeImage = DecodeImage,
                     .preferences = preferences,
                     .services = services,
                     .seed = std::random_device{}(),
                     .debugBuild = options.debugBuild}};
    start();
    FrameLoop{options, runtime, window, mixer}.Run();
}

}  // namespace gp
