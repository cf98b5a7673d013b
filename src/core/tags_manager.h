#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/built_in_games.h"
#include "core/cross_promo_game.h"
#include "platform/world/component.h"

namespace gp {

enum class ConfigOrigin;

/// The values that a server can tune, with their built-in defaults, and the records of the promoted games.
class TAGsManager : public Component {
public:
    static constexpr std::string_view showPromo = "showPromo";
    static constexpr std::string_view feature_OpensBetweenStartCrossPromo = "feature_OpensBetweenStartCrossPromo";
    static constexpr std::string_view feature_ScenesWithRateDialog = "feature_ScenesWithRateDialog";
    static constexpr std::string_view openAllScenes = "openAllScenes";
    static constexpr std::string_view promo_galleryGameID = "promo_galleryGameID";
    static constexpr std::string_view promo_galleryGamesInfo = "promo_galleryGamesInfo";
    static constexpr std::string_view feature_ADsTestDeviceIDs = "ADsTestDeviceIDs";

    /// The fetched value, else the default. Nothing for an unknown key, or before this component has started.
    std::optional<std::string> getTAGsValue(std::string_view key) const;
    /// "showPromo" is "true", and "showPromo" is "false", in any case. Any other value is neither.
    bool IsPromoOn() const;
    bool IsPromoOff() const;
    /// The package names of the promoted games, in order.
    std::vector<std::string> PromotedList() const;
    /// Null without a record. Its pictures may arrive later.
    std::shared_ptr<const CrossPromoGame> GetCrossPromoGame(std::string_view packageName) const;
    /// Null for a game that this build does not know.
    const BuiltInGame* GetBuiltInGame(std::string_view packageName) const;

    /// Fresh or cached values have arrived.
    bool isConfigFetched = false;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFetchCompleted(ConfigOrigin origin);
    void BuildRecords();
    std::optional<std::string> DefaultValue(std::string_view key) const;

    /// The one that fetches; a second copy of the controller brings another.
    static inline Ref<TAGsManager> first;

    std::vector<BuiltInGame> builtInGames;
    std::map<std::string_view, std::string> defaultValues;
    std::map<std::string, std::shared_ptr<CrossPromoGame>, std::less<>> galleryGamesInfo;
};

}  // namespace gp
