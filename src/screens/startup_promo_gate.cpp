/*
 * Compares a stored count of starts with an interval from the tags and either opens the panel or
 * counts on.
 */
#include "screens/startup_promo_gate.h"

#include "core/app_controller.h"
#include "core/progress.h"
#include "core/tags_manager.h"
#include "platform/base/strings.h"

namespace gp {

bool ShowStartupPromoIfDue(const Ref<SceneObject>& crossPromoPanel) {
    const TAGsManager& tags = *App().TAGsManager();
    const int starts = StoredCount(keys::kSessionsFromLastPromo);
    const std::optional<int> startsBetween =
        ParseInt(tags.getTAGsValue(TAGsManager::feature_OpensBetweenStartCrossPromo).value_or(""));
    // With an interval of 3, a stored 2 becomes 3 without a promotion; a stored 3 shows it and
    // returns to 0.
    const bool isDue = crossPromoPanel && tags.IsPromoOn() && startsBetween && starts >= *startsBetween;
    Prefs().SetInt(keys::kSessionsFromLastPromo, isDue ? 0 : starts + 1);
    if (isDue) crossPromoPanel->SetActive(true);
    return isDue;
}

}  // namespace gp
