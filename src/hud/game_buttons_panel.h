#pragma once

#include <string>

#include "platform/world/component.h"
#include "platform/world/template.h"

namespace gp {

class GameLogicFind;
class HintInfoManager;
class Image;
class Text;

/// The buttons of a level: menu, hint and preview on the bar, and Next, Replay and Menu on the end screen.
/// It sits on "GuiPanel", beside the bar's layout.
class GameButtonsPanel : public Component {
public:
    enum class HintsType { find, puzzle, difference, findpair, other };

    static inline Ref<GameButtonsPanel> Instance;
    static void Describe(Schema<GameButtonsPanel>& schema);

    // The drawer and dialog panels.
    void Menu();
    void CloseMenuIfNeeded();
    void OpenPanel(Ref<SceneObject> panel);
    void ClosePanel(Ref<SceneObject> panel);

    // Leaving the level.
    void OpenMainMenu();
    void Next();
    void Replay();
    void MenuButtonClickAfterLevelEnd();

    // The preview.
    void OnButtonClickScope();
    /// Highlights the task panel's entries, so that one can be picked for a preview.
    void LightItem(bool value);
    void textItemClick(const std::string& itemName);
    void CloseLight();
    void RemoveWordsHighlightingIfNeeded();

    // Hints.
    void HintButton();
    /// Ends a running cooldown at once.
    void DeactivateTimer();

    /// Scrolls the level picture until the object is in view.
    void ScrollMoveToObj(const Ref<SceneObject>& hitObj, float delay);

    Ref<SceneObject> drawer;
    /// The parent of the level's story screens.
    Ref<SceneObject> prescriptPanel;
    Ref<SceneObject> activityIndicator;
    /// Hints and previews used in this level.
    int countHint = 0;
    int countScope = 0;
    bool drawerOpen = false;
    /// The drawer is sliding and refuses to be toggled.
    bool moveScrollBar = false;
    /// A hint was used and its cooldown runs.
    bool useHints = false;
    bool lightItem = false;
    HintsType hintsType = HintsType::other;

private:
    void OnCreate() override;
    void OnStart() override;
    void Update() override;
    void OnQuit() override;

    void MenuOpenOrClose();
    Task MoveDrawer();
    /// The hint tutorial, while it is switched on.
    Ref<HintInfoManager> Tutorial() const;

    /// False when the press must not move on.
    bool AnnounceNextLevel();

    void CheckSpecialItems();
    void SetPhotoHint();
    /// The first of a mode's activated objects that is not a place for a key.
    static Ref<SceneObject> FirstSpecialItem(const GameLogicFind& mode);

    void ChooseHint();
    void HintFind();
    void HintPair();
    void HintDifference();
    void HintPuzzle();
    void HintBeyondTaskPanel(const GameLogicFind& mode, bool activePlacesOnly);
    void HintKeys(bool activePlacesOnly);
    void PointAt(const Ref<SceneObject>& target);
    void PuzzleSwitchHits();
    Task PuzzleRotateHits(Ref<SceneObject> piece);

    void DoHintObj(const Ref<SceneObject>& target, bool moveScroll, bool resizeForRepository);
    Task RemoveRing(Ref<SceneObject> ring);
    Task AdjustZooming();
    void ConsumeHint();
    Task HintBlockTimer();
    void StopsHintBlockTimer();

    Template ringTemplate;
    Ref<SceneObject> photoHintBG;
    Ref<Image> photoHintImage;
    Ref<Image> hintImage;
    Ref<Text> timer;
    Ref<SceneObject> hintInfoPanel;
    Ref<HintInfoManager> hintInfoScript;
    Ref<SceneObject> hintObj;
    /// Findable objects whose rings must follow them when the screen changes.
    Ref<SceneObject> hintedObject;
    Ref<SceneObject> anotherHintedObject;
    /// Next has already marked the next location as entered.
    bool payForLocation = false;
    /// Seconds left on the cooldown counter.
    int timeout = 0;
};

}  // namespace gp
