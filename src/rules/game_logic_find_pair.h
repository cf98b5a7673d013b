#pragma once

#include "rules/game_logic_find.h"

namespace gp {

/// The pairs mode: objects that share a `PickItem::group` are found two at a time.
class GameLogicFindPair : public GameLogicFind {
public:
    static void Describe(Schema<GameLogicFindPair>& schema);

    static inline Ref<GameLogicFindPair> Instance;

    /// The highlighted first object of the current attempt.
    Ref<SceneObject> oldItem;
    /// The object tapped last.
    Ref<SceneObject> newItem;

private:
    void OnCreate() override { Instance = this; }
    /// Takes whole groups, so it may exceed `maxItems`.
    void AddRandomItemsToSelectedItems(int maxItems) override;
    void SelectGroup(int group);
    void RemoveInactiveItems();
};

}  // namespace gp
