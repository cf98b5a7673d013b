/*
 * Writes log lines through the terminal console, or straight to the log file behind it, and reads
 * back what reached the disk. The tests cover the change of files between runs, the size cap, and
 * a disk or folder that refuses the file.
 */
#include <gmock/gmock.h>
#include <spdlog/logger.h>

#include <filesystem>

#include "platform/desktop/run_log_file.h"
#include "platform/desktop/terminal_console.h"
#include "support/bad_disk.h"
#include "support/scratch_test.h"

namespace gp {
namespace {

namespace fs = std::filesystem;
using testing::EndsWith;
using testing::HasSubstr;
using testing::MatchesRegex;
using testing::Not;

class GameLog : public ScratchTest {
protected:
    /// What the program's console writes in a run.
    void Run(const std::vector<std::pair<LogLevel, std::string>>& lines) const {
        // The console lives only as long as this call, so each call counts as a run of its own,
        // and its file can be read afterwards.
        const auto console = MakeTerminalConsole(file);
        for (const auto& [level, text] : lines) console->Write(level, text);
    }

    const fs::path file = folder / "logs/game.log";
};

TEST_F(GameLog, EachRunWritesItsOwnAndKeepsTheOneBefore) {
    Run({{LogLevel::Info, "first"}});
    Run({{LogLevel::Warning, "second"}});
    Run({{LogLevel::Info, "third"}, {LogLevel::Warning, "a warning"}, {LogLevel::Error, "an error"}});
    // Local time to the millisecond with its offset from UTC, as in 2001-02-03T04:05:06.789+01:00.
    const std::string stamp = "[0-9]{4}-[0-9]{2}-[0-9]{2}T[0-9]{2}:[0-9]{2}:[0-9]{2}\\.[0-9]{3}[+-][0-9]{2}:[0-9]{2}";
    // The pattern has to match the whole file, so a line left from an earlier run would fail it.
    EXPECT_THAT(ReadFile("logs/game.log"), MatchesRegex(stamp + " info: third\n" + stamp + " warning: a warning\n" +
                                                        stamp + " error: an error\n"));
    EXPECT_THAT(ReadFile("logs/game.previous.log"), MatchesRegex(stamp + " warning: second\n"));
    // Only the current and the previous log remain: the third run dropped the first one's.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder / "logs"), {}), 2);
}

TEST_F(GameLog, AFullLogSaysSoOnceAndTakesNoMore) {
    {
        // The scope ends the logger, and the file with it, before the file is read.
        spdlog::logger logger{"test", std::make_shared<RunLogFile>(file)};
        // 3000 lines of 1000 characters are about 3 MB, well past the cap of 1024 KiB.
        for (int line = 0; line < 3000; ++line) logger.warn(std::string(1000, 'x'));
        logger.warn("the last");
    }
    const std::string written = ReadFile("logs/game.log");
    EXPECT_LE(written.size(), RunLogFile::kCapBytes);
    // The log may stop short of the cap by about a line and the closing notice, but not by much
    // more.
    EXPECT_GE(written.size(), RunLogFile::kCapBytes - 2000);
    EXPECT_THAT(written,
                EndsWith("This log is full at 1024 KiB and ends here; the terminal had the lines that followed\n"));
    // The first and the last match are the same one, so the notice was written once.
    EXPECT_EQ(written.find("is full"), written.rfind("is full"));
    EXPECT_THAT(written, Not(HasSubstr("the last")));
}

TEST_F(GameLog, AFileThatCannotBeWrittenLeavesTheTerminal) {
    // A plain file named "logs" keeps the folder of that name from being made.
    WriteFile("logs", "a file where the folder should be");
    EXPECT_THROW(RunLogFile{file}, std::system_error);
    // The log file throws when it can't be opened, but the console must carry on without it.
    EXPECT_NO_THROW(Run({{LogLevel::Warning, "to the terminal alone"}}));

    fs::remove(folder / "logs");
    const auto console = MakeTerminalConsole(file);
    {
        // The disk is full only within this scope; the console outlives it and could write again
        // afterwards.
        const FullDisk full;
        for (int line = 0; line < 3; ++line) console->Write(LogLevel::Warning, "on a full disk");
    }
    // A line cut in half stays the last, rather than being followed by whole ones.
    console->Write(LogLevel::Warning, "after the disk was full");
    EXPECT_THAT(ReadFile("logs/game.log"), Not(HasSubstr("after")));
}

}  // namespace
}  // namespace gp
