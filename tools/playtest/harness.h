#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/graphics/texture.h"
#include "platform/input/input.h"
#include "platform/preferences/preferences.h"
#include "playtest/records.h"

namespace gp {

/// The baked content that lies beside the running program.
std::string ShippedContent();

struct HarnessOptions {
    /// Content folders; a later one covers an earlier one.
    std::vector<std::string> content{ShippedContent()};
    /// Files laid over the folders, by path with the ending: {"Scenes/Fixture.xml", "<scene>...</scene>"}.
    std::map<std::string, std::string> files;
    /// Files of the folders that count as missing.
    std::set<std::string> hiddenFiles;
    /// When not empty, only the runtime starts, without the game: this is its scene list, and the first is loaded.
    std::vector<std::string> scenes;
    /// Empty: a temporary folder that lasts as long as the harness.
    std::string data;

    Vec2 screen{1280, 720};
    float dpi = 96;
    std::uint64_t seed = 1;
    /// Fingers and no mouse.
    bool touch = false;
    /// The system's language.
    std::string language = "English";
    bool debug = false;
    bool internetReachable = true;
    /// "NAME=JSON" each, laid over settings.json.
    std::vector<std::string> settings;
    /// Stored before the next start, and only that one.
    PreferenceMap prefs;
    /// Also writes the log to standard error.
    bool echoLog = false;
    /// Compares the first content folder with its manifest at each start, as the program does.
    bool checkContent = false;
    /// Told of each save of the preferences: before it is written, and again once that has succeeded.
    std::function<void(const PreferenceMap& values, bool written)> onSave;
};

/// Runs the real game on a virtual clock, with no window or sound device. While it runs, GetWorld(), Prefs() and
/// their kin work as they do in the game. Positions are screen pixels from the lower left.
///
/// What cannot be done (the game does not start, no object has that path) throws std::runtime_error.
class Harness {
public:
    static constexpr float kFrameTime = 1.0f / 45;

    explicit Harness(HarnessOptions options = {});
    ~Harness();

    /// Read by Start().
    HarnessOptions options;

    /// Loads the first scene; no frame runs yet.
    void Start();
    /// Quits as a player would. The data folder stays, so Start() can follow.
    void Quit();
    void Restart();
    bool IsRunning() const;
    /// The game has asked to quit, so no more frames run.
    bool QuitRequested() const;
    const std::string& DataPath() const;

    void RunFrames(int count = 1);
    /// Runs that many seconds of frames, at least one.
    void Wait(float seconds);
    /// Runs frames until `condition` holds, which may be at once. False when `limit` seconds pass first.
    [[nodiscard]] bool WaitUntil(const std::function<bool()>& condition, float limit = 30);
    [[nodiscard]] bool WaitForScene(std::string_view name, float limit = 30);
    [[nodiscard]] bool WaitForObject(std::string_view path, float limit = 30);

    // Each of these is followed by one frame. Finger 0 is the mouse unless `options.touch` is set.
    void Down(Vec2 point, int finger = 0);
    void Move(Vec2 point, int finger = 0);
    void Up(Vec2 point, int finger = 0);
    void Wheel(float notches);
    void Press(Key key);
    void Release(Key key);
    void SetAxis(Axis axis, float value);
    void Send(const InputEvent& event);
    void Resize(Vec2 size);
    void SetFocus(bool focused);
    /// Asks the controller to move to a location.
    void Goto(const std::string& location);

    /// Down, then up: two frames.
    void Tap(Vec2 point);
    /// Taps the middle of an object, whatever lies on top there.
    void Tap(std::string_view path);
    /// Press, then release: two frames.
    void TapKey(Key key);
    /// Down, a move on each of `frames` frames, up.
    void Drag(Vec2 from, Vec2 to, int frames = 10);
    /// Two fingers, side by side around `centre`, go from one distance apart to another and lift.
    void Pinch(Vec2 centre, float fromDistance, float toDistance, int frames = 10);

    /// The active scene's name.
    std::string SceneName() const;
    /// Frames since Start().
    std::uint64_t FrameNumber() const;
    /// The active objects in drawing order.
    std::vector<ObjectView> Tree() const;
    /// The first active object whose path is `path` or ends in "/" + `path`.
    std::optional<ObjectView> FindView(std::string_view path) const;
    /// The same, for an object that must be there.
    ObjectView View(std::string_view path) const;
    bool IsShown(std::string_view path) const { return FindView(path).has_value(); }
    /// The path of the object that would handle a tap there or, when none would, of the graphic that catches it.
    std::optional<std::string> Hit(Vec2 point) const;
    std::vector<PlayingSound> PlayingSounds() const;

    /// What left the game since the last call.
    Output Drain();
    /// Every error line since the harness was made or TakeErrors() was called, drained or not.
    std::vector<std::string> Errors() const;
    std::vector<std::string> TakeErrors();
    /// Every line that starts with "Unhandled: " since the last call.
    std::vector<std::string> TakeUnhandled();
    /// Since the last call.
    FrameStats Stats();

    /// Draws the screen as the window would show it.
    Bitmap Capture();
    /// Writes Capture() as a PNG file.
    void Shot(const std::string& file);

private:
    struct Rig;
    struct Session;

    Session& Running() const;
    void PushPointer(TouchPhase phase, Vec2 point, int finger);

    std::unique_ptr<Rig> rig;
    std::unique_ptr<Session> session;
};

}  // namespace gp
