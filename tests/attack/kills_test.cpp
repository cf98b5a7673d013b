/*
 * Lets a separate program, the victim, play on a data folder until SIGKILL ends it, then checks
 * what the folder holds. The victim's journal tells which save was finished last and which was
 * under way. The fixture carries this from one kill to the next, as the data folder is not reset
 * within a test.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <csignal>
#include <filesystem>
#include <sstream>

#include "attack/attack.h"
#include "platform/preferences/sqlite_storage.h"
#include "support/child_process.h"
#include "support/paths.h"
#include "support/scratch_test.h"

namespace gp {
namespace {

namespace fs = std::filesystem;
using testing::IsEmpty;

class Kills : public ScratchTest {
protected:
    Kills() { fs::create_directory(data); }

    /// Follows what a victim has said about its saves.
    void ReadJournal(const std::string& journal) {
        std::istringstream words{journal};
        underWay.clear();
        for (std::string word; words >> word;) {
            if (word == "saving") words >> underWay;
            // After "saving A saved A saving B", saved is A and underWay is B. If the journal
            // breaks off right after the word "saved", the read fails and both keep their values.
            if (word == "saved" && words >> saved) underWay.clear();
            saves += word == "saved";
            endings += word == "won";
        }
    }

    /// Looks at a copy, so that the next victim finds the folder as the kill left it.
    fs::path CopyOfData() {
        fs::remove_all(folder / "copy");
        fs::copy(data, folder / "copy", fs::copy_options::recursive);
        return folder / "copy";
    }

    void ExpectTheGameStarts() {
        Harness game{{.data = CopyOfData()}};
        game.Start();
        EXPECT_TRUE(Visit(game, "MainMenu"));
        EXPECT_FALSE(game.Drain().Logged("Preferences: "));
        EXPECT_THAT(game.TakeUnhandled(), IsEmpty());
    }

    const fs::path data = folder / "data";
    // Nothing has been saved before the first kill, so the folder must then match the fingerprint
    // of no values.
    std::string saved = Fingerprint({});
    std::string underWay;
    int saves = 0;
    int endings = 0;
};

TEST_F(Kills, EveryNextStartHoldsAllThatWasSaved) {
    const int kills = Rounds(4, 500);
    int withinASave = 0;
    for (int seed = 0; seed < kills && !HasFailure(); ++seed) {
        SCOPED_TRACE(fmt::format("seed {}", seed));
        fs::remove(folder / "journal");
        const int status =
            ChildProcess({BuiltProgram("victim"), data, std::to_string(seed)}, folder / "journal").Wait();
        // Wait gives a signal as a negative number. Any other status means that the victim ended
        // by itself, so its journal proves nothing.
        ASSERT_EQ(status, -SIGKILL) << ReadFile("journal");
        ReadJournal(ReadFile("journal"));
        withinASave += !underWay.empty();

        // A save that was under way may count or not, but only as a whole.
        const std::string found = Fingerprint(SqliteStorage{CopyOfData()}.Load());
        // With no save under way the second choice is empty, which a fingerprint never is, so only
        // the finished save passes.
        EXPECT_THAT(found, testing::AnyOf(saved, underWay));
        // The interrupted save may have counted, and the next victim goes on from whatever was
        // found.
        saved = found;
        EXPECT_THAT(log, IsEmpty());
        ExpectTheGameStarts();
    }
    fmt::print("{} kills, {} of them within a save; {} saves; the story was finished {} times\n", kills, withinASave,
               saves, endings);
}

TEST_F(Kills, TwoCopiesOnOneFolderCorruptNothing) {
    for (int round = 0; round < Rounds(1, 50) && !HasFailure(); ++round) {
        fs::remove(folder / "journal");
        // Both run before either is waited for. Round 0 uses seeds 2 and 3, round 1 uses 6 and 7,
        // so no two victims behave alike by sharing a seed.
        ChildProcess one({BuiltProgram("victim"), data, std::to_string(4 * round + 2)}, folder / "journal");
        ChildProcess other({BuiltProgram("victim"), data, std::to_string(4 * round + 3)}, folder / "journal");
        EXPECT_EQ(one.Wait(), -SIGKILL) << ReadFile("journal");
        EXPECT_EQ(other.Wait(), -SIGKILL) << ReadFile("journal");
        EXPECT_FALSE(fs::exists(data / "preferences.db.damaged-1"));
        ExpectTheGameStarts();
    }
}

}  // namespace
}  // namespace gp
