/*
 * Checks what is left of saved preferences after new runs, damaged files, a full disk, a read-only
 * folder, a second copy of the game and a kill. A Session opens the storage and the preferences on
 * a folder, and its end is the end of that run. A fresh Session on the same folder therefore shows
 * what really reached the disk, not what another one holds in memory. The messages gathered in
 * `log` show whether trouble was reported, and how often.
 */
#include "platform/preferences/preferences.h"

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "platform/preferences/sqlite_storage.h"
#include "support/bad_disk.h"
#include "support/scratch_test.h"

namespace gp {
namespace {

namespace fs = std::filesystem;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// One run of a game on a folder.
struct Session {
    explicit Session(const fs::path& folder) : storage(folder), prefs(storage) {}

    void SaveInt(const char* key, int value) {
        prefs.SetInt(key, value);
        prefs.Save();
    }

    // Must stay declared before `prefs`, which is built from it: members are made in this order
    // and destroyed in reverse.
    SqliteStorage storage;
    Preferences prefs;
};

using PreferencesTest = ScratchTest;

TEST_F(PreferencesTest, SavedValuesKeepTheirTypesAcrossRuns) {
    // The length of 3 is passed along because a plain C string would end at the zero byte. The
    // string "12" must not come back as a number.
    const PreferenceMap values{{"int", -7}, {"float", 1.0f}, {"digits", "12"}, {"bytes", std::string("a\0\xff", 3)}};
    {
        Session first(folder / "not made yet");
        first.SaveInt("erased", 1);
        // The value was already saved, so the deletion itself has to reach the file with the next
        // save.
        first.prefs.DeleteAll();
        first.prefs.SetInt("int", -7);
        first.prefs.SetFloat("float", 1);
        first.prefs.SetString("digits", "12");
        first.prefs.SetString("bytes", std::string("a\0\xff", 3));
        first.prefs.Save();
    }
    const Session second(folder / "not made yet");
    EXPECT_EQ(second.prefs.All(), values);
    // Asking for another type than the stored one gives the fallback; nothing is converted.
    EXPECT_EQ(second.prefs.GetInt("digits", 5), 5);
    EXPECT_EQ(second.prefs.GetString("int", "none"), "none");
    EXPECT_THAT(log, IsEmpty());
}

TEST_F(PreferencesTest, ADamagedFileIsSetAsideAndTheLastGoodCopyUsed) {
    Session(folder).SaveInt("level", 5);
    const std::string whole = ReadFile("preferences.db");
    // SQLite takes an empty file for a valid empty database, so that case needs noticing too. The
    // last case keeps the first 4096 bytes, header included, and is damaged only behind them.
    const std::string damaged[] = {"", whole.substr(0, whole.size() / 2), std::string(9000, 'x'),
                                   whole.substr(0, 4096) + std::string(4096, 'x')};
    int number = 0;
    for (const std::string& bytes : damaged) {
        SCOPED_TRACE(++number);
        log.clear();
        // Only the main file is spoilt, so the good copy has to serve in all four rounds. The
        // files set aside stay in the folder, which is why their number rises from 1 to 4.
        WriteFile("preferences.db", bytes);
        EXPECT_EQ(Session(folder).prefs.GetInt("level"), 5);
        const std::string aside = "preferences.db.damaged-" + std::to_string(number);
        EXPECT_TRUE(fs::exists(folder / aside));
        EXPECT_EQ(ReadFile(aside), bytes);
        EXPECT_THAT(log, ElementsAre(HasSubstr(aside), HasSubstr("last good copy")));
    }
}

TEST_F(PreferencesTest, WithoutAGoodCopyTheGameStartsAfreshAndCanSave) {
    WriteFile("preferences.db", "garbage");
    WriteFile("preferences.good.db", "more garbage");
    Session(folder).SaveInt("level", 3);
    EXPECT_THAT(log, Contains(HasSubstr("afresh")));
    EXPECT_EQ(Session(folder).prefs.All(), (PreferenceMap{{"level", 3}}));
}

TEST_F(PreferencesTest, AFullDiskIsLoggedOnceAndTheSaveIsMadeUpLater) {
    Session game(folder);
    game.SaveInt("level", 1);

    {
        const FullDisk full;
        game.SaveInt("level", 2);
        game.SaveInt("level", 3);
    }

    // Two saves failed, but only one message is expected.
    EXPECT_THAT(log, ElementsAre(HasSubstr("cannot save")));
    // The disk still has the 1, while `game` holds the 3 in memory.
    EXPECT_EQ(Session(folder).prefs.GetInt("level"), 1);
    // Nothing was set since the failure, so a failed save must leave its changes pending for this
    // call to write them.
    game.prefs.Save();
    EXPECT_EQ(Session(folder).prefs.GetInt("level"), 3);
}

TEST_F(PreferencesTest, AReadOnlyFolderStillGivesItsProgress) {
    Session(folder).SaveInt("level", 4);
    for (const auto& file : fs::directory_iterator(folder)) fs::permissions(file, fs::perms{0444});
    fs::permissions(folder, fs::perms{0555});
    {
        // Permission bits do not hold back root, so the session needs an ordinary user to meet the
        // read-only folder.
        const OrdinaryUser user;
        Session game(folder);
        EXPECT_EQ(game.prefs.GetInt("level"), 4);
        game.SaveInt("level", 5);
    }
    // Deleting files needs write permission on their folder, so it is given back before the test
    // ends.
    fs::permissions(folder, fs::perms::owner_all);
    EXPECT_THAT(log, ElementsAre(HasSubstr("cannot save")));
}

TEST_F(PreferencesTest, ASecondCopyDoesNotUndoTheFirstOnesProgress) {
    Session(folder).SaveInt("level", 1);
    {
        Session idle(folder);
        Session(folder).SaveInt("level", 9);
        // This session loaded level 1 before the other one saved 9. It may write only its own
        // change; writing everything it holds would put the 1 back.
        idle.SaveInt("volume", 2);
    }
    EXPECT_EQ(Session(folder).prefs.All(), (PreferenceMap{{"level", 9}, {"volume", 2}}));
    EXPECT_THAT(log, IsEmpty());
}

TEST_F(PreferencesTest, AKillLosesNoSaveAndSplitsNone) {
    for (int round = 0; round < 20; ++round) {
        int channel[2];
        ASSERT_EQ(pipe(channel), 0);
        const pid_t child = fork();
        if (child == 0) {
            Session game(folder);
            // Goes on from the last saved count and never leaves the loop, so the child cannot run
            // on into the rest of the test.
            for (int count = game.prefs.GetInt("a") + 1;; ++count) {
                game.prefs.SetInt("a", count);
                game.SaveInt("b", count);
                // Reports a count only after its save has returned, so whatever the parent reads
                // must be on disk.
                if (write(channel[1], &count, sizeof count) < 0) _exit(1);
            }
        }
        // As long as the parent held this end open, reading would never reach the end of the pipe
        // after the child's death.
        close(channel[1]);
        // The delay grows from 0 to 28.5 milliseconds, so that the kills land at different points
        // of opening and saving.
        usleep(round * 1500);
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        int confirmed = 0;
        while (read(channel[0], &confirmed, sizeof confirmed) > 0) continue;
        close(channel[0]);

        const Session next(folder);
        // The file may be ahead of the reports when the kill falls between a save and its write to
        // the pipe. Both keys belong to one save and must agree.
        EXPECT_GE(next.prefs.GetInt("a"), confirmed);
        EXPECT_EQ(next.prefs.GetInt("a"), next.prefs.GetInt("b"));
    }
    EXPECT_THAT(log, IsEmpty());
}

}  // namespace
}  // namespace gp
