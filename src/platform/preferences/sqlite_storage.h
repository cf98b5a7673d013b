#pragma once

#include <filesystem>
#include <memory>

#include "platform/preferences/preferences.h"

namespace gp {

class PreferenceDatabase;

/// Keeps the preferences in "preferences.db" in a folder, with the last good copy beside it.
///
/// A damaged file is set aside, never deleted, and the copy takes its place. Only what changed is written, so a
/// second game on the same folder does not undo what the first one saved.
class SqliteStorage final : public PreferenceStorage {
public:
    explicit SqliteStorage(std::filesystem::path folder);
    ~SqliteStorage() override;

    PreferenceMap Load() override;
    bool Store(const PreferenceMap& values) override;

private:
    /// Opens the file, making or replacing it when needed, and answers what it holds. Throws when it cannot.
    PreferenceMap Open();
    PreferenceMap OpenExisting();
    void SetAsideDamagedFile(const std::string& reason) const;
    void RefreshLastGoodCopy() noexcept;
    void ReportFailure(const std::exception& error);

    std::filesystem::path folder;
    std::filesystem::path file;
    std::filesystem::path lastGoodCopy;
    /// Null while the file cannot be used.
    std::unique_ptr<PreferenceDatabase> database;
    /// The values as this game last loaded or stored them.
    PreferenceMap stored;
    /// A lasting failure is logged once, not at every save.
    bool failing = false;
};

}  // namespace gp
