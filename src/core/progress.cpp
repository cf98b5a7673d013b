/*
 * Reads and writes player progress in the preferences store, under the keys from gp::keys. SaveInt
 * saves at once, while MarkLocationEntered only sets its mark.
 */
#include "core/progress.h"

#include <algorithm>

namespace gp {

void SaveInt(std::string_view key, int value) {
    Prefs().SetInt(key, value);
    Prefs().Save();
}

int StoredCount(std::string_view key) {
    constexpr int kLargestCount = 1'000'000'000;
    // A negative value reads as 0, and 2'000'000'000 as 1'000'000'000.
    return std::clamp(Prefs().GetInt(key), 0, kLargestCount);
}

bool IsLocationEntered(std::string_view location) {
    // Presence decides, not the value.
    return Prefs().HasKey(keys::PayForLocation(location));
}

void MarkLocationEntered(std::string_view location) {
    Prefs().SetInt(keys::PayForLocation(location), 1);
}

int PassCount(std::string_view location) {
    return StoredCount(keys::FindGame(location));
}

bool WasFoundInTime(int sceneNumber) {
    return Prefs().GetInt(keys::FindInTime(sceneNumber)) == 1;
}

bool WasFinalScriptShown() {
    return Prefs().GetInt(keys::kFinalScriptShown) == 1;
}

}  // namespace gp
