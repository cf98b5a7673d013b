/*
 * Shows a star count by sliding three digit strips. The display starts from a stored count and
 * goes up by one with each AddNewStars call, which also brings the stored count up to the full
 * total.
 */
#include "hud/stars_counter_manager.h"

#include "core/preference_keys.h"
#include "core/progress.h"
#include "platform/preferences/preferences.h"
#include "platform/world/schema.h"

namespace gp {
namespace {

constexpr float kCells = 13;
constexpr int kLargestShown = 999;

void ShowDigit(const Ref<SceneObject>& strip, int digit) {
    if (!strip) return;
    // From the top a strip reads 9, 0, 1 and so on, so the middle of the 0 is a cell and a half down.
    Rectangle& rect = strip->Rect();
    // On a strip 1300 high a cell is 100, so 0 needs an offset of 150 and 7 one of 850.
    rect.AnchoredPosition({rect.AnchoredPosition().x, rect.Height() / kCells * (static_cast<float>(digit) + 1.5f)});
}

}  // namespace

REGISTER_COMPONENT(StarsCounterManager);

void StarsCounterManager::Describe(Schema<StarsCounterManager>& schema) {
    schema.Field("firstDigit", &StarsCounterManager::firstDigit)
        .Field("secondDigit", &StarsCounterManager::secondDigit)
        .Field("thirdDigit", &StarsCounterManager::thirdDigit);
}

void StarsCounterManager::OnStart() {
    starsCount = StoredCount(keys::kStartStarsCount);
    ShowCount();
}

void StarsCounterManager::AddNewStars() {
    ++starsCount;
    ShowCount();
    // Saves the overall total and not the number on show, so the next start is right even if some
    // stars were never counted in.
    Prefs().SetInt(keys::kStartStarsCount, Prefs().GetInt(keys::kStarsCount));
}

void StarsCounterManager::ShowCount() {
    // A count of 1234 shows as 999, while starsCount itself goes on rising.
    const int shown = std::clamp(starsCount, 0, kLargestShown);
    ShowDigit(firstDigit, shown / 100);
    ShowDigit(secondDigit, shown / 10 % 10);
    ShowDigit(thirdDigit, shown % 10);
}

}  // namespace gp
