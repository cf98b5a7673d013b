/*
 * Holds the preferences in memory between one load and later saves. The constructor reads the
 * whole map from storage, and the getters and setters work on that map alone. `changed` records
 * whether it differs from what was last stored, and Save() passes the whole map on only then.
 */
#include "platform/preferences/preferences.h"

#include <cmath>

namespace gp {
namespace {

template <class T>
const T* Find(const PreferenceMap& values, std::string_view key) {
    // Null stands for both an absent key and a value of another type, which is why the getters
    // need a single test.
    const auto found = values.find(key);
    return found == values.end() ? nullptr : std::get_if<T>(&found->second);
}

}  // namespace

Preferences::Preferences(PreferenceStorage& storage) : storage(storage), values(storage.Load()) {}

bool Preferences::HasKey(std::string_view key) const {
    return values.contains(key);
}

int Preferences::GetInt(std::string_view key, int fallback) const {
    const int* value = Find<int>(values, key);
    return value ? *value : fallback;
}

float Preferences::GetFloat(std::string_view key, float fallback) const {
    const float* value = Find<float>(values, key);
    return value && std::isfinite(*value) ? *value : fallback;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
    const std::string* value = Find<std::string>(values, key);
    return value ? *value : std::string{fallback};
}

void Preferences::SetInt(std::string_view key, int value) {
    Set(key, value);
}

void Preferences::SetFloat(std::string_view key, float value) {
    Set(key, value);
}

void Preferences::SetString(std::string_view key, std::string value) {
    Set(key, std::move(value));
}

void Preferences::DeleteAll() {
    // Has to look at the map before it is cleared.
    changed = changed || !values.empty();
    values.clear();
}

void Preferences::Save() {
    // A failed store leaves `changed` set, so the next Save() tries again.
    if (changed) changed = !storage.Store(values);
}

void Preferences::Set(std::string_view key, PreferenceValue value) {
    const auto found = values.find(key);
    if (found == values.end()) {
        values.emplace(key, std::move(value));
    } else if (found->second != value) {
        found->second = std::move(value);
    } else {
        // Setting an equal value of the same type leaves nothing to save.
        return;
    }
    changed = true;
}

}  // namespace gp
