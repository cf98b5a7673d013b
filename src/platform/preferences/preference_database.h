#pragma once

#include <filesystem>
#include <memory>
#include <stdexcept>

#include "platform/preferences/preferences.h"

struct sqlite3;

namespace gp {

struct DatabaseError : std::runtime_error {
    DatabaseError(const std::string& message, bool damaged) : runtime_error(message), damaged(damaged) {}

    /// The file itself is bad, as opposed to out of reach for now.
    bool damaged;
};

/// One SQLite file with the table of preferences. Every failure throws DatabaseError.
class PreferenceDatabase {
public:
    enum class Mode {
        /// A new file, which is whole and on the disk when it is closed.
        Create,
        /// The file the game plays on; commits go to a write-ahead log and do not wait for the disk.
        Live,
        /// Needs no write access, and does not see what waits in a write-ahead log.
        ReadOnly,
    };

    PreferenceDatabase(const std::filesystem::path& file, Mode mode);

    /// Checks the whole file on the way.
    PreferenceMap ReadAll();
    /// Writes the difference between the two, all or nothing.
    void Update(const PreferenceMap& before, const PreferenceMap& after);

private:
    void Execute(const char* sql);
    void WriteDifference(const PreferenceMap& before, const PreferenceMap& after);

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection;
};

}  // namespace gp
