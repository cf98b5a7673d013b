/*
 * Keeps a preference map in an SQLite table. The constructor opens the file and prepares it for
 * its mode, ReadAll() checks it and loads the rows, and Update() writes the difference between two
 * maps in one transaction. Statement owns a prepared statement for as long as a method needs it.
 * Check() turns SQLite's error codes into DatabaseError and decides whether the file counts as
 * damaged, which tells the caller whether to replace it or try again later.
 */
#include "platform/preferences/preference_database.h"

#include <sqlite3.h>

#include <optional>
#include <utility>

#include "platform/base/percent_encoding.h"

namespace gp {
namespace {

/// How long a save waits for another copy of the game to finish its own.
constexpr int kBusyMilliseconds = 100;

void Check(sqlite3* connection, int result) {
    if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE) return;
    // The statements here are fixed, so the generic error means that the table is missing or is not ours.
    const bool damaged = result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR;
    // Other errors, such as a file locked by another process, leave `damaged` false.
    throw DatabaseError(sqlite3_errmsg(connection), damaged);
}

// Must be destroyed before its connection closes. If preparing fails the constructor throws with
// `handle` still null, so there is nothing to finalize.
class Statement {
public:
    Statement(sqlite3* connection, const char* sql) : connection(connection) {
        Check(connection, sqlite3_prepare_v2(connection, sql, -1, &handle, nullptr));
    }
    ~Statement() { sqlite3_finalize(handle); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    bool NextRow() {
        const int result = sqlite3_step(handle);
        Check(connection, result);
        return result == SQLITE_ROW;
    }

    // Binds the arguments to the question marks from left to right, carries the statement out and
    // makes it ready for the next call.
    template <class... Arguments>
    void Run(const Arguments&... arguments) {
        // SQLite counts parameters from 1, hence the increment before each use.
        int position = 0;
        (Check(connection, Bind(++position, arguments)), ...);
        NextRow();
        // Without the reset, binding new values for the next run would be refused.
        sqlite3_reset(handle);
    }

    std::string Text(int column) const {
        // The text is fetched before its length, so that the length is that of the UTF-8 form.
        // Passing the length keeps any zero bytes inside the string.
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(handle, column));
        return text ? std::string(text, sqlite3_column_bytes(handle, column)) : std::string{};
    }

    /// Nothing for a value that the game cannot have written.
    std::optional<PreferenceValue> Value(int column) const {
        switch (sqlite3_column_type(handle, column)) {
            case SQLITE_TEXT: return Text(column);
            case SQLITE_FLOAT: return static_cast<float>(sqlite3_column_double(handle, column));
            case SQLITE_INTEGER:
                // SQLite integers have 64 bits: 3000000000 does not fit an int and is passed over
                // instead of being cut down.
                if (!std::in_range<int>(sqlite3_column_int64(handle, column))) return {};
                return sqlite3_column_int(handle, column);
            default: return {};
        }
    }

private:
    // The overload picks the stored type (integer, real or text), and Value() later chooses the
    // variant's alternative by that type.
    int Bind(int position, int value) { return sqlite3_bind_int(handle, position, value); }
    int Bind(int position, float value) { return sqlite3_bind_double(handle, position, value); }
    int Bind(int position, const std::string& value) {
        // SQLITE_STATIC makes no copy, so the string has to live until the statement has run;
        // Run() holds it by reference for that long.
        return sqlite3_bind_text64(handle, position, value.data(), value.size(), SQLITE_STATIC, SQLITE_UTF8);
    }

    sqlite3* connection;
    sqlite3_stmt* handle = nullptr;
};

/// Without "immutable", even reading a file in WAL mode has to make files beside it.
std::string ImmutableUri(const std::filesystem::path& file) {
    // Encoded because a "?" or "#" in the path would otherwise be read as the end of the file
    // name.
    return "file:" + PercentEncode(file.string()) + "?immutable=1";
}

}  // namespace

PreferenceDatabase::PreferenceDatabase(const std::filesystem::path& file, Mode mode)
    : connection(nullptr, sqlite3_close) {
    const std::string name = mode == Mode::ReadOnly ? ImmutableUri(file) : file.string();
    // Live leaves out the create flag, so a missing file is an error and not a new, empty
    // database.
    const int flags = mode == Mode::ReadOnly ? SQLITE_OPEN_READONLY | SQLITE_OPEN_URI
                      : mode == Mode::Create ? SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE
                                             : SQLITE_OPEN_READWRITE;
    sqlite3* opened = nullptr;
    const int result = sqlite3_open_v2(name.c_str(), &opened, flags, nullptr);
    // SQLite can hand back a connection even when opening fails. It is owned before the check
    // throws, so that it still gets closed.
    connection.reset(opened);
    Check(opened, result);
    sqlite3_busy_timeout(opened, kBusyMilliseconds);

    // The table must not exist yet, or the statement fails. Without a journal a broken write
    // cannot be undone, so this mode suits a file that nobody relies on yet.
    if (mode == Mode::Create) {
        // The value column has no type, so that each value keeps its own.
        Execute("PRAGMA journal_mode=OFF; CREATE TABLE preferences(key TEXT PRIMARY KEY, value) WITHOUT ROWID");
    } else if (mode == Mode::Live) {
        // The query comes first so that a file which is not ours is found out before anything is written to it.
        Execute("SELECT key, value FROM preferences LIMIT 1; PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL");
    }
}

PreferenceMap PreferenceDatabase::ReadAll() {
    Statement check(connection.get(), "PRAGMA integrity_check(1)");
    // The check gives a single row "ok" for a sound file, and otherwise the first problem found,
    // which becomes the error's message.
    if (check.NextRow() && check.Text(0) != "ok") throw DatabaseError(check.Text(0), true);

    PreferenceMap values;
    Statement select(connection.get(), "SELECT key, value FROM preferences");
    while (select.NextRow()) {
        // A row whose value has an unusable type or range is skipped; the rest still load.
        if (auto value = select.Value(1)) values.emplace(select.Text(0), std::move(*value));
    }
    return values;
}

void PreferenceDatabase::Update(const PreferenceMap& before, const PreferenceMap& after) {
    // Takes the write lock at once, so waiting for another process happens before any change. It
    // stands outside the try because a failure here leaves no transaction to roll back.
    Execute("BEGIN IMMEDIATE");
    try {
        WriteDifference(before, after);
        Execute("COMMIT");
    } catch (...) {
        // Its result is ignored on purpose: a failed rollback must not replace the error that is
        // thrown on below.
        sqlite3_exec(connection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

void PreferenceDatabase::Execute(const char* sql) {
    Check(connection.get(), sqlite3_exec(connection.get(), sql, nullptr, nullptr, nullptr));
}

// From {a: 1, b: 2} to {b: 3, c: 4} this deletes a and writes b and c. A key that is in neither
// map, such as one saved by another process, is left alone.
void PreferenceDatabase::WriteDifference(const PreferenceMap& before, const PreferenceMap& after) {
    Statement erase(connection.get(), "DELETE FROM preferences WHERE key = ?");
    for (const auto& [key, value] : before) {
        if (!after.contains(key)) erase.Run(key);
    }
    Statement put(connection.get(), "INSERT OR REPLACE INTO preferences VALUES(?, ?)");
    for (const auto& entry : after) {
        const auto old = before.find(entry.first);
        // Equal means the same type too: an int 1 that became a float 1 is written again.
        if (old != before.end() && old->second == entry.second) continue;
        std::visit([&](const auto& value) { put.Run(entry.first, value); }, entry.second);
    }
}

}  // namespace gp
