/*
 * The fixture runs the built playtest program as a child process, feeds it commands through a pipe
 * and parses each line it answers as JSON. The Replay test instead builds Harness objects inside
 * the test process and compares whole transcripts, to show that one run leaves nothing behind for
 * the next.
 */
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>
#include <sstream>

#include "playtest/commands.h"
#include "playtest/harness.h"
#include "playtest/temporary_folder.h"
#include "support/child_process.h"
#include "support/files.h"
#include "support/paths.h"

namespace gp {
namespace {

using nlohmann::json;

/// Runs the playtest program on the shipped content, as a script would.
class PlaytestProgramTest : public testing::Test {
protected:
    /// `options` is shell text. Answers the lines of standard output.
    std::vector<json> Run(const std::string& options, const std::string& commands, int expectedStatus = 0) {
        // The shell gets the program as $0, the folder as $1 and the commands as $2, so the
        // commands pass through unexpanded, line breaks included. The options are pasted into the
        // script, where their quotes take effect. The pipeline's status is that of its last
        // command, the program.
        const std::string program = BuiltProgram("playtest");
        const std::string script = R"(cd "$1" && printf %s "$2" | "$0" )" + options + " >answers";
        const std::string log = folder.Path() + "/log";
        EXPECT_EQ(ChildProcess({"sh", "-c", script, program, folder.Path(), commands}, log).Wait(), expectedStatus)
            << ReadFile(log);
        std::istringstream lines{ReadFile(folder.Path() + "/answers")};
        std::vector<json> answers;
        for (std::string line; std::getline(lines, line);) answers.push_back(json::parse(line));
        return answers;
    }

    // Shared by all runs of one test, which is how a second run finds the data of the first.
    TemporaryFolder folder;
};

TEST_F(PlaytestProgramTest, OptionsRepeatAndTheDataFolderOutlastsTheRun) {
    const auto first =
        Run("--data kept --screen 9x9 --screen 800x600 --dpi 132.5 --seed 7 --touch --debug "
            "--language German --set startMapScale=2 --set showBlackScreen=false "
            R"(--pref a=1 --pref 'b="x, y"' --pref 'c=[1,2]' --pref a=0.5)",
            "tree\ndrain");
    ASSERT_EQ(first.size(), 2);
    EXPECT_THAT(first[0]["objects"].dump(), testing::HasSubstr("[0.0,0.0,800.0,600.0]"));
    EXPECT_THAT(first[1]["log"].dump(), testing::HasSubstr(R"("level":"info")"));

    // No --pref this time, so the values must come from the kept folder, and a SessionsCount of 2
    // shows that both runs used it. The later a=0.5 has replaced a=1, and the list has stayed a
    // string.
    const json prefs = Run("--data kept", "prefs\n").at(0)["prefs"];
    EXPECT_EQ(json({prefs["a"], prefs["b"], prefs["c"], prefs["SessionsCount"]}), json({0.5, "x, y", "[1,2]", 2}));
    // Without --data the kept preferences do not show up, even in the same working folder.
    EXPECT_FALSE(Run("", "prefs\n").at(0)["prefs"].contains("a"));
}

TEST_F(PlaytestProgramTest, ABadOptionEndsItBeforeAnyAnswer) {
    // startMapScale is accepted in the first test, so here the unknown setting before it is what
    // ends the run.
    for (const char* options : {"--set nothing=1 --set startMapScale=2", "--pref bare", "--content nowhere"}) {
        EXPECT_THAT(Run(options, "wait 0\n", 1), testing::IsEmpty()) << options;
    }
}

TEST_F(PlaytestProgramTest, GotoOnlyAsksSoTheFirstOfTwoWins) {
    // The third answer still reports PreMenu at frame 2: the requests have moved neither scene nor
    // frame. Only the wait carries out the change, and it leads to MainMenu, not Harbour.
    const auto answers = Run("", "goto Nowhere\ngoto MainMenu\ngoto Harbour\nwait 2\n");
    ASSERT_EQ(answers.size(), 4);
    EXPECT_EQ(answers[0]["ok"], false);
    EXPECT_EQ(answers[2], json::parse(R"({"ok": true, "scene": "PreMenu", "frame": 2})"));
    EXPECT_EQ(answers[3]["scene"], "MainMenu");
}

// The harness lives only within this call, so successive calls run one game after another in the
// same process.
std::string Transcript(HarnessOptions options) {
    Harness game{std::move(options)};
    game.Start();
    std::string answers;
    for (const char* line : {"goto Chart", "wait 5", "down 600 400", "up 600 400", "tree", "goto Harbour", "wait 5",
                             "wheel 3", "wait 1", "tree", "prefs", "drain"}) {
        answers += RunCommand(game, line);
    }
    return answers;
}

TEST(Replay, TheSeedAndTheInputDecideARunWhateverRanBeforeItInTheProcess) {
    const std::string first = Transcript({});
    // If another seed gave the same transcript, the equality at the end would prove little.
    EXPECT_TRUE(Transcript({.seed = 2}) != first);
    // This run differs in screen, input, language and settings, so that any such state left in the
    // process could show in the last transcript.
    Transcript({.screen = {2400, 1080},
                .dpi = 420,
                .touch = true,
                .language = "Japanese",
                .debug = true,
                .settings = {"firstTutorialLevel=7", "animationTimePerFrame=0.1"}});
    EXPECT_TRUE(Transcript({}) == first);
}

}  // namespace
}  // namespace gp
