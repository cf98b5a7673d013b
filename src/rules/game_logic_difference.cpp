/*
 * Chooses the pairs of twins that a pass asks for and counts them down to the closing text.
 * CreateSelectedItemsList fills the left and right lists from a fixed list or by a random draw,
 * and takes the count from the right one. After that, CheckCountDifference and DeactivateItem
 * lower the shared selectedItemsCount, and ChangeText turns it into the panel's words and sets
 * isNullItems at zero.
 */
#include "rules/game_logic_difference.h"

#include <fmt/core.h>

#include "core/app_controller.h"
#include "core/help_functions.h"
#include "core/language_controller.h"
#include "core/preference_keys.h"
#include "platform/preferences/preferences.h"
#include "platform/world/scenes.h"
#include "platform/world/schema.h"
#include "rules/object_lists.h"
#include "scene/tappable.h"
#include "scene/text_panel_worker.h"

namespace gp {
namespace {

/// Up to here each count has a text of its own, for languages whose noun changes with the number.
constexpr int kLastSpeltCount = 5;

void Choose(const Ref<SceneObject>& twin, Objects& chosen) {
    if (!twin) return;
    SetTappable(*twin, true);
    chosen.push_back(twin);
}

}  // namespace

REGISTER_COMPONENT(GameLogicDifference);

void GameLogicDifference::Describe(Schema<GameLogicDifference>& schema) {
    schema.Base<GameLogicFind>()
        .Field("levelRight", &GameLogicDifference::levelRight)
        .Field("levelLeft", &GameLogicDifference::levelLeft)
        .Field("circle", &GameLogicDifference::circle);
}

void GameLogicDifference::CreateSelectedItemsList() {
    HelpFunctions::SetMaxPlayedItemsCountForLevel(ActiveScene().index, Count(levelRight));
    // A negative setting means as many as the first list holds, or the whole level when that list
    // is empty. It has to be settled before the random draw, which shrinks levelRight.
    if (itemsToFind < 0) itemsToFind = Count(firstElements.empty() ? levelRight : firstElements);

    // The count of earlier plays is one behind the pass: 0 plays take the first list and 3 the
    // fourth, while 4 or more leave both lists empty and lead to the random draw.
    const int plays = Prefs().GetInt(keys::FindGame(ActiveScene().name));
    if (App().showAllItemsMode) {
        AddItems(levelRight);
    } else if (plays >= 0 && plays < kFixedPasses) {
        AddItems(*ElementsForPass(plays + 1));
    }
    if (selectedItemsRight.empty() || selectedItemsLeft.empty()) AddRandomItemsToSelectedItems(itemsToFind);

    playedItemsNames = HelpFunctions::GetElementsImageNames(selectedItemsRight);
    selectedItemsCount = Count(selectedItemsRight);
    RemoveInactive();
    ShowCountAsNumber();
}

void GameLogicDifference::AddItems(const Objects& items) {
    for (const Ref<SceneObject>& right : items) {
        if (!right) continue;
        right->SetActive(true);
        Choose(right, selectedItemsRight);
        Choose(FirstNamed(levelLeft, right->Name()), selectedItemsLeft);
    }
}

void GameLogicDifference::AddRandomItemsToSelectedItems(int maxItems) {
    for (int drawn = 0; drawn < maxItems && !levelRight.empty() && !levelLeft.empty();) {
        // The shorter list sets the bound, so the index fits both halves.
        const int index = GetRandom().Range(0, std::min(Count(levelRight), Count(levelLeft)));
        if (const Ref<SceneObject> right = levelRight[index]) {
            right->SetActive(true);
            Choose(levelLeft[index], selectedItemsLeft);
            Choose(right, selectedItemsRight);
            ++drawn;
        }
        // Erasing the same place in both lists keeps the twins aligned and stops a pair from being
        // drawn twice. An empty entry is erased too, but does not count as drawn.
        levelRight.erase(levelRight.begin() + index);
        levelLeft.erase(levelLeft.begin() + index);
    }
}

void GameLogicDifference::RemoveInactive() {
    if (drawInactive) return;
    HideUnchosen(levelLeft, selectedItemsLeft);
    HideUnchosen(levelRight, selectedItemsRight);
}

void GameLogicDifference::CheckCountDifference() {
    --selectedItemsCount;
    ChangeText();
    // ChangeText sets isNullItems when the count reaches zero, so it has to run before this test.
    if (isNullItems) OfferEndToRules("");
}

void GameLogicDifference::DeactivateItem(const Ref<SceneObject>& item) {
    // The count drops only if the name was still in the left list, so removing the same pair again
    // does not count twice.
    if (TakeFirstNamed(selectedItemsLeft, item->Name())) {
        if (--selectedItemsCount == 0) LeaveEndToRules();
        ChangeText();
    }
    TakeFirstNamed(selectedItemsRight, item->Name());
    SetTappable(*item, false);
}

// At 0 it also marks the level as finished. Counts up to 5 use the spelt form, and from 6 on the
// number is joined to the translated noun.
void GameLogicDifference::ChangeText() {
    if (selectedItemsCount == 0) {
        isNullItems = true;
        Panel().DisplayText(true, "Well done!");
    } else if (selectedItemsCount <= kLastSpeltCount) {
        Panel().DisplayText(true, fmt::format("{} differences", selectedItemsCount));
    } else {
        ShowCountAsNumber();
    }
}

void GameLogicDifference::ShowCountAsNumber() const {
    Panel().DisplayText(true, fmt::format("{} {}", selectedItemsCount, Localized("differences")));
}

}  // namespace gp
