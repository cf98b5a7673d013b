#pragma once

#include <string>

#include "core/game_settings.h"
#include "platform/world/component.h"
#include "platform/world/template.h"

namespace gp {

class GameLogicDifference;
class GameLogicFind;
class GameLogicFindPair;
class Outline;

/// An object of the level picture that the player can tap, from the tap to its disappearance.
class PickItem : public Component {
public:
    static void Describe(Schema<PickItem>& schema);

    /// Nothing for a missing object, too.
    static Ref<PickItem> Of(const Ref<SceneObject>& object) { return ComponentOf<PickItem>(object); }

    /// The tap.
    void Pick();
    /// Starts the found sequence.
    void AnimateCoroutineStarter();

    /// The hint's ring round this object.
    Ref<SceneObject> lassoGO;
    /// The step of the story route at which the object is in play.
    std::string routeStep;
    /// The key of its entry on the task panel, or the name of the twins of a difference.
    std::string itemName;
    /// When set, the found object goes to the inventory as a key with this id.
    std::string repoID;
    /// Two objects of one group make a pair.
    int group = 0;
    /// A tap ends the level while zooming in on the object.
    bool isEntrance = false;
    GameSettings::ItemType type = GameSettings::ItemType::passive;
    /// It has been found.
    bool isPick = false;

private:
    void OnStart() override;

    // The tap.
    void Enter();
    static Task ScaleTo(Ref<SceneObject> obj);
    void PickInFindLevel(GameLogicFind& mode);
    void PickInPairsLevel(GameLogicFindPair& mode);
    void PickInDifferenceLevel(GameLogicDifference& mode);
    /// Rings the twins of a difference; either may be missing.
    static void CreateCircle(const Ref<SceneObject>& leftItem, const Ref<SceneObject>& rightItem);
    void CountFind(GameLogicFind& mode);
    void CountEntryDown(const GameLogicFind& mode, const std::string& entryName, int found);
    void ActivateItemHighlight(bool isHighlight);
    Task HighlightImpulse();

    // The score.
    void ChangeScore(GameLogicFind& mode) const;
    void ShowPoints(int points) const;

    // The found sequence.
    /// Without `playmoveto` the object does not pulse first.
    Task AnimItem(bool playmoveto);
    void LeaveActiveItems();
    /// Half of the pulse: the object grows or shrinks while it edges towards `target`.
    Task Pulse(Vec2 target, bool grow);
    void VerificationItem();
    void DestroyItem();
    Task DestroyWord();
    void FinishTask(GameLogicFind& mode) const;

    /// The "+N" label.
    Template popUpScorePrefab;
    /// The entry that this object's find has struck or counted down.
    Ref<SceneObject> textItem;
    /// Where the pulse began, and where the pulse or the flight heads, in screen pixels.
    Vec2 startPosition{0};
    Vec2 movetoPosition{0};
    /// The scale during the pulse.
    float size = 1;
    Ref<Outline> highlightOutline;
    TaskId highlightTask = 0;
};

}  // namespace gp
