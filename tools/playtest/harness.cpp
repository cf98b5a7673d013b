// The harness: starting and ending a run, its frames, and what is recorded of it.

#include "playtest/harness.h"

#include <algorithm>
#include <chrono>
#include <stdexcept>
#include <utility>

#include "core/game.h"
#include "platform/desktop/launch.h"
#include "platform/desktop/picture_files.h"
#include "platform/graphics/pango_text_engine.h"
#include "platform/preferences/sqlite_storage.h"
#include "platform/resources/content_check.h"
#include "platform/runtime.h"
#include "platform/services/desktop_services.h"
#include "platform/world/scenes.h"
#include "playtest/allocation_count.h"
#include "playtest/layered_files.h"
#include "playtest/temporary_folder.h"
#include "playtest/virtual_audio.h"
#include "playtest/virtual_display.h"

namespace gp {
namespace {

/// Loading fonts is slow, so one engine serves every run of a process.
TextEngine& FreshTextEngine() {
    // A function-local static is built on the first call and kept until the process ends. The
    // language is set again on each call, since the shared engine may still carry a language that
    // an earlier run chose.
    static const auto engine = MakePangoTextEngine();
    engine->SetLanguage("en");
    return *engine;
}

Services MakeRecordedServices(const HarnessOptions& options, const std::string& data, Recorder& recorder) {
    // The callbacks hold references to the harness's options and the rig's recorder, so both must
    // outlive the services. `internetReachable` is read at each call and can be flipped in the
    // middle of a run, while the language and the folders are taken once, here.
    return MakeDesktopServices({
        .dataFolder = data,
        .contentFolder = options.content.empty() ? "" : options.content.front(),
        .openLink = [&](const std::string& url) { recorder.AddLink(url); },
        .systemLanguage = options.language,
        .isInternetReachable = [&] { return options.internetReachable; },
        .onEvent = [&](std::string_view name, const EventParameters& values) { recorder.AddEvent(name, values); },
        .onCrashLog = [&](LogLevel level, std::string_view text) { recorder.Write(level, text); },
    });
}

void StorePreferences(const std::string& data, PreferenceMap values) {
    if (values.empty()) return;
    SqliteStorage storage{data};
    // merge() takes over just the keys that `values` lacks, so the given values win: {a: 1} over a
    // stored {a: 2, b: 3} gives {a: 1, b: 3}.
    values.merge(storage.Load());
    if (!storage.Store(values)) throw std::runtime_error("Cannot store the preferences in " + data);
}

/// Tells `options.onSave` of each save.
class WatchedStorage final : public PreferenceStorage {
public:
    WatchedStorage(const HarnessOptions& options, const std::string& data) : options(options), storage(data) {}

    PreferenceMap Load() override { return storage.Load(); }
    bool Store(const PreferenceMap& values) override {
        // `onSave` is read from the harness's live options, so a callback set during a run takes
        // effect at the next save. A failed write gives the first call without the second.
        if (options.onSave) options.onSave(values, false);
        const bool written = storage.Store(values);
        if (options.onSave && written) options.onSave(values, true);
        return written;
    }

private:
    const HarnessOptions& options;
    SqliteStorage storage;
};

// Turns seconds into whole frames, rounded up. At 45 frames a second, 1 s gives 45 x 0.999999 =
// 44.99996, hence 45, and 0.03 s gives 1.35, hence 2. Zero or less gives 1.
int FramesIn(float seconds) {
    // Rounding must not turn a whole number of frames into one more.
    return std::max(CeilToInt(seconds / Harness::kFrameTime * (1 - 1e-6f)), 1);
}

}  // namespace

/// What lasts from one run to the next.
struct Harness::Rig {
    // The recorder lives here and not in the session, so that what the game writes while it quits
    // can still be drained afterwards.
    Recorder recorder;
    // Made by DataPath() when first needed, and kept over restarts, so the next run finds the
    // saves of the last.
    std::optional<TemporaryFolder> temporaryData;
    std::vector<double> frameMicroseconds;
    std::uint64_t allocations = 0;
};

/// One run, from Start() to Quit().
struct Harness::Session {
    Session(const HarnessOptions& options, const std::string& data, Recorder& recorder)
        : console(recorder),
          files(options.content, options.files, options.hiddenFiles),
          display(options.screen, options.dpi),
          audio(recorder),
          preferences(options, data),
          services(MakeRecordedServices(options, data, recorder)),
          runtime({.display = display,
                   .audio = audio,
                   .text = FreshTextEngine(),
                   .files = files,
                   .decodeImage = DecodeImage,
                   .preferences = preferences,
                   .services = services,
                   .seed = options.seed,
                   .touchFirst = options.touch,
                   .debugBuild = options.debug}) {}

