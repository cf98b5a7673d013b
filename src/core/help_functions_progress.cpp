// What is saved about one level: its stars, and the objects that it has asked for.

#include <algorithm>

#include "core/app_controller.h"
#include "core/help_functions.h"
#include "core/progress.h"
#include "core/vrek_utils.h"
#include "platform/base/lists.h"
#include "platform/base/strings.h"

namespace gp {

void HelpFunctions::SetMaxPlayedItemsCountForLevel(int levelNum, int maxPlayedItemsCount) {
    SaveInt(keys::MaxPlayedItemsCount(levelNum), maxPlayedItemsCount);
}

int HelpFunctions::GetMaxPlayedItemsCountForLevel(int levelNum) {
    // -1 tells a level whose count was not saved from one saved with 0.
    return Prefs().GetInt(keys::MaxPlayedItemsCount(levelNum), -1);
}

int HelpFunctions::GetPlayedItemsCountForLevel(int levelNum) {
    return StoredCount(keys::PlayedItemsCount(levelNum));
}

// Adds the names not yet stored to the end of the saved string and raises the saved count by as
// many. With "a," and count 1 stored, {a, c} leads to "a,c," and 2. Names must not contain a
// comma, which separates them, and the list should hold each name once, because `stored` is not
// refreshed in the loop.
void HelpFunctions::SetPlayedItemsForLevel(int levelNum, const Names& listOfItemsNames) {
    const Names stored = GetPlayedItemsForLevel(levelNum);
    std::string addition;
    int count = GetPlayedItemsCountForLevel(levelNum);
    for (const std::string& name : listOfItemsNames) {
        if (Holds(stored, name)) continue;
        addition += name + ",";
        ++count;
    }
    VrekUtils::VrekDebugOut("saved played items: " + addition);
    const std::string key = keys::PlayedItems(levelNum);
    Prefs().SetString(key, Prefs().GetString(key) + addition);
    SaveInt(keys::PlayedItemsCount(levelNum), count);
}

HelpFunctions::Names HelpFunctions::GetPlayedItemsForLevel(int levelNum) {
    Names names = Split(Prefs().GetString(keys::PlayedItems(levelNum)), ',');
    // Each saved name ends with a comma, so splitting "a,b," can leave an empty piece, which is no
    // name.
    std::erase(names, "");
    return names;
}

void HelpFunctions::SetStarsForLevel(int levelNum, int stars) {
    // The old value is read before saving, so the count of levels with most stars grows once per
    // level, when it first gets there. Fewer stars do not replace more: 1 after 2 leaves 2.
    const int old = GetStarsForLevel(levelNum);
    if (stars == kMostStars && old != kMostStars) App().AchivMaxStarsLevels(App().AchivMaxStarsLevels() + 1);
    if (old < stars) SaveInt(keys::Stars(levelNum), stars);
}

int HelpFunctions::GetStarsForLevel(int levelNum) {
    // -1 stands for no stars saved yet, so a first result of 0 is still higher and gets saved.
    return std::clamp(Prefs().GetInt(keys::Stars(levelNum), -1), -1, kMostStars);
}

}  // namespace gp
