/*
 * Answers lookups of tunable values from the remote configuration or from a table of defaults, and
 * keeps the records of promoted games that one of those values describes. The component created
 * first loads the built-in games and starts the fetch, and its callback sets isConfigFetched,
 * which turns getTAGsValue() from the defaults to the fetched values. OnStart() fills the defaults
 * from the games that OnCreate() loaded, so it depends on that order. A fresh fetch also builds
 * the records, and each new record starts two picture tasks that share ownership of it.
 */
#include "core/tags_manager.h"

#include <fmt/core.h>

#include <algorithm>

#include "core/analytics_manager.h"
#include "core/game_settings.h"
#include "core/json_helper.h"
#include "core/promo_pictures.h"
#include "core/vrek_utils.h"
#include "platform/base/strings.h"
#include "platform/services/services.h"
#include "platform/world/schema.h"

namespace gp {
namespace {

/// Each record starts two downloads; a server that floods the list must not be able to stall the game with them.
constexpr std::size_t kMostRecords = 100;

RemoteConfig::Attributes AppAttributes() {
    return {{"isXbox", false},       {"isWinStore", false}, {"isHuawei", false},   {"isGooglePlay", true},
            {"isStandalone", false}, {"isSteam", false},    {"isMacStore", false}, {"isIOS", false}};
}

// Ends every name with a comma, the last one too, because PromotedList() cuts the final character
// before it splits. Promoted games "a" and "b" give "a,b,"; no promoted game gives an empty text.
std::string PromotedListText(const std::vector<BuiltInGame>& games) {
    std::string list;
    for (const BuiltInGame& game : games) {
        if (game.promoted) list += game.packageName + ",";
    }
    return list;
}

}  // namespace

REGISTER_COMPONENT(TAGsManager);

void TAGsManager::OnCreate() {
    // A later copy stops here, so the cache is not cleared under running downloads and no second
    // fetch starts.
    if (first) return;
    first = this;
    RemoveAbandonedPromoPictureDrafts();
    builtInGames = LoadBuiltInGames();
    // The callback holds a Ref and tests it, since the component may be gone when the fetch ends.
    GetServices().remoteConfig->Fetch(GameSettings::remoteConfigUrl, AppAttributes(),
                                      [self = first](ConfigOrigin origin) {
                                          if (self) self->OnFetchCompleted(origin);
                                      });
}

void TAGsManager::OnStart() {
    // The map's keys are views of the class's constants and own no text, so a key added here must
    // outlive the component.
    defaultValues = {
        {showPromo, BoolText(GameSettings::showCrossPromo)},
        {feature_OpensBetweenStartCrossPromo, "1"},
        {feature_ScenesWithRateDialog, "7,15"},
        {openAllScenes, "NO"},
        {promo_galleryGameID, PromotedListText(builtInGames)},
        {promo_galleryGamesInfo, ""},
        {feature_ADsTestDeviceIDs, GameSettings::testDeviceIds},
    };
    AnalyticsManager::CheckReadiness();
}

void TAGsManager::OnFetchCompleted(ConfigOrigin origin) {
    switch (origin) {
        case ConfigOrigin::Remote:
            VrekUtils::VrekDebugOut("New settings loaded this session; update values accordingly.");
            isConfigFetched = true;
            // Records come from fresh values alone. Cached values switch the lookups over but
            // leave galleryGamesInfo empty, and default ones leave isConfigFetched as it was.
            BuildRecords();
            break;
        case ConfigOrigin::Cached:
            VrekUtils::VrekDebugOut("No settings loaded this session; using cached values from a previous session.");
            isConfigFetched = true;
            break;
        case ConfigOrigin::Default:
            VrekUtils::VrekDebugOut("No settings loaded this session; using default values.");
            break;
    }
}

void TAGsManager::BuildRecords() {
    auto records = JsonHelper::FromJson(GetServices().remoteConfig->GetJson(promo_galleryGamesInfo, "{}"));
    if (!records) return;
    for (CrossPromoGame& record : *records) {
        // Counts stored records, not entries read, so duplicates do not use up the limit.
        if (galleryGamesInfo.size() == kMostRecords) break;
        const auto game = std::make_shared<CrossPromoGame>(std::move(record));
        // The first record of a package name wins; a repeated one is dropped before it can start
        // downloads. The name is read through `game` because `record` has been moved from.
        if (!galleryGamesInfo.emplace(game->PackageName, game).second) continue;
        StartTask(FetchPromoPicture(game, PromoPicture::Gallery));
        StartTask(FetchPromoPicture(game, PromoPicture::Start));
    }
}

std::optional<std::string> TAGsManager::getTAGsValue(std::string_view key) const {
    if (!isConfigFetched) return DefaultValue(key);
    std::string value = GetServices().remoteConfig->GetString(key, "");
    // The server has nothing to say about this key.
    if (value.empty()) return DefaultValue(key);
    VrekUtils::VrekDebugOut(fmt::format("KESTRUNE TAGsManager : TAGs was loaded | currTAG:key = {}:{}", value, key));
    return value;
}

std::optional<std::string> TAGsManager::DefaultValue(std::string_view key) const {
    VrekUtils::VrekDebugOut("KESTRUNE TAGsManager : TAGs not updated -> load default");
    const auto found = defaultValues.find(key);
    if (found == defaultValues.end()) {
        VrekUtils::VrekDebugOut(
            fmt::format("ERROR : KESTRUNE TAGsManager : getTAGsValue - {} - no such key in _defaultValues", key));
        return {};
    }
    VrekUtils::VrekDebugOut(
        fmt::format("KESTRUNE TAGsManager : _defaultValues | currTAG:key = {}:{}", found->second, key));
    return found->second;
}

bool TAGsManager::IsPromoOn() const {
    // The lowering is needed even for the default, which BoolText() spells "True" or "False".
    return ToLower(getTAGsValue(showPromo).value_or("")) == "true";
}

bool TAGsManager::IsPromoOff() const {
    return ToLower(getTAGsValue(showPromo).value_or("")) == "false";
}

std::vector<std::string> TAGsManager::PromotedList() const {
    std::string list = getTAGsValue(promo_galleryGameID).value_or("");
    // Every name is followed by a comma, the last one too.
    if (!list.empty()) list.pop_back();
    std::vector<std::string> names = Split(list, ',');
    // Doubled commas leave empty names: "a,,b," loses its last comma, splits around the gap and
    // ends as "a" and "b".
    std::erase(names, "");
    return names;
}

const BuiltInGame* TAGsManager::GetBuiltInGame(std::string_view packageName) const {
    // The result points into builtInGames, which is filled once in OnCreate(); refilling it later
    // would leave callers with dangling pointers.
    const auto found = std::ranges::find(builtInGames, packageName, &BuiltInGame::packageName);
    return found == builtInGames.end() ? nullptr : &*found;
}

std::shared_ptr<const CrossPromoGame> TAGsManager::GetCrossPromoGame(std::string_view packageName) const {
    const auto found = galleryGamesInfo.find(packageName);
    return found == galleryGamesInfo.end() ? nullptr : found->second;
}

}  // namespace gp
