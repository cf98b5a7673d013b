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
    void Open();
    void SetAsideDamagedFile();
    PreferenceMap ReadLastGoodCopy() const;
    void RefreshLastGoodCopy();

    std::filesystem::path folder;
    /// Null while the file cannot be used.
    std::unique_ptr<PreferenceDatabase> database;
    /// What this game knows the file to hold.
    PreferenceMap stored;
    /// A lasting failure is logged once, not at every save.
    bool failing = false;
};

}  // namespace gp
