/*
 * Runs the story scripts that ship with the game through the real story panel and checks what a
 * player would see. The scripts are gathered from the content folder, so a new one is covered
 * without being named here. One test leaves each script alone while the screen changes its shape,
 * and the other taps through chosen scripts at several speeds. Both step the game until the panel
 * turns inactive, with a limit that catches a story that never ends.
 */
#include <filesystem>
#include <set>

#include "core/xml_assets.h"
#include "platform/base/strings.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/transparency_group.h"
#include "screens/setup_loadscreen_scene_manager.h"
#include "story_test.h"

namespace gp {
namespace {

/// The resource paths of all story scripts in the game.
std::vector<std::string> ShippedScripts() {
    namespace fs = std::filesystem;
    std::vector<std::string> paths;
    for (const fs::path& file : fs::recursive_directory_iterator(ShippedContent() + "/Images")) {
        if (file.extension() != ".xml") continue;
        // Turns the file into a resource path, relative to the content folder and without its
        // extension, which is the form LoadXml takes.
        const std::string path = file.lexically_relative(ShippedContent()).replace_extension();
        // Other XML files, such as lists of animation frames, have no script element and are left
        // out.
        if (LoadXml(path)->First("script")) paths.push_back(path);
    }
    return paths;
}

/// Plays the shipped scripts one after the other on a bare story panel.
class ShippedStoryTest : public StoryTest {
protected:
    void SetUp() override {
        // An empty menu keeps the map and its own stories out of the way. Errors from loading it
        // are dropped, so that the final check sees just those of the scripts.
        options.files["Scenes/MainMenu.xml"] = "<scene/>";
        MoveTo(kMainMenuScene, "MainMenu");
        TakeErrors();
    }

    void Play(const std::string& path) {
        if (panel) panel->Destroy();
        // Gives the old panel a frame to go away before the next one is built.
        RunFrames();
        panel = Instantiate(LoadTemplate("Templates/StoryPanel"));
        const Ref<SetupLoadscreenSceneManager> builder = panel->GetInChildren<SetupLoadscreenSceneManager>();
        builder->filepath = path;
        builder->SetupLoadscreen();
    }

    /// Of the objects that fill the story's box, as opposed to cards and captions.
    static bool PicturesLeaveNoGap() {
        const Box story = Player().Rect().WorldBox();
        return std::ranges::all_of(Player().activeElements, [&](const Ref<SceneObject>& element) {
            const Box box = element->Rect().WorldBox();
            // Anything with a text passes as a card or caption. Everything else has to contain
            // both corners of the story's box, and thus all of it.
            return element->GetInChildren<Text>() || (box.Contains(story.min) && box.Contains(story.max));
        });
    }

    static std::vector<std::string> LegibleCards() {
        std::vector<std::string> texts;
        for (const Ref<SceneObject>& element : Player().activeElements) {
            const Ref<SceneObject> words = element->FindChild("text");
            // A card that is still fading in or out has an alpha below 1 and does not count.
            if (words && words->Get<TransparencyGroup>()->alpha == 1) texts.push_back(words->Get<Text>()->text);
        }
        return texts;
    }

    Ref<SceneObject> panel;
};

TEST_F(ShippedStoryTest, LeftAloneEveryScriptEndsAndFillsTheScreenThroughout) {
    const Vec2 shapes[] = {{1280, 720}, {2560, 1080}, {1024, 768}, {720, 1280}};
    const std::vector<std::string> scripts = ShippedScripts();
    // Guards against a wrong folder, with which the loop would check nothing and pass.
    ASSERT_GT(scripts.size(), 20u);
    for (const std::string& path : scripts) {
        SCOPED_TRACE(path);
        Play(path);
        for (const Ref<SceneObject>& element : Player().activeElements) {
            const Ref<Image> picture = element->Get<Image>();
            const Ref<Text> words = element->GetInChildren<Text>();
            EXPECT_TRUE(!picture || picture->sprite) << element->Name();
            // Text keys such as common_message_end contain underscores, so one on the screen
            // points to a missing translation.
            EXPECT_TRUE(!words || (words->Fits() && !Contains(words->text, "_"))) << element->Name();
        }
        for (int turn = 0; panel->IsActive(); ++turn) {
            ASSERT_LT(turn, 200) << "it does not end";
            ASSERT_TRUE(PicturesLeaveNoGap()) << "after " << turn << " half seconds";
            // Each turn takes the next of the four shapes and gives it half a second; the gap
            // check of the following turn judges the result. The limit of 200 turns allows 100
            // seconds.
            Resize(shapes[turn % std::size(shapes)]);
            Wait(0.5f);
        }
        Resize(shapes[0]);
    }
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

TEST_F(ShippedStoryTest, AtAnyPaceOfTappingEveryCardIsShownAlone) {
    for (const char* path : {"Map/StartScript_onetime", "Map/FinalScript", "CliffPath/CliffPath_start"}) {
        for (const int framesBetweenTaps : {3, 11, 20, 33, 47}) {
            SCOPED_TRACE(std::string(path) + " every " + std::to_string(framesBetweenTaps));
            Play(std::string("Images/") + path);
            const auto cards = std::ranges::count_if(Player().activeElements,
                                                     [](const auto& element) { return element->Name() == "caption"; });
            std::set<std::string> seen;
            for (int frame = 1; panel->IsActive(); ++frame) {
                // At the slowest pace of 47 frames this leaves room for 14 taps.
                ASSERT_LT(frame, 15 * 45) << "taps no longer move it on";
                const std::vector<std::string> legible = LegibleCards();
                ASSERT_LE(legible.size(), 1u);
                seen.insert(legible.begin(), legible.end());
                // The finger is down for a single frame: at a pace of 3 it goes down in frame 3,
                // is up in 4 and 5, and goes down again in 6.
                frame % framesBetweenTaps == 0 ? Down(Vec2{300}) : Up(Vec2{300});
            }
            // The set holds each text once, so the numbers agree just when every card was seen and
            // no two share a text.
            EXPECT_EQ(std::ssize(seen), cards);
        }
    }
}

}  // namespace
}  // namespace gp
