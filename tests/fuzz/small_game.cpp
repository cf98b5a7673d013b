/*
 * Runs a whole game inside the process, with a virtual display and virtual audio, and lets a
 * caller drive it frame by frame. The Rig owns everything the runtime refers to, and the recorder
 * in it collects what the game logs. Files are looked up in the game's own map first and then
 * among the shipped ones, which are read from disk once per process. Callers fill the map, call
 * Start(), then Pass() and Touch(), and end with Quit(), after which no more frames may be run.
 */
#include "fuzz/small_game.h"

#include <cstdlib>
#include <filesystem>

#include "core/game.h"
#include "core/preference_keys.h"
#include "platform/graphics/colored_text.h"
#include "platform/graphics/draw_list.h"
#include "platform/graphics/pango_text_engine.h"
#include "platform/resources/physfs_files.h"
#include "platform/resources/picture_size.h"
#include "platform/runtime.h"
#include "platform/services/desktop_services.h"
#include "platform/ui/stage.h"
#include "playtest/harness.h"
#include "playtest/temporary_folder.h"
#include "playtest/virtual_audio.h"
#include "playtest/virtual_display.h"

namespace gp {
namespace {

using FileMap = std::map<std::string, std::string>;

// Three frames make a second of game time.
constexpr float kFrameTime = 1.0f / 3;

std::string PngHeader(PictureSize size) {
    // The length is given because the literal holds zero bytes, at the first of which the string
    // would otherwise end.
    std::string header{"\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16};
    for (const int side : {size.width, size.height}) {
        // PNG stores sizes with the highest byte first: 1280 becomes 00 00 05 00.
        for (const int shift : {24, 16, 8, 0}) header += static_cast<char>(side >> shift);
    }
    return header;
}

// Used in place of a picture decoder, since the shortened pictures have no pixels left to decode.
std::optional<Bitmap> OnePixel(std::string_view) {
    return Bitmap{1, 1, {255, 255, 255, 255}};
}

FileMap ReadShippedFiles() {
    const std::string folder = ShippedContent();
    const auto content = OpenFiles(folder);
    FileMap files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator{folder}) {
        if (!entry.is_regular_file()) continue;
        const std::string path = entry.path().lexically_relative(folder);
        const std::string bytes = content->Read(path).value_or("");
        const auto size = ReadPictureSize(bytes);
        // Pictures are told by their bytes, not by their ending, and keep their real size in the
        // new header.
        files[path] = size ? PngHeader(*size) : path.starts_with("Sounds/") ? bytes.substr(0, 4) : bytes;
    }
    return files;
}

// Read at the first call and shared by all later games, so only the first run pays for the disk.
const FileMap& ShippedFiles() {
    static const FileMap files = ReadShippedFiles();
    return files;
}

class MemoryFiles final : public Files {
public:
    explicit MemoryFiles(const FileMap& own) : own(own) {}

    // A file with no bytes still exists, because Find() answers a pointer to its content.
    bool Exists(const std::string& path) const override { return Find(path); }
    std::optional<std::string> Read(const std::string& path) const override {
        const std::string* bytes = Find(path);
        return bytes ? std::optional{*bytes} : std::nullopt;
    }

private:
    const std::string* Find(const std::string& path) const {
        if (const auto found = own.find(path); found != own.end()) return &found->second;
        // These must come from the game's own map. Without this test a missing scene would quietly
        // be the shipped one, with all its objects.
        if (path.starts_with("Scenes/") || path.starts_with("Levels/") || path.starts_with("Languages/"))
            return nullptr;
        const auto found = ShippedFiles().find(path);
        return found == ShippedFiles().end() ? nullptr : &found->second;
    }

