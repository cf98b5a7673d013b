/*
 * Spoils files in a scratch copy of the shipped content and plays the game on what is left. Tour
 * does the playing: it starts the game with the content check on, expects the log to name the
 * spoilt file, decodes that file and visits scenes that may use it. The loops put each file back
 * whole before they spoil the next, so that whatever goes wrong belongs to one file.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <filesystem>
#include <random>
#include <set>

#include "attack/attack.h"
#include "core/app_controller.h"
#include "core/game.h"
#include "platform/desktop/ogg_stream.h"
#include "platform/resources/content_check.h"
#include "platform/resources/resources.h"
#include "platform/world/scenes.h"
#include "support/scratch_test.h"

namespace gp {
namespace {

namespace fs = std::filesystem;

class Content : public ScratchTest {
protected:
    Content() { fs::copy(ShippedContent(), folder, fs::copy_options::recursive); }

    std::vector<std::string> ShippedFiles() const {
        // The manifest is added by hand, and the other paths come from its pairs of size and path.
        // They are read as words, so a path with a space in it would come apart.
        std::vector<std::string> files{"manifest.txt"};
        std::istringstream manifest{ReadFile("manifest.txt")};
        for (std::string size, path; manifest >> size >> path;) files.push_back(path);
        return files;
    }

    /// Shows the scenes that may use the file. False when the game refuses to start.
    bool Tour(const fs::path& file) {
        // A step well into the route is stored beforehand, so that the check after the start can
        // tell whether the fault has cost the player progress.
        Harness game{{.content = {folder}, .prefs = {{"routeStep", "8"}, {"routeStepIndex", 7}}, .checkContent = true}};
        const std::string name = fs::path{file}.replace_extension();
        try {
            game.Start();
        } catch (const std::runtime_error& refusal) {
            // A refusal is acceptable only if the log has named the file as well; the exception
            // alone does not count.
            EXPECT_TRUE(game.Drain().Logged("Content: " + file.string())) << refusal.what();
            fmt::print("{}: {}\n", file.string(), refusal.what());
            return false;
        }
        EXPECT_TRUE(game.Drain().Logged("Content: " + file.string()));
        game.RunFrames(10);
        EXPECT_EQ(Prefs().GetString("routeStep"), "8");
        Decode(name);
        for (const std::string& scene : ScenesFor(name)) {
            // The result is dropped because a spoilt scene need not come. What counts is that
            // nothing turns up in TakeUnhandled at the end.
            static_cast<void>(game.WaitUntil([&] { return !GoToLocation(scene); }, 5));
            game.Wait(3);
            game.Tap(game.options.screen * 0.5f);
            game.Wait(1);
        }
        game.Quit();
        EXPECT_THAT(game.TakeUnhandled(), testing::IsEmpty());
        return true;
    }

private:
    /// A location's files bear its name; any other may be used anywhere.
    static std::vector<std::string> ScenesFor(const std::string& name) {
        std::vector<std::string> scenes = GetScenes().List();
        for (const std::string& scene : scenes) {
            // With a scene called Harbour, Images/Harbour/background gives Harbour and then
            // MainMenu, so the location is also left again.
            if (name.find(scene) != name.npos) return {scene, "MainMenu"};
        }
        scenes.erase(scenes.begin());
        // The short form tries two scenes for a file that may be used anywhere, but a template
        // still gets them all.
        if (!IsFullAttack() && !name.starts_with("Templates/")) scenes.resize(2);
        return scenes;
    }

    /// What only a window or a sound device would do.
    static void Decode(const std::string& name) {
        // The first call fetches the texture's source and the second runs it, which is when the
        // pixels are decoded.
        if (const Sprite sprite = GetResources().LoadSprite(name)) sprite.texture->PixelSource()();
        const Clip clip = GetResources().LoadClip(name);
        const auto stream = clip ? OggStream::Open(clip, 44100, false) : nullptr;
        // Reads the sound to its end in pieces of 64 KiB. A clip that did not load leaves the
        // stream null, and the loop is skipped.
        for (std::vector<Uint8> samples(1 << 16); stream && !stream->HasEnded();) stream->Read(samples);
    }
};

TEST_F(Content, AFileThatIsMissingOrCutInHalfIsNamed) {
    std::vector<std::string> files = ShippedFiles();
    if (!IsFullAttack()) {
        // One of each kind.
        std::shuffle(files.begin(), files.end(), std::mt19937{1});
        std::set<fs::path> endings;
        // An insert that reports false means the ending was seen before, so the first file of each
        // ending after the shuffle stays. The fixed seed picks the same files on each run of a
        // build.
        std::erase_if(files, [&](const fs::path& file) { return !endings.insert(file.extension()).second; });
    }
    int refusals = 0;
    for (const std::string& file : files) {
        const std::string whole = ReadFile(file);
        for (const bool missing : {true, false}) {
            SCOPED_TRACE(file + (missing ? " missing" : " cut"));
            // The half is cut from the text in memory, because after the first round the file
            // itself is gone from the folder.
            WriteFile(file, whole.substr(0, whole.size() / 2));
            if (missing) fs::remove(folder / file);
            EXPECT_NO_THROW(refusals += !Tour(file));
        }
        WriteFile(file, whole);
    }
    fmt::print("{} files, each missing and cut; {} times the game refused to start\n", files.size(), refusals);
}

TEST_F(Content, ComponentsCopeWithTheHalfOfALevelThatIsLeft) {
    for (const char* file :
         {"Scenes/Garden.xml", "Templates/Hud.xml", "Templates/FindLevel.xml", "Templates/LevelCanvas.xml",
          "Templates/TaskWord.xml", "Templates/TaskPicture.xml", "Templates/ZoomTutorial.xml"}) {
        SCOPED_TRACE(file);
        const std::string whole = ReadFile(file);
        WriteFile(file, whole.substr(0, whole.size() / 2));
        // Here a refusal to start is a failure, whereas the test above merely counts it.
        EXPECT_TRUE(Tour(file));
        WriteFile(file, whole);
    }
}

TEST_F(Content, WithoutAWayPastTheStartScreenTheGameRefusesToStart) {
    const std::string controller = ReadFile("Templates/Controller.xml");
    WriteFile("Templates/Controller.xml", controller.substr(0, controller.size() / 2));
    EXPECT_FALSE(Tour("Templates/Controller.xml"));

    // Put back first, so that the absent main menu alone must cause the second refusal.
    WriteFile("Templates/Controller.xml", controller);
    fs::remove(folder / "Scenes/MainMenu.xml");
    EXPECT_FALSE(Tour("Scenes/MainMenu.xml"));
}

// Files that are changed but complete, or altered in the middle, must not make the content check
// log anything.
TEST_F(Content, EditsAreNoFault) {
    WriteFile("Scenes/Harbour.xml", "<scene/>");
    WriteFile("Languages/en.json", "{}");
    WriteFile("Images/Ui/frame.png", PngBytes(PlainBitmap(1, 1, {})));
    // Takes out bytes 1000 to 1999, so the head and the tail stay while the size no longer
    // matches.
    WriteFile("Images/Harbour/background.jpg", ReadFile("Images/Harbour/background.jpg").erase(1000, 1000));
    WriteFile("Sounds/menu.ogg", ReadFile("Sounds/click.ogg"));
    WriteFile("Scenes/New.xml", "<scene");
    CheckContent(folder);
    EXPECT_THAT(log, testing::IsEmpty());
}

}  // namespace
}  // namespace gp
