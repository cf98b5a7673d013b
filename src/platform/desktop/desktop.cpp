#include "platform/desktop/desktop.h"

#include <malloc.h>
#include <future>
#include <random>
#include <thread>

#include "platform/desktop/frame_limiter.h"
#include "platform/desktop/input_mapper.h"
#include "platform/desktop/mixer.h"
#include "platform/desktop/picture_files.h"
#include "platform/desktop/terminal_console.h"
#include "platform/desktop/window.h"
#include "platform/desktop/window_placement.h"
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
        const auto [due, deltaTime] = limiter.Next(Clock::now(), runtime.TargetFrameRate());
        std::this_thread::sleep_until(due);
        const Clock::time_point began = Clock::now();
        HandleEvents();
        mapper.Advance(deltaTime);
        window.BeginFrame();
        TrimHeapAfterSceneChange();
        runtime.Frame(deltaTime);
        runtime.Draw(std::exchange(windowChanged, false) || window.IsIncomplete());
        if (options.onFrame) options.onFrame(Clock::now() - began);
    }

    /// The last scene leaves holes all over the heap, which the allocator does not return by itself. That takes a
    /// while, so it keeps clear of the new scene's busy first frames.
    void TrimHeapAfterSceneChange() {
        constexpr std::uint64_t kFramesToSettle = 3;
        if (std::exchange(loadCount, GetScenes().LoadCount()) != GetScenes().LoadCount()) framesInScene = 0;
        if (++framesInScene == kFramesToSettle) malloc_trim(0);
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
    std::uint64_t framesInScene = 0;
};

/// Left alone, the allocator learns from the first freed picture to keep such blocks, and memory never comes back.
void ReturnLargeBlocksToTheSystem() {
    mallopt(M_MMAP_THRESHOLD, 128 << 10);
}

/// Starts reading as soon as it is made. A first start has to make the file, which waits for the disk.
class StorageReadAhead final : public PreferenceStorage {
public:
    explicit StorageReadAhead(const std::string& folder) : storage(folder) {}

    PreferenceMap Load() override { return values.valid() ? values.get() : storage.Load(); }
    bool Store(const PreferenceMap& latest) override { return storage.Store(latest); }

private:
    SqliteStorage storage;
    std::future<PreferenceMap> values = std::async(std::launch::async, [this] { return storage.Load(); });
};

/// The first text in a font has to find and open it, which takes longer than a frame.
void OpenFonts(TextEngine& text, const std::vector<std::string>& fonts) {
    for (const std::string& font : fonts) text.Render({.text = "Ag", .font = font}, 1);
}

}  // namespace

void RunOnDesktop(const DesktopOptions& options, const std::function<void()>& start) {
    const auto console = MakeTerminalConsole(std::filesystem::path{options.dataFolder} / "logs/game.log");
    const ConsoleScope consoleScope{*console};

    const auto files = OpenFiles(options.contentFolder);
    if (!files) {
        throw std::runtime_error("The game's content is not at " + options.contentFolder +
                                 ". Build it with ./play, or name its folder with --content.");
    }
    const auto text = MakePangoTextEngine();

    // Opening the window takes most of the start, so whatever does not need it happens meanwhile.
    StorageReadAhead preferences{options.dataFolder};
    auto check = std::async(std::launch::async, CheckContent, options.contentFolder);
    auto icon = std::async(std::launch::async, DecodeImage, files->Read(options.icon).value_or(""));
    const auto fonts = std::async(std::launch::async, [&] { OpenFonts(*text, options.fonts); });
    // A size on the command line is for this run alone, so it neither reads nor replaces how the player left it.
    const bool remembers = !options.screen;
    const std::optional<WindowPlacement> left = remembers ? ReadWindowPlacement(options.dataFolder) : std::nullopt;
    Window window{options.title, options.screen, options.dpi, left};
    // Not earlier: the graphics driver frees large blocks while it starts, and is quicker when it gets them back.
    ReturnLargeBlocksToTheSystem();
    if (auto picture = icon.get()) window.SetIcon(std::move(*picture));
    check.get();

    Mixer mixer;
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
    if (remembers) WriteWindowPlacement(options.dataFolder, window.SettledPlacement());
}

}  // namespace gp
