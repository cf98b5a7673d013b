#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace gp {

using PreferenceValue = std::variant<int, float, std::string>;
using PreferenceMap = std::map<std::string, PreferenceValue, std::less<>>;

/// Where preferences last between runs. Failures are logged, never thrown.
class PreferenceStorage {
public:
    virtual ~PreferenceStorage() = default;

    virtual PreferenceMap Load() = 0;
    /// Replaces everything stored, all or nothing. False when it could not.
    virtual bool Store(const PreferenceMap& values) = 0;
};

/// The player's saved values. A key that is absent, or holds another type, reads as the fallback.
class Preferences {
public:
    explicit Preferences(PreferenceStorage& storage);

    bool HasKey(std::string_view key) const;
    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;
    std::string GetString(std::string_view key, std::string_view fallback = "") const;
    const PreferenceMap& All() const { return values; }

    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string value);
    void DeleteAll();

    /// Writes the changes to storage. Costs nothing when there are none.
    void Save();

private:
    void Set(std::string_view key, PreferenceValue value);

    PreferenceStorage& storage;
    PreferenceMap values;
    bool changed = false;
};

Preferences& Prefs();

}  // namespace gp
