/*
 * Stores preferences in a live database and recovers when its file is damaged or out of reach.
 * Load() opens the file and refreshes the last good copy; Store() writes the difference between
 * `stored` and the new values, opening the file again if an earlier failure closed it. `stored` is
 * the base of that difference, so it moves on only after a load or a successful update. Files are
 * made and replaced under a lock on the folder.
 */
#include "platform/preferences/sqlite_storage.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <unistd.h>

#include <optional>

#include "platform/base/log.h"
#include "platform/preferences/preference_database.h"

namespace gp {
namespace {

namespace fs = std::filesystem;
using Mode = PreferenceDatabase::Mode;

/// SQLite keeps these beside a database; left behind, they would be applied to the next file of that name.
constexpr const char* kCompanionEndings[] = {"-wal", "-shm", "-journal"};

/// Keeps two copies of the game from making or replacing files at the same moment.
class FolderLock {
public:
    explicit FolderLock(const fs::path& folder) : descriptor(open(folder.c_str(), O_RDONLY | O_CLOEXEC)) {
        // Waits until the other holder lets go. Each FolderLock opens the folder anew, so a second
        // one in the same call chain would wait for the first for ever; the helpers called under
        // the lock take none.
        if (descriptor >= 0) flock(descriptor, LOCK_EX);
    }
    ~FolderLock() {
        if (descriptor >= 0) close(descriptor);
    }
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

private:
    int descriptor;
};

fs::path WithEnding(fs::path file, std::string_view ending) {
    // Appends without a separator: "preferences.db" and "-wal" give "preferences.db-wal".
    return file += ending;
}

std::optional<PreferenceMap> TryRead(const fs::path& file) {
    try {
        // Nothing comes back for a missing or unreadable file, while a sound file without rows
        // gives an empty map.
        return PreferenceDatabase(file, Mode::ReadOnly).ReadAll();
    } catch (const DatabaseError&) {
        return {};
    }
}

/// The file appears whole or not at all.
void WriteNewFile(const fs::path& file, const PreferenceMap& values) {
    const fs::path draft = WithEnding(file, ".new");
    // A draft left by an interrupted run already has the table, and creating it again would fail.
    fs::remove(draft);
    // The temporary closes the database at the end of this statement, before the rename below.
    PreferenceDatabase(draft, Mode::Create).Update({}, values);
    for (const char* ending : kCompanionEndings) fs::remove(WithEnding(file, ending));
    fs::rename(draft, file);
}

}  // namespace

SqliteStorage::SqliteStorage(fs::path dataFolder)
    : folder(std::move(dataFolder)), file(folder / "preferences.db"), lastGoodCopy(folder / "preferences.good.db") {}

SqliteStorage::~SqliteStorage() {
    RefreshLastGoodCopy();
}

PreferenceMap SqliteStorage::Load() {
    try {
        stored = Open();
        // Open() has released its lock by now, so the refresh can take its own.
        RefreshLastGoodCopy();
    } catch (const std::exception& error) {
        ReportFailure(error);
        // The file may still be readable where it cannot be written, so it is tried before the
        // older copy. `database` stays null, and the next Store() opens again.
        auto readable = TryRead(file);
        if (!readable) readable = TryRead(lastGoodCopy);
        stored = readable.value_or(PreferenceMap{});
    }
    return stored;
}

bool SqliteStorage::Store(const PreferenceMap& values) {
    try {
        if (!database) {
            // The file may be older than what was loaded; what it lacks has to be written as well.
            const PreferenceMap found = Open();
            // If `stored` has a and b but the file has only a, b is taken out here, so that
            // Update() sees it as new and writes it.
            std::erase_if(stored, [&](const auto& entry) { return !found.contains(entry.first); });
        }
        database->Update(stored, values);
    } catch (const std::exception& error) {
        ReportFailure(error);
        // Makes the next Store() go through Open(), which can also replace a damaged file.
        database.reset();
        return false;
    }
    stored = values;
    failing = false;
    return true;
}

PreferenceMap SqliteStorage::Open() {
    database.reset();
    fs::create_directories(folder);
    // Held until the return, so that another game cannot make or move the file between the check
    // and the opening.
    const FolderLock lock(folder);
    const bool existed = fs::exists(file);
    if (existed) {
        try {
            return OpenExisting();
        } catch (const DatabaseError& error) {
            // A file that is merely busy or out of reach stays where it is.
            if (!error.damaged) throw;
            SetAsideDamagedFile(error.what());
        }
    }
    // In the middle of a run, what the game last saved is newer than the copy.
    const auto recovered = stored.empty() ? TryRead(lastGoodCopy) : stored;
    // On a first run there is neither a file nor a copy, and nothing to warn about.
    if (recovered || existed) {
        LogWarning(recovered ? "Preferences: going on from the last good copy"
                             : "Preferences: there is no good copy; starting afresh");
    }
    WriteNewFile(file, recovered.value_or(PreferenceMap{}));
    return OpenExisting();
}

PreferenceMap SqliteStorage::OpenExisting() {
    auto opened = std::make_unique<PreferenceDatabase>(file, Mode::Live);
    PreferenceMap values = opened->ReadAll();
    // Handed over only after the whole file was read and checked; if that throws, `database` stays
    // null.
    database = std::move(opened);
    return values;
}

void SqliteStorage::SetAsideDamagedFile(const std::string& reason) const {
    fs::path aside;
    // Takes the first free number: if ".damaged-1" exists, the file becomes ".damaged-2".
    for (int number = 1; aside.empty() || fs::exists(aside); ++number) {
        aside = WithEnding(file, fmt::format(".damaged-{}", number));
    }
    fs::rename(file, aside);
    // They move under the matching name, so a write-ahead log stays with its database and away
    // from the new file. Missing ones are passed over through the error code.
    for (const char* ending : kCompanionEndings) {
        std::error_code absent;
        fs::rename(WithEnding(file, ending), WithEnding(aside, ending), absent);
    }
    LogWarning(fmt::format("Preferences: {} is damaged ({}) and was set aside as {}", file.string(), reason,
                           aside.filename().string()));
}

void SqliteStorage::RefreshLastGoodCopy() noexcept {
    if (!database) return;
    try {
        const FolderLock lock(folder);
        // Reading checks the file as well, so a damaged one throws here and the older copy is
        // kept.
        const PreferenceMap values = database->ReadAll();
        if (values != TryRead(lastGoodCopy).value_or(PreferenceMap{})) WriteNewFile(lastGoodCopy, values);
    } catch (const std::exception& error) {
        LogWarning(fmt::format("Preferences: cannot keep a copy in {}: {}", lastGoodCopy.string(), error.what()));
    }
}

void SqliteStorage::ReportFailure(const std::exception& error) {
    // A successful Store() clears the flag, so a later failure is logged again.
    if (!failing) LogError(fmt::format("Preferences: cannot save to {}: {}", file.string(), error.what()));
    failing = true;
}

}  // namespace gp
