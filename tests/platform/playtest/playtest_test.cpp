/*
 * Drives a running game through the text commands of RunCommand and checks the JSON that comes
 * back. The fixture names the Widgets scene in `options`; a test may change more options, then
 * calls Start or Restart, since a change has to be in place before the game starts. After that,
 * tests mix commands with direct calls into the engine, so an answer can be compared with the
 * state behind it. Frames pass when a command such as wait runs them, which keeps the frame
 * numbers in the answers exact.
 */
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "platform/base/random.h"
#include "platform/desktop/picture_files.h"
#include "platform/services/services.h"
#include "platform/world/world.h"
#include "playtest/commands.h"
#include "support/files.h"
#include "support/game_test.h"
#include "support/paths.h"

namespace gp {
namespace {

using nlohmann::json;

class PlaytestTest : public GameTest {
protected:
    PlaytestTest() {
        options.content = {SourcePath("tests/platform/fixtures")};
        options.scenes = {"Widgets"};
    }

    // json::parse throws on text that is not JSON, so a malformed answer fails the test right
    // here.
    json Ask(const std::string& line) { return json::parse(RunCommand(*this, line)); }
    // Gives the centre of the view's box as "x y", ready to be put behind down, up or hit.
    std::string MiddleOf(std::string_view path) {
        const Vec2 middle = View(path).box.Center();
        return std::to_string(middle.x) + " " + std::to_string(middle.y);
    }
    // Asks for a new tree on each call. A path that is not in it gives a null json, so comparing
    // with nullptr tests for absence.
    json TreeEntry(const std::string& path) {
        const json answer = Ask("tree");
        for (const json& object : answer["objects"]) {
            if (object["path"] == path) return object;
        }
        return nullptr;
    }
};

TEST_F(PlaytestTest, BadCommandsAreAnsweredAndRunNoFrame) {
    Start();
    // Besides unknown names and missing or surplus arguments, the list has numbers that parse but
    // are out of range, and a byte that is not valid UTF-8, which must not spoil the JSON of the
    // answer.
    for (const char* line : {"", "dance", "\xff", "wait", "wait soon", "wait nan", "wait -1", "wait 1e30", "down 1",
                             "down 1 2 -1", "up 1 2 3 4", "press Banjo", "axis Horizontal", "axis Sideways 1",
                             "resize 0 10", "resize 10 99999", "tree now", "shot /no/such/folder/a.png"}) {
        const json answer = Ask(line);
        EXPECT_EQ(answer["ok"], false) << line;
        EXPECT_TRUE(answer["error"].is_string()) << line;
    }
    // Even a wait of 0 runs one frame. The count of exactly 1 shows that none of the refused
    // commands ran any.
    EXPECT_EQ(Ask("wait 0"), json::parse(R"({"ok": true, "scene": "Widgets", "frame": 1})"));
    // From frame 1 to 91 is 90 frames, so a wait of 1 is 45 frames. Extra spaces, a tab and a
    // trailing carriage return are tolerated.
    EXPECT_EQ(Ask("  wait\t2\r")["frame"], 91);
    // This axis has a space in its name, so only the last word may be taken as the value.
    EXPECT_EQ(Ask("axis Mouse ScrollWheel -2")["ok"], true);
    EXPECT_EQ(GetInput().AxisValue(Axis::MouseScrollWheel), -2);
    Ask("press escape");
    EXPECT_TRUE(GetInput().WentDown(Key::Cancel));
}

TEST_F(PlaytestTest, TheMouseOrAFingerOperatesWhatTheTreeShows) {
    for (const bool touch : {false, true}) {
        options.touch = touch;
        Restart();
        Ask("resize 800 450");
        EXPECT_EQ(TreeEntry("Canvas/Sky")["box"], json({0, 0, 800, 450}));
        EXPECT_EQ(TreeEntry("Canvas/Cyrillic/Title")["text"], "Мыс Чаек");
        json locked = TreeEntry("Canvas/Pictures/Faded/Locked");
        // The box depends on the layout. What remains is compared whole, so a missing or an
        // additional key fails too.
        locked.erase("box");
        EXPECT_EQ(locked, json::parse(R"({"path": "Canvas/Pictures/Faded/Locked", "components": ["Image", "Button"],
                                          "sprite": "frame", "alpha": 0.5, "angle": 0, "interactable": false})"));

        const std::string toggle = MiddleOf("Latin/Toggle");
        // The mark's presence in the tree stands for the toggle's state: no entry before the tap,
        // an entry after it.
        EXPECT_EQ(TreeEntry("Canvas/Latin/Toggle/Mark"), nullptr);
        Ask("down " + toggle);
        Ask("up " + toggle);
        EXPECT_NE(TreeEntry("Canvas/Latin/Toggle/Mark"), nullptr);
        EXPECT_EQ(GetInput().IsMousePresent(), !touch);
        EXPECT_EQ(Ask("hit " + toggle)["path"], "Canvas/Latin/Toggle");
        // at() throws when the key is missing, so a point that hits nothing must still answer with
        // an explicit null path.
        EXPECT_EQ(Ask("hit -5 -5").at("path"), nullptr);
    }
}

TEST_F(PlaytestTest, PreferencesKeepTheirTypesAcrossARestart) {
    // The text behind the first equals sign is read as JSON and decides the type. A quoted string
    // may hold another equals sign, and an object is kept as a string of its JSON text.
    for (const char* text : {"whole=3", "part=0.1", "name=\"a=b\"", "record={\"a\":1}"}) {
        options.prefs.insert(ParsePreference(text));
    }
    // In turn: no equals sign, no name, a word that is not JSON, a number too large for an int,
    // and one too large for a float.
    for (const char* text : {"bare", "=1", "word=three", "vast=99999999999", "vast=1e60"}) {
        EXPECT_ANY_THROW(ParsePreference(text)) << text;
    }
    Start();
    // The restart must keep this 4 and not return to the 3 that the options still hold.
    Prefs().SetInt("whole", 4);
    Restart();
    // A float 0.1 widened to double would print as 0.10000000149 and differ from the 0.1 expected
    // here.
    EXPECT_EQ(Ask("prefs")["prefs"], json::parse(R"({"whole": 4, "part": 0.1, "name": "a=b", "record": "{\"a\":1}"})"));
}

TEST_F(PlaytestTest, TheSeedDecidesTheRunsNumbers) {
    const auto numbersWith = [&](std::uint64_t seed) {
        options.seed = seed;
        Restart();
        // Elements in braces are evaluated from left to right, so the two draws keep their order.
        return std::vector{GetRandom().Range(0, 1 << 30), GetRandom().Range(0, 1 << 30)};
    };
    const auto first = numbersWith(7);
    EXPECT_EQ(numbersWith(7), first);
    EXPECT_NE(numbersWith(8), first);
}

TEST_F(PlaytestTest, DrainHandsOverEverythingOnce) {
    Start();
    LogWarning("to the console");
    GetServices().crashLog->Write(LogLevel::Error, "to the crash log");
    GetServices().typedAnalytics->Send("won", EventParameters{{"stars", 3}});
    GetServices().device->OpenLink("https://example.org/");
    // The console and the crash log feed one list, in the order of writing. Frame 0 shows that
    // draining runs no frame.
    EXPECT_EQ(Ask("drain"), json::parse(R"({"ok": true, "scene": "Widgets", "frame": 0,
        "log": [{"level": "warning", "text": "to the console"}, {"level": "error", "text": "to the crash log"}],
        "events": [{"name": "won", "parameters": {"stars": 3}}], "sounds": [], "links": ["https://example.org/"]})"));
    EXPECT_EQ(Ask("drain")["log"], json::array());
}

TEST_F(PlaytestTest, StatsCountTheAllocationsOfFramesAlone) {
    struct Hoarder : Component {
        // Makes one allocation per frame; the old int is freed only after the new one exists.
        void Update() override { hoard = std::make_unique<int>(); }
        std::unique_ptr<int> hoard;
    };
    Start();
    GetWorld().Create("Hoarder")->Add<Hoarder>();
    Ask("wait 1");
    // Ends the first count, which includes the start-up, and drops it. The next stats then cover
    // just the 45 frames of the second wait, without the allocations that handling the commands
    // makes between frames.
    Ask("stats");
    Ask("wait 1");
    const json stats = Ask("stats");
    EXPECT_EQ(stats["frames"], 45);
    EXPECT_EQ(stats["allocations"], 45);
}

TEST_F(PlaytestTest, EveryWidgetSurvivesSizesThatAreNoNumbers) {
    for (const float odd : {NAN, INFINITY, 1e30f, -50.0f, 0.0f}) {
        for (const bool asScale : {false, true}) {
            // Starts afresh for each pair of value and kind, because the previous round left the
            // layout distorted.
            Restart();
            for (const Ref<Component>& component : FindObject("Canvas")->GetAllInChildren<Component>()) {
                if (component->Object().Name() == "Canvas") continue;
                asScale ? component->Rect().Scale(odd) : component->Rect().ExtraSize(Vec2{odd});
            }
            // Dragging and capturing send the odd sizes through input and drawing. The tree must
            // then still be valid JSON, which has no way to write NaN or infinity.
            Drag({200, 300}, {300, 400});
            Capture();
            EXPECT_EQ(Ask("tree")["ok"], true) << odd;
        }
    }
}

// Set GULLPOINT_SHOT to a file name to look at the picture.
TEST_F(PlaytestTest, AShotShowsEveryWidget) {
    const char* kept = std::getenv("GULLPOINT_SHOT");
    // The default name contains a space, so the command has to take the rest of the line as one
    // path.
    const std::string file = kept ? kept : DataPath() + "/all widgets.png";
    Start();
    // Switches on one toggle only; the Latin one stays off as the counterpart for the count of red
    // pixels below.
    Tap("Japanese/Toggle");
    ASSERT_EQ(Ask("shot " + file)["ok"], true);
    EXPECT_THAT(Errors(), testing::IsEmpty());

    const Bitmap shot = DecodeImage(ReadFile(file)).value();
    ASSERT_EQ(Vec2(shot.width, shot.height), options.screen);
    // Counts the pixels in the view's box that have exactly this colour, so blended edges do not
    // count. Fractional bounds are rounded up: a box from 10.4 to 13 covers columns 11 and 12.
    const auto count = [&](std::string_view path, Color32 color) {
        const Box box = View(path).box;
        int found = 0;
        for (int y = CeilToInt(box.min.y); y < box.max.y; ++y) {
            for (int x = CeilToInt(box.min.x); x < box.max.x; ++x) found += PixelAt(shot, x, y) == color;
        }
        return found;
    };
    for (const char* title : {"Latin/Title", "Cyrillic/Title", "Japanese/Title"}) {
        EXPECT_GT(count(title, {255, 215, 94, 255}), 300) << title;
    }
    EXPECT_GT(count("Japanese/Toggle", {255, 0, 0, 255}), 300);
    EXPECT_EQ(count("Latin/Toggle", {255, 0, 0, 255}), 0);
}

}  // namespace
}  // namespace gp
