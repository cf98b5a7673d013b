/*
 * Exposes the stored progress to damaged files, a full disk, a read-only folder and odd values,
 * and checks that the game still starts and can be played. Most tests first play one step, so that
 * there is progress to lose, and quit before they touch the files. The step index after the next
 * start then shows what has survived. Random choices come from one generator with a fixed seed, so
 * a round can be repeated only by running those before it.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <climits>
#include <filesystem>
#include <random>

#include "attack/attack.h"
#include "core/app_controller.h"
#include "playtest/temporary_folder.h"
#include "support/bad_disk.h"
#include "support/files.h"
#include "support/game_test.h"

namespace gp {
namespace {

namespace fs = std::filesystem;

class Storage : public GameTest {
protected:
    void PlaySteps(int steps) {
        Start();
        // Ends early when the route is over, so INT_MAX steps play the story to its end.
        for (; steps > 0 && App().IsRouteLive(); --steps) PlayStep(*this);
    }

    std::string Damaged(std::string bytes, int kind) {
        if (kind == 0) return "";
        // The remainder is at most the size less one, so at least one byte is lost. The bytes must
        // not be empty.
        if (kind == 1) return bytes.substr(0, random() % bytes.size());
        const std::size_t length = kind == 2 ? bytes.size() : 1 + random() % 600;
        // With 4096 bytes and a patch of 100, the start lies between 0 and 3996, so the patch
        // never runs past the end. This needs bytes at least as long as the patch. Without
        // std::ref a copy of the generator would be used up, and the member would repeat the same
        // numbers.
        std::generate_n(bytes.begin() + random() % (bytes.size() - length + 1), length, std::ref(random));
        return bytes;
    }

    /// Answers the step that this reaches. Checks nothing, since a failure could not be written to a full disk.
    template <class Hardship>
    int PlayAStepWith() {
        const Hardship hardship;
        PlaySteps(1);
        const int step = App().CurrentStepIndex();
        // Quits while the hardship still lasts, so that anything written on leaving meets it as
        // well.
        Quit();
        return step;
    }

    void ExpectItWentOnAndSaidSo(int step) {
        // The step played under hardship moved the game from 1 to 2, but it could not be saved, so
        // the next start is back at 1.
        EXPECT_EQ(step, 2);
        EXPECT_TRUE(Drain().Logged("cannot save"));
        Start();
        EXPECT_EQ(App().CurrentStepIndex(), 1);
    }

    std::mt19937 random{1};
};

TEST_F(Storage, ADamagedFileIsKeptAndTheGameStartsFromWhatIsLeft) {
    PlaySteps(1);
    Quit();
    const std::string file = DataPath() + "/preferences.db";
    const std::string copy = DataPath() + "/preferences.good.db";
    const std::string wholeFile = ReadFile(file);
    const std::string wholeCopy = ReadFile(copy);

    int setAside = 0;
    int unnoticed = 0;
    const int rounds = Rounds(8, 1000);
    for (int round = 0; round < rounds && !HasFailure(); ++round) {
        SCOPED_TRACE(fmt::format("round {}", round));
        // Empty, cut short, garbage, a patch of garbage; every other time the good copy is lost too.
        const int kind = round / 2 % 4;
        const bool hasCopy = round % 2 == 0;
        const std::string damaged = Damaged(wholeFile, kind);
        // This also removes what an earlier round set aside, so the number in the name checked
        // below stays 1.
        fs::remove_all(DataPath());
        WriteFile(file, damaged);
        WriteFile(copy, hasCopy ? wholeCopy : Damaged(wholeCopy, 2));
        // Discards earlier output, so that the messages examined below belong to this start.
        Drain();
        Start();
        const Output output = Drain();
        const int step = App().CurrentStepIndex();
        EXPECT_TRUE(Visit(*this, "MainMenu"));
        Quit();

        if (output.Logged("set aside")) {
            ++setAside;
            // Compared inside EXPECT_TRUE, so that a failure does not print two binary files.
            EXPECT_TRUE(ReadFile(file + ".damaged-1") == damaged);
            EXPECT_TRUE(output.Logged(hasCopy ? "last good copy" : "afresh"));
            EXPECT_EQ(step, hasCopy ? 1 : 0);
        } else {
            ++unnoticed;
            // Damage may go unreported only if it did not touch the progress.
            EXPECT_EQ(step, 1) << "progress was lost without a word";
        }
    }
    fmt::print("{} damaged files: {} set aside, {} still held the progress\n", rounds, setAside, unnoticed);
}

TEST_F(Storage, PlayGoesOnWhenTheDiskIsFull) {
    PlaySteps(1);
    Quit();
    ExpectItWentOnAndSaidSo(PlayAStepWith<FullDisk>());
}

TEST_F(Storage, PlayGoesOnInAReadOnlyFolder) {
    PlaySteps(1);
    Quit();
    const auto allowWriting = [&](fs::perm_options change) {
        fs::permissions(DataPath(), fs::perms::owner_write, change);
        for (const auto& file : fs::recursive_directory_iterator{DataPath()}) {
            fs::permissions(file, fs::perms::owner_write, change);
        }
    };
    allowWriting(fs::perm_options::remove);
    // Everyone may read and enter the folder, but nobody is given the right to write.
    fs::permissions(DataPath(), fs::perms{0555});
    // An ordinary user may not reach the content, so a copy of that is played.
    const TemporaryFolder content;
    fs::copy(ShippedContent(), content.Path(), fs::copy_options::recursive);
    fs::permissions(content.Path(), fs::perms{0755});
    options.content = {content.Path()};
    const int step = PlayAStepWith<OrdinaryUser>();
    // Given back before the next start, which has to read the progress under normal conditions.
    allowWriting(fs::perm_options::add);
    ExpectItWentOnAndSaidSo(step);
}

TEST_F(Storage, NoStoredValueStopsAStartOrTheNextLevel) {
    PlaySteps(Rounds(1, INT_MAX));
    // All that playing has stored, and what the options and the ending would.
    PreferenceMap keys = Prefs().All();
    for (const char* key : {"timer", "choosenLanguage", "CurrentLanguageIndex", "SoundVolume", "MusicVolume",
                            "SessionsFromLastPromo", "isLastDialogShown", "finalScriptShown", "PlayerRatedGame"}) {
        // emplace leaves a key alone that playing has already stored. The zero does not matter,
        // since only the keys are used.
        keys.emplace(key, 0);
    }
    const PreferenceMap sound = Prefs().All();
    // Numbers, fractions and texts are mixed regardless of the key, so a key can also get a value
    // of the wrong type.
    const PreferenceValue odd[] = {
        INT_MAX, INT_MIN, -1, 0, 1, 2, 7, 12, 13, 999, 1e30f, -0.5f, "", "7", "routeEnded", ",;,\xff-1;99999999999"};
    const int rounds = Rounds(3, 1000);
    for (int round = 0; round < rounds && !HasFailure(); ++round) {
        Quit();
        fs::remove_all(DataPath());
        options.prefs = sound;
        for (const auto& entry : keys) {
            // Rounds take turns: the first of three replaces every value, the second about half of
            // them and the third about a third.
            if (random() % (1 + round % 3) == 0) options.prefs[entry.first] = odd[random() % std::size(odd)];
        }
        SCOPED_TRACE(testing::PrintToString(options.prefs));
        Start();
        ASSERT_TRUE(Visit(*this, "MainMenu"));
        if (App().IsRouteLive()) {
            EXPECT_NO_THROW(PlayStep(*this));
        } else {
            // May lead to the ending instead, if that seems still to be shown.
            Visit(*this, "Harbour");
        }
        EXPECT_THAT(TakeUnhandled(), testing::IsEmpty());
    }
    fmt::print("{} starts with odd values under {} keys\n", rounds, keys.size());
}

}  // namespace
}  // namespace gp