    // Members are built in this order and destroyed in reverse. The console comes first, to be in
    // place while the others are built and taken down. The runtime comes last, because it is
    // handed the members above it and must be gone before them.
    ConsoleScope console;
    LayeredFiles files;
    VirtualDisplay display;
    VirtualAudio audio;
    WatchedStorage preferences;
    Services services;
    Runtime runtime;
    std::uint64_t frames = 0;
};

std::string ShippedContent() {
    return FindContentFolder("gullpoint");
}

// The rig exists from the start, so Drain(), Errors() and Stats() also work before the first run
// and after the last.
Harness::Harness(HarnessOptions options) : options(std::move(options)), rig(std::make_unique<Rig>()) {}

// Defined here because Rig and Session are complete types in this file alone. The session is
// declared after the rig and so is destroyed before it, while the recorder and the data folder are
// still there.
Harness::~Harness() = default;

void Harness::Start() {
    if (session) throw std::runtime_error("The game is running already");
    rig->recorder.echo = options.echoLog;
    // Must come before the session, which opens its own storage on the same folder. The exchange
    // empties `options.prefs`, so that a Restart() doesn't lay them over what the game has saved
    // since.
    StorePreferences(DataPath(), std::exchange(options.prefs, {}));
    session = std::make_unique<Session>(options, DataPath(), rig->recorder);
    if (options.checkContent) CheckContent(options.content.front());
    if (!options.scenes.empty()) {
        GetScenes().List(options.scenes);
        GetScenes().Load(0);
    } else if (const auto problem = StartGame({.settings = options.settings})) {
        // Takes the half-started session down first, so that IsRunning() is false and Start() can
        // be tried again after the exception.
        Quit();
        throw std::runtime_error(*problem);
    }
}

void Harness::Quit() {
    // Does nothing when no game runs. The pointer is cleared before the session is destroyed, so a
    // callback that reaches Running() during the teardown gets its exception.
    session.reset();
}

void Harness::Restart() {
    Quit();
    Start();
}

bool Harness::IsRunning() const {
    return session != nullptr;
}

bool Harness::QuitRequested() const {
    return Running().runtime.QuitRequested();
}

const std::string& Harness::DataPath() const {
    if (!options.data.empty()) return options.data;
    // Possible in a const method because constness doesn't pass through the pointer to the rig.
    // Later calls return the same folder.
    if (!rig->temporaryData) rig->temporaryData.emplace();
    return rig->temporaryData->Path();
}

/// Also called for its check alone, before GetWorld() and its kin, which need a run.
Harness::Session& Harness::Running() const {
    if (!session) throw std::runtime_error("The game is not running");
    return *session;
}

void Harness::RunFrames(int count) {
    using Clock = std::chrono::steady_clock;
    Session& run = Running();
    // The wish to quit is looked at before each frame, so a game that asks to quit in frame 3 of
    // 10 runs no fourth one. Nothing is thrown then; FrameNumber() tells how far it came.
    for (; count > 0 && !run.runtime.QuitRequested(); --count) {
        run.audio.Advance(kFrameTime);
        const std::uint64_t allocationsBefore = AllocationCount();
        // The clock is read inside the two allocation counts, so that counting isn't timed. The
        // time is stored after the second count, so that growth of the vector isn't charged to the
        // game.
        const Clock::time_point began = Clock::now();
        run.runtime.Frame(kFrameTime);
        const std::chrono::duration<double, std::micro> took = Clock::now() - began;
        rig->allocations += AllocationCount() - allocationsBefore;
        rig->frameMicroseconds.push_back(took.count());
        ++run.frames;
    }
}

void Harness::Wait(float seconds) {
    RunFrames(FramesIn(seconds));
}

bool Harness::WaitUntil(const std::function<bool()>& condition, float limit) {
    // The condition is tested before the first frame and after each one: a limit of 1 s runs up to
    // 45 frames and tests 46 times. Once the game has asked to quit, RunFrames() runs nothing, but
    // the countdown goes on and still ends the loop.
    for (int framesLeft = FramesIn(limit); !condition(); --framesLeft) {
        if (framesLeft == 0) return false;
        RunFrames();
    }
    return true;
}

bool Harness::WaitForScene(std::string_view name, float limit) {
    return WaitUntil([&] { return SceneName() == name; }, limit);
}

bool Harness::WaitForObject(std::string_view path, float limit) {
    return WaitUntil([&] { return IsShown(path); }, limit);
}

void Harness::Resize(Vec2 size) {
    Running().display.Resize(size);
    RunFrames();
}

void Harness::SetFocus(bool focused) {
    Running().runtime.FocusChanged(focused);
    RunFrames();
}

void Harness::Goto(const std::string& location) {
    Running();
    // A refused location throws before a frame has run.
    if (const auto problem = GoToLocation(location)) throw std::runtime_error(*problem);
    RunFrames();
}

std::string Harness::SceneName() const {
    Running();
    return ActiveScene().name;
}

std::uint64_t Harness::FrameNumber() const {
    // Starts at 0 with each session, whereas the times behind Stats() are kept in the rig and span
    // restarts.
    return Running().frames;
}

std::vector<PlayingSound> Harness::PlayingSounds() const {
    return Running().audio.Playing();
}

Output Harness::Drain() {
    return rig->recorder.Drain();
}

std::vector<std::string> Harness::Errors() const {
    return rig->recorder.Errors();
}

std::vector<std::string> Harness::TakeErrors() {
    return rig->recorder.TakeErrors();
}

std::vector<std::string> Harness::TakeUnhandled() {
    return rig->recorder.TakeUnhandled();
}

FrameStats Harness::Stats() {
    std::vector<double> times = std::exchange(rig->frameMicroseconds, {});
    // With no frames, the rank below would be 0 and its index would wrap round, and back() would
    // have no element.
    if (times.empty()) return {};
    std::sort(times.begin(), times.end());
    // The nearest rank, rounded up, less one for the index. For 200 frames the median is (200 x 50
    // + 99) / 100 - 1 = index 99, and the 99th percentile is index 197.
    const auto percentile = [&](std::size_t percent) { return times[(times.size() * percent + 99) / 100 - 1]; };
    return {times.size(), std::exchange(rig->allocations, 0), percentile(50), percentile(99), times.back()};
}

Bitmap Harness::Capture() {
    // Frames are run without drawing, so the current state must be drawn before the pixels are
    // read. No game time passes and the frame number stays.
    Running().runtime.Draw(true);
    return Running().display.Canvas().Pixels();
}

void Harness::Shot(const std::string& file) {
    WritePng(Capture(), file);
}

}  // namespace gp
