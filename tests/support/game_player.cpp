/*
 * Plays the whole game as a person would, by looking at the screen and doing one thing at a time.
 * PlayUntil repeats Step, which first deals with whatever lies over the game, such as dialogs,
 * stories and tutorials, and only then makes a move in the level. Each attempt answers whether it
 * had something to do, and the first that did ends the step. Nothing is remembered between steps,
 * so the next one judges the screen afresh.
 */
#include "support/game_player.h"

#include <algorithm>
#include <stdexcept>

#include "core/app_controller.h"
#include "core/help_functions.h"
#include "core/preference_keys.h"
#include "hud/game_buttons_panel.h"
#include "hud/hint_info_manager.h"
#include "platform/graphics/display.h"
#include "platform/preferences/preferences.h"
#include "platform/world/scenes.h"
#include "rules/game_logic_find_pair.h"
#include "rules/game_logic_puzzle.h"
#include "scene/pick_item.h"
#include "scene/place_keys_controller.h"
#include "scene/repository_catcher.h"
#include "scene/transform_keys.h"
#include "screens/select_level.h"
#include "support/find_player.h"
#include "support/jigsaw_player.h"
#include "support/story.h"

namespace gp {
namespace {

constexpr float kGlance = 0.2f;
// In seconds of game time, since PlayUntil turns it into frames.
constexpr float kLongestStay = 400;
constexpr int kMostScenes = 60;

/// The buttons that put a dialog or a panel away.
constexpr std::string_view kWaysOut[] = {
    "LaunchPromoPanel/TopPanel/ContinueButton",
    "Dialog/Panel/OkButton",
    "LastDialog/Panel/NoButton",
    "RateDialog/Panel/ButtonRateLater",
    "OptionsBox/Panel/NoButton",
    "OptionsPanel/BackButton",
    "NewCrossPromoPanel/CloseButton",
    "MainStandPanel/Panel/CloseButton",
    "StoryDialog/CloseMenuButton",
    "ZoomInfoPanel/Card/CloseButton",
    "PhotoHint/Backdrop",
    "CloseTesterButton",
};

// The stored mark alone is not enough: the route must be over as well.
bool HasSeenFinalStory() {
    return !App().IsRouteLive() && Prefs().GetInt(keys::kFinalScriptShown) == 1;
}

/// What the tutorial's present step asks the player to tap.
Objects TargetsOf(const HintInfoManager& tutorial) {
    if (tutorial.isPhotoHintFirstInfoEnabled) return {FindObject("GuiPanel/Scope")};
    if (tutorial.isHintInfoEnabled) return {FindObject("GuiPanel/HintButton")};
    if (tutorial.isPhotoHintSecondInfoEnabled) return GameLogicFind::Present()->TextPanel->Children();
    return {};
}

}  // namespace

// The menu counts only when no load is under way, as the game could otherwise be about to leave
// it.
bool GamePlayer::HasFinished() {
    return HelpFunctions::IsMenu() && !App().loadSceneInProgress && HasSeenFinalStory();
}

void GamePlayer::PlayUntil(const std::function<bool()>& done) {
    for (int scenes = 0; !done(); ++scenes) {
        if (scenes == kMostScenes) throw std::runtime_error("the game goes round in a circle at " + game.SceneName());
        // The count of loads, not the name, tells one visit from the next, so a level that loads
        // again is a new visit with a new time limit.
        const int visit = GetScenes().LoadCount();
        const auto lastFrame = game.FrameNumber() + static_cast<int>(kLongestStay / Harness::kFrameTime);
        while (GetScenes().LoadCount() == visit && !done()) {
            if (game.QuitRequested()) throw std::runtime_error("the game has quit in " + game.SceneName());
            if (game.FrameNumber() > lastFrame) throw std::runtime_error("stuck in " + game.SceneName());
            Step();
        }
    }
}

void GamePlayer::Step() {
    // The order matters: what covers the screen comes before what lies beneath it, and the first
    // true answer stops the rest. A load in progress counts as busy, so nothing is tapped during
    // it.
    const bool busy = App().loadSceneInProgress || CloseWhatIsOpen() || ReadOn() || ChooseOnMap() || LeaveEndScreen() ||
                      FollowTutorial() || CloseDrawer();
    const bool moved = !busy && (FindObjects() || PlaceKey() || MovePiece() || GoThroughEntrance());
    // The caller's pause follows a move in the level only. Dialogs, stories and idle steps take a
    // glance.
    game.Wait(moved ? pause : kGlance);
}

bool GamePlayer::CloseWhatIsOpen() {
    return std::ranges::any_of(kWaysOut, [this](std::string_view path) { return hand.TryTap(FindObject(path)); });
}

bool GamePlayer::ReadOn() {
    if (!IsStoryShown() && !FindObject("EndScreen/InfoPanel")) return false;
    // Near the edge, where no dialog that is still opening has a button.
    hand.Tap(ScreenSize() * Vec2{0.1f, 0.5f});
    return true;
}

bool GamePlayer::ChooseOnMap() {
    const Ref<SceneObject> map = FindObject("MapPanel/Map");
    if (!map) return false;
    for (const Ref<SelectLevel>& pin : map->GetAllInChildren<SelectLevel>()) {
        // While the route is live, only a pin with its white background showing is tapped. If none
        // can be, the play button is tried.
        if (App().IsRouteLive() && IsActive(pin->whiteBackground) && hand.TryTap(pin->Object())) return true;
    }
    return hand.TryTap(FindObject("MobileUIPanel/PlayButton"));
}

bool GamePlayer::LeaveEndScreen() {
    if (!FindObject("EndScreen")) return false;
    // Leads back to the menu once the final story has been seen, and on to the next step before
    // that. The answer is true even when the button cannot be tapped yet, as the end screen still
    // covers the level.
    hand.TryTap(FindObject(HasSeenFinalStory() ? "Results/Menu" : "Results/Next"));
    return true;
}

bool GamePlayer::FollowTutorial() {
    const Ref<HintInfoManager> tutorial = FindComponent<HintInfoManager>("HintInfoPanel");
    if (!tutorial) return false;
    // Remembered from before the tap, so that a change afterwards shows that the tutorial has
    // moved on. The tutorial itself may be gone by then.
    const Objects targets = TargetsOf(*tutorial);
    const bool tapped = TapAny(targets);
    // A step that cannot be followed, as when the last object has just been found, is skipped.
    if (!tutorial || TargetsOf(*tutorial) != targets) return true;
    // The same targets as before mean that the tap did not help, so a skip button is tried.
    return TapAny({FindObject("SkipPreviewButton"), FindObject("SkipHintButton")}) || tapped;
}

bool GamePlayer::CloseDrawer() {
    const Ref<GameButtonsPanel> bar = GameButtonsPanel::Instance;
    // A drawer that is already moving is waited for and not tapped again.
    return bar && bar->drawerOpen && (bar->moveScrollBar || hand.TryTap(FindObject("GuiPanel/MenuButton")));
}

bool GamePlayer::FindObjects() {
    if (!GameLogicFind::Present()) return false;
    Objects wanted = FindPlayer::Wanted();
    const Ref<GameLogicFindPair> pairs = GameLogicFindPair::Instance;
    // Once the first half of a pair has been chosen, only objects of its group stay wanted,
    // without the chosen one itself. Otherwise the second tap could go to a stranger.
    if (const Ref<PickItem> first = pairs ? PickItem::Of(pairs->oldItem) : nullptr; first && !first->isPick) {
        std::erase_if(wanted, [&](const Ref<SceneObject>& item) {
            return item == pairs->oldItem || PickItem::Of(item)->group != first->group;
        });
    }
    return Seek(wanted);
}

bool GamePlayer::PlaceKey() {
    const Ref<RepositoryCatcher> inventory = RepositoryCatcher::Instance;
    if (!inventory) return false;
    for (const Ref<SceneObject>& slot : inventory->slots) {
        const Ref<PlaceKeysController> place = slot->Get<PlaceKeysController>();
        if (!place->IsOpen()) continue;
        for (const Ref<SceneObject>& item : inventory->repoItems) {
            const Ref<TransformKeys> key = item->Get<TransformKeys>();
            // Passes over a key that the slot does not await, one that already lies in it, and one
            // still on its way.
            if (!place->Awaits(key->repoID) || place->Key() == key || key->IsMoving()) continue;
            if (const std::optional<Vec2> point = PointOn(slot)) {
                hand.Drag(key->Rect().Position(), *point);
            } else {
                // The slot is out of reach, so this step only brings it nearer, and a later one
                // drags the key.
                hand.ScrollTo(*slot);
            }
            return true;
        }
    }
    return false;
}

bool GamePlayer::MovePiece() {
    const Ref<GameLogicPuzzle> jigsaw = GameLogicPuzzle::Instance;
    if (!jigsaw || !jigsaw->IsInPlay()) return false;
    const Ref<PuzzlePick> piece = JigsawPlayer::WrongPiece();
    // Waits until all the pieces are at rest, as a moving one may be about to change what is
    // wrong.
    if (!piece || !std::ranges::all_of(jigsaw->Pieces(), [](const auto& any) { return any->IsAtRest(); })) return false;
    // Without swapping, a tap on the piece is the move. With it, the piece is dragged to its home.
    if (!jigsaw->isSwapable) return Seek({piece->Object()});
    hand.Drag(piece->Rect().Position(), JigsawPlayer::Home(*piece));
    return true;
}

bool GamePlayer::GoThroughEntrance() {
    const Ref<SceneObject> items = FindWithTag("Items");
    if (!items) return false;
    for (const Ref<PickItem>& item : items->GetAllInChildren<PickItem>()) {
        // Only the first entrance is tried. GoThroughEntrance comes last in Step, so the level's
        // other work is done before it is left.
        if (item->isEntrance) return Seek({item->Object()});
    }
    return false;
}

bool GamePlayer::Seek(const Objects& objects) {
    if (objects.empty()) return false;
    // Scrolling counts as having done something: the object is tapped in a later step, once it is
    // in view. Only an empty list answers false, which lets Step go on to the next kind of move.
    if (!TapAny(objects)) hand.ScrollTo(*objects.front());
    return true;
}

bool GamePlayer::TapAny(const Objects& objects) {
    return std::ranges::any_of(objects, [this](const Ref<SceneObject>& object) { return hand.TryTap(object); });
}

}  // namespace gp
