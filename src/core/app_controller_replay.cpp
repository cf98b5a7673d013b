// The stand's rewards, and the choice of a location to replay.

#include <fmt/core.h>

#include "core/app_controller.h"
#include "core/help_functions.h"
#include "core/progress.h"
#include "core/vrek_utils.h"
#include "core/xml_assets.h"
#include "platform/base/lists.h"
#include "platform/base/strings.h"
#include "platform/world/scenes.h"

namespace gp {
namespace {

constexpr std::string_view kStandPath = "Images/Map/stand";
constexpr int kAboveAnyStand = 100;

std::vector<XmlElement> RewardsOf(std::string_view location) {
    const auto stand = LoadXml(kStandPath);
    if (!stand || !stand->error.empty()) return {};
    std::vector<XmlElement> rewards;
    for (const XmlElement* reward : stand->All("reward")) {
        if (reward->Attribute("location") == location) rewards.push_back(*reward);
    }
    return rewards;
}

/// One search among the locations of a kind.
struct Scan {
    /// The level file's `game_type`s. Without any, the scan is for what the game map calls "pairs".
    std::vector<std::string_view> types;
    /// Objects that the player has not seen yet come before stand slots.
    bool prefersFreshObjects = false;
    bool needsRewards = true;

    bool Covers(const AppController& app, const XmlElement& location, const std::string& name) const {
        if (types.empty()) return location.Attribute("game_type") == "pairs";
        return Holds(types, app.GetLocationType(name));
    }
};

int UnplayedObjects(int sceneNumber) {
    const int pool = HelpFunctions::GetMaxPlayedItemsCountForLevel(sceneNumber);
    const int played = HelpFunctions::GetPlayedItemsCountForLevel(sceneNumber);
    return played < pool ? pool - played : 0;
}

/// The location with the most objects not seen yet, else the one with the fewest slots earned, else "". Both share
/// `minStand`, so a location taken for either reason raises the bar for the other.
std::string BestToReplay(const AppController& app, const Scan& scan) {
    int bestRemaining = 0;
    int minStand = kAboveAnyStand;
    std::string fresh;
    std::string standPick;
    for (int index = 1; index <= app.LocationCount(); ++index) {
        const XmlElement& location = *app.LocationAt(index);
        const std::string name = location.AttributeOr("name");
        if (name.empty() || !scan.Covers(app, location, name)) continue;
        if (!app.ShowEndscreen(name) || name == ActiveScene().name) continue;

        const int sceneNumber = app.SceneNumberOf(name);
        const int stand = app.GetStandItemCountForLevel(name, sceneNumber);
        const int remaining = scan.prefersFreshObjects && !location.Has("pass") ? UnplayedObjects(sceneNumber) : 0;
        if (stand <= minStand && remaining > bestRemaining) {
            bestRemaining = remaining;
            minStand = stand;
            fresh = name;
        }
        const int rewards = app.GetAchievementsCount(name);
        if ((rewards != 0 || !scan.needsRewards) && stand < minStand && stand != rewards) {
            minStand = stand;
            standPick = name;
        }
    }
    return fresh.empty() ? standPick : fresh;
}

}  // namespace

int AppController::GetStandItemCountForLevel(std::string_view name, int sceneNumber) const {
    const bool replayed = PassCount(name) >= 2;
    const bool threeStars = HelpFunctions::GetStarsForLevel(sceneNumber) == kMostStars;
    // The first pass is taken for granted.
    return 1 + replayed + threeStars + WasFoundInTime(sceneNumber);
}

bool AppController::HaveAchievements(std::string_view name) const {
    return HelpFunctions::IsMenu() || GetAchievementsCount(name) > 0;
}

int AppController::GetAchievementsCount(std::string_view name) const {
    return static_cast<int>(RewardsOf(name).size());
}

int AppController::GetTimeoutForLevel(std::string_view name) const {
    for (const XmlElement& reward : RewardsOf(name)) {
        const auto timeout = reward.Attribute("timeout");
        if (!timeout) continue;
        if (const auto seconds = ParseInt(*timeout)) return *seconds;
        VrekUtils::VrekDebugError(XmlErrorLine(kStandPath, fmt::format("\"{}\" is not a whole number", *timeout)));
    }
    return 0;
}

int AppController::GetNextLocation() {
    if (MaxPlayedLevel() <= LastLocationScene()) return MaxPlayedLevel();
    return SceneNumberOf(GetReplayLocation());
}

std::string AppController::GetReplayLocation() const {
    std::string name = GetLocationWithLessPassesAndStandItems();
    if (name.empty()) name = GetLocationDiffWithLessPassesAndStandItems();
    if (name.empty()) name = GetLocationPuzzleWithLessStandItems();
    if (name.empty()) name = GetLocationPairsWithLessStandItems();
    return name.empty() ? GetRandomLocation() : name;
}

std::string AppController::GetLocationWithLessPassesAndStandItems() const {
    return BestToReplay(*this, {.types = {"list", "contour"}, .prefersFreshObjects = true});
}

std::string AppController::GetLocationDiffWithLessPassesAndStandItems() const {
    return BestToReplay(*this, {.types = {"differences"}, .prefersFreshObjects = true});
}

std::string AppController::GetLocationPuzzleWithLessStandItems() const {
    return BestToReplay(*this, {.types = {"swapable", "rotation"}});
}

std::string AppController::GetLocationPairsWithLessStandItems() const {
    return BestToReplay(*this, {.types = {}, .needsRewards = false});
}

std::string AppController::GetRandomLocation() const {
    if (LevelsData.empty()) return ActiveScene().name;
    // Names are unique, so among two or more another one always turns up.
    for (;;) {
        const std::string& name = LevelsData[GetRandom().Range(0, static_cast<int>(LevelsData.size()))].first;
        if (name != ActiveScene().name || LevelsData.size() == 1) return name;
    }
}

}  // namespace gp