    // A reference, so files added after the game is built are found too.
    const FileMap& own;
};

/// A player who has seen every tutorial, and whose saves go nowhere.
class SeasonedPlayer final : public PreferenceStorage {
public:
    PreferenceMap Load() override {
        PreferenceMap values;
        for (const std::string_view mark :
             {keys::kZoomInfoWasShown, keys::kZoomInfoPanelWasShown, keys::kHintInfoPanelShown, keys::kFirstTutorial}) {
            values[std::string{mark}] = 1;
        }
        return values;
    }
    bool Store(const PreferenceMap&) override { return true; }
};

/// One line of equally wide letters.
class RoughTextEngine final : public TextEngine {
public:
    void SetLanguage(const std::string&) override {}
    Vec2 Measure(const TextBlock& block) override {
        // Colour tags take no room. Ten letters at size 20 measure 100 by 20.
        const auto letters = static_cast<float>(ParseColorTags(block.text, block.color).plain.size());
        return block.fontSize > 0 ? Vec2{letters / 2, 1} * block.fontSize : Vec2{0};
    }
    TextPicture Render(const TextBlock&, float) override { return {*OnePixel("")}; }
};

// Both engines outlive every game that refers to them, and Pango is set up only when a thorough
// game first needs it.
TextEngine& ChooseTextEngine(bool real) {
    static RoughTextEngine rough;
    if (!real) return rough;
    static const auto engine = MakePangoTextEngine();
    return *engine;
}

class NoReporting final : public CrashLog, public ErrorTrail, public TextAnalytics, public TypedAnalytics {
public:
    void Write(LogLevel, std::string_view) override {}
    void AddBreadcrumb(std::string_view) override {}
    // Answers at once, before the call returns.
    void CheckReadiness(std::function<void(bool, const std::string&)> answer) override { answer(true, ""); }
    void Send(std::string_view, const Pairs&) override {}
    void Send(std::string_view, const std::optional<EventParameters>&) override {}
};

// The desktop services, except that links open nothing, the language and the connection are fixed,
// and no reports are sent.
Services MakeQuietServices(const std::string& data) {
    Services services = MakeDesktopServices({.dataFolder = data,
                                             .openLink = [](const std::string&) {},
                                             .systemLanguage = "Japanese",
                                             .isInternetReachable = [] { return true; }});
    services.crashLog = std::make_unique<NoReporting>();
    services.trail = std::make_unique<NoReporting>();
    services.textAnalytics = std::make_unique<NoReporting>();
    services.typedAnalytics = std::make_unique<NoReporting>();
    return services;
}

}  // namespace

// The order of the members matters. The recorder comes before the console and audio that use it,
// and the runtime comes last, so it is built after all it refers to and destroyed before them.
struct SmallGame::Rig {
    explicit Rig(const SmallGame& game)
        : files(game.files),
          runtime(Platform{display, audio, ChooseTextEngine(game.thorough), files, OnePixel, preferences, services}) {
        recorder.echo = std::getenv("GULLPOINT_LOG") != nullptr;
    }

    Recorder recorder;
    ConsoleScope console{recorder};
    MemoryFiles files;
    VirtualDisplay display{{1280, 720}, 96};
    VirtualAudio audio{recorder};
    SeasonedPlayer preferences;
    TemporaryFolder data;
    Services services = MakeQuietServices(data.Path());
    std::optional<Runtime> runtime;
};

// The Rig reads the flag and keeps a reference to the files, so both must be declared before it in
// the class.
SmallGame::SmallGame(bool thorough) : thorough(thorough), rig(std::make_unique<Rig>(*this)) {}

// Defined here because the unique_ptr needs the complete Rig to delete it.
SmallGame::~SmallGame() = default;

// Also reaches the scenes, levels and languages that the running game cannot see. Throws for an
// unknown path.
const std::string& SmallGame::Shipped(const std::string& path) {
    return ShippedFiles().at(path);
}

bool SmallGame::Start() {
    return !StartGame();
}

void SmallGame::Pass(int frames) {
    for (; frames > 0; --frames) rig->runtime->Frame(kFrameTime);
    DrawList list;
    GetStage().Draw(list);
}

void SmallGame::Touch(TouchPhase phase, Vec2 point) {
    GetInput().Push(FingerChanged{0, phase, point});
    rig->runtime->Frame(kFrameTime);
}

void SmallGame::Resize(Vec2 screen) {
    rig->display.Resize(screen);
}

std::vector<std::string> SmallGame::Quit() {
    // The runtime ends first, so that whatever is logged during the shutdown is still in the
    // answer.
    rig->runtime.reset();
    return rig->recorder.TakeUnhandled();
}

}  // namespace gp
