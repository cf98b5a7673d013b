// The mode's start and end.

#include "rules/game_logic_find.h"

#include "core/app_controller.h"
#include "core/help_functions.h"
#include "core/vrek_utils.h"
#include "hud/end_game.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/world/scenes.h"
#include "platform/world/schema.h"
#include "rules/back_catcher.h"
#include "rules/game_logic_difference.h"
#include "rules/game_logic_find_pair.h"
#include "rules/game_play_manager.h"
#include "scene/panorama_scrolling_manager.h"
#include "scene/text_panel_worker.h"

namespace gp {

REGISTER_COMPONENT(GameLogicFind);

// The derived modes can take over these fields through Base, as the difference mode does, so a
// name changed here changes for them too.
void GameLogicFind::Describe(Schema<GameLogicFind>& schema) {
    schema.Field("initOnStart", &GameLogicFind::initOnStart)
        .Field("isFindImage", &GameLogicFind::isFindImage)
        .Field("allActiveItems", &GameLogicFind::allActiveItems)
        .Field("routeItems", &GameLogicFind::routeItems)
        .Field("activatedItems", &GameLogicFind::activatedItems)
        .Field("exclusiveGroup", &GameLogicFind::exclusiveGroup)
        .Field("needItems", &GameLogicFind::needItems)
        .Field("firstElements", &GameLogicFind::firstElements)
        .Field("secondElements", &GameLogicFind::secondElements)
        .Field("thirdElements", &GameLogicFind::thirdElements)
        .Field("fourthElements", &GameLogicFind::fourthElements)
        .Field("score", &GameLogicFind::score)
        .Field("multi", &GameLogicFind::multi)
        .Field("timerBar", &GameLogicFind::timerBar)
        .Field("scope", &GameLogicFind::scope)
        .Field("TextPanel", &GameLogicFind::TextPanel)
        .Field("black", &GameLogicFind::black)
        .Field("maxTimeClick", &GameLogicFind::maxTimeClick)
        .Field("maxCountBlack", &GameLogicFind::maxCountBlack)
        .Field("maxCountPress", &GameLogicFind::maxCountPress);
}

// Each derived mode declares an Instance that hides this one, so all three have to be asked. The
// result is null when no mode is present.
Ref<GameLogicFind> GameLogicFind::Present() {
    if (Instance) return Instance;
    if (GameLogicFindPair::Instance) return GameLogicFindPair::Instance;
    return GameLogicDifference::Instance;
}

void GameLogicFind::InitCatcher() {
    for (const Ref<SceneObject>& items : FindAllWithTag("Items")) {
        const Ref<SceneObject> background = items->Parent();
        // A background that already has a button is left alone. This also covers two Items objects
        // under one parent and a repeated call, where a second subscription would handle each tap
        // twice.
        if (!background || background->Get<Button>()) continue;
        const Ref<Button> button = background->Add<Button>();
        button->feedback = false;
        const Ref<BackCatcher> catcher = background->Add<BackCatcher>();
        button->onClick.Subscribe(*catcher, [catcher] { catcher->OnBackgroundTap(); });
    }
}

void GameLogicFind::OnStart() {
    if (initOnStart) InitGameLogic();
    InitCatcher();
    isPanorama = static_cast<bool>(PanoramaScrollingManager::Instance);
}

void GameLogicFind::InitGameLogic() {
    VrekUtils::VrekDebugOut("VREK GameLogicFind : InitGameLogicFind()");
    // Leaves logicInitialized unset, so a later call can still start the mode once there is a
    // panel.
    if (!TextPanel) return;
    // The flag is used up here: this call is skipped, and the next one starts the mode as usual.
    if (cancelStandardLogic) {
        cancelStandardLogic = false;
        HelpFunctions::IgnoreClicking(true);
        return;
    }
    countClick = kRestingComboDivisor;
    if (logicInitialized) {
        Panel().ArrangeWords();
        return;
    }
    // Set before the choice is made, because a second run would add to the lists that the first
    // has filled.
    logicInitialized = true;
    StartCountdown();
    const LevelParameters& level = App().GetLevelParameters(ActiveScene().name);
    drawInactive = level.DrawInactive;
    itemsToFind = level.ItemsToFind;
    // Comes last because it reads drawInactive and itemsToFind, which the level's parameters have
    // just set. The call is virtual, so a derived mode makes its own choice here.
    CreateSelectedItemsList();
}

// The result tells the caller whether a rule has answered. Without an answer the end screen's flag
// is left as it was.
bool GameLogicFind::OfferEndToRules(std::string_view actor) {
    const bool answered = RaiseRuleEvent(Rule::ET_didFindLastItem, actor);
    if (answered) LeaveEndToRules();
    return answered;
}

void GameLogicFind::LeaveEndToRules() {
    if (const Ref<EndGame> end = Get<EndGame>()) end->readyToShowEndscreen = false;
}

// Stores the names gathered when the objects were chosen, so it is of use only after
// CreateSelectedItemsList.
void GameLogicFind::SavePlayedItemsToPrefs() const {
    HelpFunctions::SetPlayedItemsForLevel(ActiveScene().index, playedItemsNames);
}

// Dereferences both the panel and its worker, so TextPanel must be set and carry a
// TextPanelWorker.
TextPanelWorker& GameLogicFind::Panel() const {
    return *TextPanel->Get<TextPanelWorker>();
}

}  // namespace gp
