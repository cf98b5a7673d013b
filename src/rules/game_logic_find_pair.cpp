/*
 * Picks the objects for a pairs level by shuffling the candidates and taking whole groups until
 * the limit is reached, then hides and drops the rest. `allActiveItems` is the shared pool: it is
 * walked while groups are chosen, so it may be trimmed only after that walk. At the end it holds
 * just the chosen objects.
 */
#include "rules/game_logic_find_pair.h"

#include <fmt/core.h>

#include "core/help_functions.h"
#include "core/vrek_utils.h"
#include "platform/world/scenes.h"
#include "platform/world/schema.h"
#include "rules/object_lists.h"
#include "scene/pick_item.h"

namespace gp {

REGISTER_COMPONENT(GameLogicFindPair);

void GameLogicFindPair::Describe(Schema<GameLogicFindPair>& schema) {
    schema.Base<GameLogicFind>();
}

void GameLogicFindPair::AddRandomItemsToSelectedItems(int maxItems) {
    selectedItems.clear();
    playedItemsNames = HelpFunctions::GetPlayedItemsForLevel(ActiveScene().index);
    VrekUtils::VrekDebugOut(fmt::format("playedItemsNames.count = {}", playedItemsNames.size()));
    HelpFunctions::RandomizeList(allActiveItems);
    for (const Ref<SceneObject>& item : allActiveItems) {
        // The limit is tested between groups, so with pairs and a `maxItems` of 5 the count goes
        // 2, 4, 6 and stops there.
        if (Count(selectedItems) >= maxItems) break;
        const Ref<PickItem> pick = PickItem::Of(item);
        if (pick && !Holds(selectedItems, item)) SelectGroup(pick->group);
    }
    RemoveInactiveItems();
}

void GameLogicFindPair::SelectGroup(int group) {
    for (const Ref<SceneObject>& item : allActiveItems) {
        const Ref<PickItem> pick = PickItem::Of(item);
        if (pick && pick->group == group) selectedItems.push_back(item);
    }
}

void GameLogicFindPair::RemoveInactiveItems() {
    HideUnchosen(allActiveItems, selectedItems);
    std::erase_if(allActiveItems, [this](const Ref<SceneObject>& item) { return !Holds(selectedItems, item); });
}

}  // namespace gp
