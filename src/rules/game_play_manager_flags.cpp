// The flags that rules set and test.

#include "platform/preferences/preferences.h"
#include "rules/game_play_manager.h"

namespace gp {

// Creates the entry or turns a cleared one back on. It lives in memory only, unlike the flags that
// go to the preferences.
void GamePlayManager::SetFlag(const std::string& flagTag) {
    flags[flagTag] = true;
}

void GamePlayManager::SetPersistentFlag(const std::string& flagTag) {
    Prefs().SetString(flagTag, "yes");
}

void GamePlayManager::ClearFlag(const std::string& flagTag) {
    // The entry is set to false rather than erased, so that it goes on hiding a stored "yes" under
    // the same tag from isFlag.
    if (const auto entry = flags.find(flagTag); entry != flags.end()) {
        entry->second = false;
    } else if (!Prefs().GetString(flagTag).empty()) {
        Prefs().SetString(flagTag, "");
    }
}

bool GamePlayManager::isFlag(const std::string& flagTag) const {
    const auto entry = flags.find(flagTag);
    // An entry in memory wins, even a false one. The empty string that ClearFlag stores is not
    // "yes", so it reads as unset.
    return entry != flags.end() ? entry->second : Prefs().GetString(flagTag) == "yes";
}

}  // namespace gp
