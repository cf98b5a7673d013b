// Which objects the player has to find in this pass.

#include <fmt/core.h>

#include <algorithm>

#include "core/app_controller.h"
#include "core/help_functions.h"
#include "core/preference_keys.h"
#include "core/vrek_utils.h"
#include "platform/base/strings.h"
#include "platform/preferences/preferences.h"
#include "platform/ui/text.h"
#include "platform/world/scenes.h"
#include "rules/game_logic_find.h"
#include "rules/object_lists.h"
#include "scene/pick_item.h"

namespace gp {
namespace {

/// Takes up to `maxItems` from the front of the pool. Objects of one name come together or not at all.
Objects TakeWholeNames(Objects pool, int maxItems) {
    // Groups and singles are kept apart so that the final cut falls on singles. With a limit of 3
    // and the pool A, B, C, C, the singles A and B come first, then both C still fit as a group;
    // the joined list C, C, A, B is cut to C, C, A.
    Objects groups;
    Objects singles;
    while (!pool.empty() && Count(groups) + Count(singles) < maxItems) {
        const Objects sameName = HelpFunctions::GetElementsWithName(pool, pool.front()->Name());
        if (sameName.size() == 1) {
            Append(singles, sameName);
        } else if (Count(sameName) <= maxItems - Count(groups)) {
            Append(groups, sameName);
        }
        // The name leaves the pool whether it was taken or was too large to fit, which is what
        // lets the loop end.
        HelpFunctions::RemoveListFromList(pool, sameName);
    }
    // A late group pushes singles out.
    Append(groups, singles);
    // The limit can be negative when the required objects outnumber itemsToFind; the floor of 0
    // keeps that from becoming a huge size.
    if (Count(groups) > maxItems) groups.resize(std::max(maxItems, 0));
    return groups;
}

}  // namespace

void GameLogicFind::CreateSelectedItemsList() {
    HelpFunctions::SetMaxPlayedItemsCountForLevel(ActiveScene().index, Count(allActiveItems));
    AddItemsForRoute();
    // The required objects are kept as a separate list, so that the test after ChooseForPass can
    // tell whether the pass added anything.
    Objects required = needItems;
    Append(required, currentRouteItems);
    Append(selectedItems, required);
    // For 10 objects to find, of which 2 are needed and 1 belongs to the route step, 7 are left to
    // choose. The result may be negative.
    const int freeChoices = itemsToFind - Count(required);
    if (scope) scope->text = HelpFunctions::GetScopeString(HelpFunctions::kUnlimited);

    ChooseForPass(freeChoices);
    VrekUtils::VrekDebugOut(fmt::format("VREK GameLogicFind : selectedItems - {} elements", selectedItems.size()));
    // An unchanged list means that the pass had nothing to offer, for example because its fixed
    // list is empty, so the free places are drawn at random.
    if (selectedItems == required && freeChoices > 0 && !allActiveItems.empty()) {
        AddRandomItemsToSelectedItems(freeChoices);
    }

    selectedItemsCount = Count(selectedItems);
    VrekUtils::VrekDebugOut(fmt::format("selectedItems.count = {}", selectedItemsCount));
    // The level may hold fewer objects than were asked for, so the target becomes the number
    // really chosen.
    itemsToFind = selectedItemsCount;
    // Names and count are taken while selectedItems is complete, since the panel call below moves
    // objects out of it.
    playedItemsNames = HelpFunctions::GetElementsImageNames(selectedItems);
    ShowFoundCount(0);
    HelpFunctions::RandomizeList(selectedItems);
    AddSelectedItemsToTextPanel();
    RemoveInactiveItems();
}

// Appends without clearing, so it relies on running once per level. Off the route it adds nothing.
void GameLogicFind::AddItemsForRoute() {
    if (!App().CheckOnRoute()) return;
    for (const Ref<SceneObject>& item : routeItems) {
        const Ref<PickItem> pick = PickItem::Of(item);
        if (pick && pick->routeStep == App().CurrentStep()) currentRouteItems.push_back(item);
    }
}

// Null tells ChooseForPass that there is no fixed list. The callers that dereference the result at
// once check the play count first.
const Objects* GameLogicFind::ElementsForPass(int pass) const {
    const Objects* lists[kFixedPasses] = {&firstElements, &secondElements, &thirdElements, &fourthElements};
    return pass >= 1 && pass <= kFixedPasses ? lists[pass - 1] : nullptr;
}

void GameLogicFind::ChooseForPass(int freeChoices) {
    // The game map may pin a location to one pass; 0 leaves it to the play count.
    const int pass = App().GetPassForLevel(ActiveScene().name);
    // A pass outside 0 to 4 matches no branch and leaves just the required objects, which the
    // caller then tops up at random.
    if (App().showAllItemsMode) {
        selectedItems = allActiveItems;
    } else if (const Objects* fixed = ElementsForPass(pass)) {
        selectedItems = *fixed;
    } else if (pass == 0) {
        ChooseByPlayCount(freeChoices);
    }
}

// Without a stored count the first list is used; counts 1 to 3 take the second to the fourth list,
// and other counts draw at random.
void GameLogicFind::ChooseByPlayCount(int freeChoices) {
    const std::string key = keys::FindGame(ActiveScene().name);
    if (!Prefs().HasKey(key)) {
        VrekUtils::VrekDebugOut("Scene has been loaded first time");
        // The limit is the full itemsToFind because AddItems counts the start objects too. The
        // random draw is given freeChoices instead, as it counts new objects alone.
        selectedItems = AddItems(firstElements, selectedItems, itemsToFind);
        return;
    }
    const int plays = Prefs().GetInt(key);
    const std::string countLine = fmt::format("Scene has been loaded {} times", plays);
    if (plays >= 1 && plays < kFixedPasses) {
        VrekUtils::VrekDebugOut(countLine);
        selectedItems = AddItems(*ElementsForPass(plays + 1), selectedItems, itemsToFind);
    } else if (!allActiveItems.empty()) {
        VrekUtils::VrekDebugOut("Add random items to active list");
        VrekUtils::VrekDebugOut(countLine);
        AddRandomItemsToSelectedItems(freeChoices);
    }
}

Objects GameLogicFind::AddItems(const Objects& items, Objects startItems, int maxItems) const {
    Objects result = std::move(startItems);
    // A start object claims its group even while it is hidden, waiting for a rule to show it. It is among the chosen,
    // so its group keeps every chosen member and only the others go.
    for (const Ref<SceneObject>& item : result) {
        if (item && IsInGroup(*item)) KeepOneOfGroup(*item, result);
    }
    for (const Ref<SceneObject>& item : items) {
        if (!item) continue;
        // KeepOneOfGroup is more than a test: it also hides the item's rivals in the group.
        const bool allowed = !IsInGroup(*item) || KeepOneOfGroup(*item, result);
        // An object already in the result is not added twice, and a negative limit adds nothing.
        if (allowed && !Holds(result, item) && (maxItems == 0 || Count(result) < maxItems)) result.push_back(item);
    }
    return result;
}

bool GameLogicFind::KeepOneOfGroup(const SceneObject& item, const Objects& chosen) const {
    Ref<SceneObject> kept;
    // Take the group a, b, c and the item b. With none chosen, a and c are hidden and b stays, so
    // the result is true. With a chosen, a is kept, b and c are hidden, and the result is false.
    for (const std::string& name : GetGroup(item)) {
        const Ref<SceneObject> member = FindObject(name);
        // A name listed twice would otherwise reach the hiding branch and hide the member just
        // kept.
        if (!member || member == kept) continue;
        if (!kept && (member.Get() == &item || Holds(chosen, member))) {
            kept = member;
        } else if (!Holds(chosen, member)) {
            member->SetActive(false);
        }
    }
    return kept.Get() == &item;
}

bool GameLogicFind::IsInGroup(const SceneObject& item) const {
    for (const std::string& group : exclusiveGroup) {
        if (!Holds(Split(group, ','), item.Name())) continue;
        VrekUtils::VrekDebugOut(fmt::format("currentGroup = {}; item.name = {}", group, item.Name()));
        return true;
    }
    return false;
}

// The first group that has the name wins. An empty result makes KeepOneOfGroup return false, so
// AddItems asks IsInGroup first.
std::vector<std::string> GameLogicFind::GetGroup(const SceneObject& item) const {
    for (const std::string& group : exclusiveGroup) {
        std::vector<std::string> members = Split(group, ',');
        if (Holds(members, item.Name())) return members;
    }
    return {};
}

void GameLogicFind::AddRandomItemsToSelectedItems(int maxItems) {
    // Must be loaded before RandomPool runs, which uses these names to tell played objects from
    // new ones.
    playedItemsNames = HelpFunctions::GetPlayedItemsForLevel(ActiveScene().index);
    Append(selectedItems, TakeWholeNames(RandomPool(maxItems), maxItems));
    HelpFunctions::AddUniqueObjectImageNamesToList(playedItemsNames, selectedItems);
}

Objects GameLogicFind::RandomPool(int maxItems) {
    // Shuffles the level's own list in place; TakeWholeNames takes from the front, so this order
    // is the draw.
    HelpFunctions::RandomizeList(allActiveItems);
    // What is chosen already decides its exclusive group, and cannot be chosen again.
    Objects candidates = AddItems(allActiveItems, selectedItems, 0);
    HelpFunctions::RemoveListFromList(candidates, selectedItems);

    Objects played;
    Objects pool;
    HelpFunctions::SplitItemsObjsByImageNames(playedItemsNames, candidates, played, pool);
    HelpFunctions::RandomizeList(played);
    // With nothing new left, all played objects return to the draw, including those that share a
    // name.
    if (pool.empty()) return played;
    for (const Ref<SceneObject>& item : played) {
        if (Count(pool) >= maxItems) break;
        // Only names that occur once among the played are used for topping up, so that no part of
        // a same-name group slips in. With 5 new objects and a limit of 8, up to 3 are added.
        if (HelpFunctions::GetElementsWithName(played, item->Name()).size() == 1) pool.push_back(item);
    }
    return pool;
}

void GameLogicFind::RemoveInactiveItems() {
    if (drawInactive) return;
    Objects chosen = selectedItems;
    // By now the chosen objects are split between those waiting and those on the panel, and
    // neither may be hidden.
    Append(chosen, activeItems);
    HideUnchosen(allActiveItems, chosen);
}

void GameLogicFind::HideUnchosen(const Objects& pool, const Objects& chosen) {
    for (const Ref<SceneObject>& item : pool) {
        if (!Holds(chosen, item)) SetActive(item, false);
    }
}

}  // namespace gp
