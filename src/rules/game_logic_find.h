#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/graphics/sprite.h"
#include "platform/world/component.h"
#include "rules/level_clock.h"

namespace gp {

class Image;
class Text;
class TextPanelWorker;

/// The find mode, and the base of the pairs and difference modes. It chooses the objects of this pass, feeds them to
/// the task panel, and holds the play state that objects, HUD and rules share: clock, combo and miss count.
class GameLogicFind : public Component {
public:
    static void Describe(Schema<GameLogicFind>& schema);

    /// Set by find levels only; the derived modes have their own.
    static inline Ref<GameLogicFind> Instance;
    /// The find, pairs or difference mode, whichever is present first.
    static Ref<GameLogicFind> Present();
    /// Makes the parent of every "Items" object catch the taps that hit no object.
    static void InitCatcher();

    /// Starts the mode; later calls only re-arrange the task panel.
    void InitGameLogic();
    /// Moves waiting objects onto the task panel as room allows.
    void AddSelectedItemsToTextPanel();
    /// Adds an object that a rule has activated to the task.
    void AddItemToTextPanel(const Ref<SceneObject>& item);
    /// Takes an object out of the task without finding it.
    virtual void DeactivateItem(const Ref<SceneObject>& item);
    void SavePlayedItemsToPrefs() const;
    /// The picture of the first active object with that task name.
    Sprite GetSpriteFromSelectedItemsByItemName(std::string_view itemName) const;
    /// The worker on `TextPanel`.
    TextPanelWorker& Panel() const;

    /// Shows the controller's score and multiplier, and restarts the combo bar with a shorter span.
    void ExtendCombo();
    /// Writes `found` and `itemsToFind` on the bar's counter, if that is shown.
    void ShowFoundCount(int found) const;
    /// Tells the rules that the last object is found. When one answers, the level waits for the rules to end it.
    bool OfferEndToRules(std::string_view actor);

    /// Starts at its own start step instead of waiting for the HUD's layout.
    bool initOnStart = false;
    /// The task panel shows contours instead of words.
    bool isFindImage = false;
    /// The pool: every findable object of the level.
    Objects allActiveItems;
    /// Chosen, and waiting for room on the panel.
    Objects selectedItems;
    /// On the panel and tappable.
    Objects activeItems;
    /// What the hint may point at when no active object is left.
    Objects activatedItems;
    /// The score, or the countdown of a timed challenge. Its parent is the score holder.
    Ref<Text> score;
    Ref<Text> multi;
    Ref<Image> timerBar;
    Ref<Text> scope;
    Ref<SceneObject> TextPanel;
    /// The overlay of the tap penalty.
    Ref<SceneObject> black;

    bool pauseScoreTimer = false;
    /// The combo bar is running.
    bool isStartTimer = false;
    bool ignoreClickCounting = false;
    /// A rule has answered the scene's load, so the next start is skipped.
    bool cancelStandardLogic = false;
    /// The last object has been found.
    bool isNullItems = false;
    /// A timed challenge.
    bool isTimer = false;
    bool isPrescriptEnds = false;
    float timeSpend = 0;
    int itemsToFind = 0;
    /// Penalties given in this level.
    int countBlackScreen = 0;
    /// Misses in the current series.
    int countPress = 0;
    /// Chosen objects that are neither found nor removed.
    int selectedItemsCount = 10;

protected:
    /// How many passes a level can give a list of objects of their own.
    static constexpr int kFixedPasses = 4;

    void OnCreate() override { Instance = this; }

    virtual void CreateSelectedItemsList();
    virtual void AddRandomItemsToSelectedItems(int maxItems);
    void LeaveEndToRules();
    /// The fixed choice for a pass, counted from 1; null beyond `kFixedPasses`.
    const Objects* ElementsForPass(int pass) const;
    /// Hides the objects of `pool` that are not among `chosen`.
    static void HideUnchosen(const Objects& pool, const Objects& chosen);

    Objects firstElements;
    /// The picture names of this pass, stored when the end screen opens.
    std::vector<std::string> playedItemsNames;
    /// Unchosen objects stay visible.
    bool drawInactive = true;

private:
    static constexpr float kRestingComboDivisor = 0.8f;

    void OnStart() override;
    void Update() override;

    // The choice of objects.
    void AddItemsForRoute();
    void ChooseForPass(int freeChoices);
    void ChooseByPlayCount(int freeChoices);
    /// `startItems`, then those of `items` that their exclusive groups allow, up to `maxItems` (0: no limit).
    Objects AddItems(const Objects& items, Objects startItems, int maxItems) const;
    /// Hides all of the item's group but `chosen` and the first member that is the item or is `chosen`; true when the
    /// item stays. Hiding a chosen object would leave an entry that nobody can strike.
    bool KeepOneOfGroup(const SceneObject& item, const Objects& chosen) const;
    bool IsInGroup(const SceneObject& item) const;
    std::vector<std::string> GetGroup(const SceneObject& item) const;
    /// The unplayed objects, topped up with played ones when they are fewer than `maxItems`.
    Objects RandomPool(int maxItems);
    void RemoveInactiveItems();

    // The task panel.
    void Activate(const Ref<SceneObject>& item);
    void ActivateSelectedItems(const std::string& itemName);
    int GetSelectedItemCount(std::string_view itemName) const;
    static std::string TranslateWord(const std::string& name);

    // Clock, combo and penalty.
    void StartCountdown();
    void CountTimeSpent();
    void DrainComboBar();
    void BreakCombo();
    Task DisableScoreHolder();
    void CountDown();
    void RunBlackout();
    void TracePointerTravel() const;
    void WatchMisses();
    void Penalize();

    Objects routeItems;
    Objects currentRouteItems;
    /// Chosen in every pass.
    Objects needItems;
    Objects secondElements;
    Objects thirdElements;
    Objects fourthElements;
    /// Each is a comma-separated list of object names, of which one at most is played.
    std::vector<std::string> exclusiveGroup;

    bool logicInitialized = false;
    bool isEndGame = false;
    bool stopTimer = false;
    bool isPanorama = false;
    /// The combo divisor, which grows with each find.
    float countClick = kRestingComboDivisor;
    /// Seconds left on the combo bar, and its full span.
    float timeScore = 5;
    float timeScoreFull = 5;
    /// Seconds since the first miss of the series.
    float timeClick = 0;
    float maxTimeClick = 15;
    /// Seconds that the blackout has lasted.
    float countBlack = 0;
    float maxCountBlack = 3;
    int maxCountPress = 6;
    /// Runs in every level, but is shown only in a timed challenge.
    LevelClock countdown;
};

}  // namespace gp
