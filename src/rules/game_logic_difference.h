#pragma once

#include "platform/world/template.h"
#include "rules/game_logic_find.h"

namespace gp {

/// The spot-the-difference mode. A difference is a pair of twins of one name, one in each half of the screen;
/// `selectedItemsCount` counts those that are left.
class GameLogicDifference : public GameLogicFind {
public:
    static void Describe(Schema<GameLogicDifference>& schema);

    static inline Ref<GameLogicDifference> Instance;

    void DeactivateItem(const Ref<SceneObject>& item) override;
    /// Counts a found difference down.
    void CheckCountDifference();

    /// The differences still to find; twins have the same index.
    Objects selectedItemsRight;
    Objects selectedItemsLeft;
    /// The ring round a found difference.
    Template circle;
    /// The HUD is scrolling the halves to an object.
    bool levelPanelIsMoving = false;

private:
    void OnCreate() override { Instance = this; }
    void CreateSelectedItemsList() override;
    void AddItems(const Objects& items);
    /// Draws up to `maxItems` pairs of twins, matched by their place in the two lists.
    void AddRandomItemsToSelectedItems(int maxItems) override;
    void RemoveInactive();
    void ChangeText();
    void ShowCountAsNumber() const;

    Objects levelRight;
    Objects levelLeft;
};

}  // namespace gp
