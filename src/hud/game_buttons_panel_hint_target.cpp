// What a hint points at in each mode. Whatever finds something sets `useHints`.

#include <fmt/core.h>

#include "core/game_settings.h"
#include "core/vrek_utils.h"
#include "hud/game_buttons_panel.h"
#include "platform/base/random.h"
#include "rules/game_logic_difference.h"
#include "rules/game_logic_find_pair.h"
#include "rules/game_logic_puzzle.h"
#include "rules/object_lists.h"
#include "rules/puzzle_pick.h"
#include "scene/pick_item.h"
#include "scene/place_keys_controller.h"
#include "scene/repository_catcher.h"
#include "scene/transform_keys.h"

namespace gp {
namespace {

// The list must not be empty; the callers test that first.
int RandomIndex(const Objects& objects) {
    return GetRandom().Range(0, Count(objects));
}

// Works on its own copy, so the mode's list keeps its gaps and its order.
Objects PresentOf(Objects objects) {
    std::erase(objects, nullptr);
    return objects;
}

/// The first of the objects' components that passes the test.
template <class T, class Test>
Ref<T> FirstWith(const Objects& objects, Test test) {
    for (const Ref<T>& component : ComponentsOf<T>(objects)) {
        if (test(*component)) return component;
    }
    return nullptr;
}

// Searches a reversed copy, so the partner nearest the end of the list wins. With groups 1, 2, 1,
// 1 and the first item tapped, the fourth is returned. The tapped item itself is passed over, and
// without a partner the result is null.
Ref<SceneObject> LastPartnerOf(const Ref<SceneObject>& tapped, const Objects& items) {
    const int group = tapped->Get<PickItem>()->group;
    const Ref<PickItem> partner = FirstWith<PickItem>(Objects(items.rbegin(), items.rend()), [&](PickItem& item) {
        return item.group == group && &item.Object() != tapped.Get();
    });
    return partner ? &partner->Object() : nullptr;
}

/// The pieces that a hint may put right.
Objects WrongPieces(const GameLogicPuzzle& mode) {
    Objects wrong;
    // Goes by index because puzzlesRot runs parallel to allActiveItems. Empty entries are skipped
    // without shifting the numbering.
    for (std::size_t index = 0; index < mode.allActiveItems.size(); ++index) {
        const Ref<SceneObject>& piece = mode.allActiveItems[index];
        if (!piece) continue;
        const bool atRest = piece->Get<PuzzlePick>()->IsAtRest();
        if (mode.isSwapable) {
            // A piece on its way has a claim on a cell that looks free; a swap now could leave a hole.
            if (!atRest) return {};
            // In a puzzle of swapped pieces, an entry of 0 marks a piece that is not in its place.
            // In the other kind the angle decides, and a piece that is still turning is merely
            // left out while the rest stay eligible.
            if (mode.puzzlesRot.at(index) == 0) wrong.push_back(piece);
        } else if (atRest && piece->Rect().Angle() != 0) {
            wrong.push_back(piece);
        }
    }
    return wrong;
}

void LogGlide(std::string_view role, const SceneObject& piece, Vec2 place) {
    VrekUtils::VrekDebugOut(fmt::format("{} object {} move to ({:.2f}, {:.2f})", role, piece.Name(), place.x, place.y));
}

}  // namespace

// Reports its result through useHints, which HintButton reads afterwards. A mode that finds
// nothing leaves it false.
void GameButtonsPanel::ChooseHint() {
    switch (hintsType) {
        case HintsType::find: return HintFind();
        case HintsType::findpair: return HintPair();
        case HintsType::difference: return HintDifference();
        case HintsType::puzzle: return HintPuzzle();
        case HintsType::other: return VrekUtils::VrekDebugOut("KESTRUNE GameButtonsPanel : Hint for Transiton scene");
    }
}

void GameButtonsPanel::PointAt(const Ref<SceneObject>& target) {
    useHints = true;
    hintObj = target;
    DoHintObj(target, true, false);
}

// Picks at random among the items that are still there. Only when none is left does the hint turn
// to special items and the inventory, and then only to places that are open.
void GameButtonsPanel::HintFind() {
    const GameLogicFind& mode = *GameLogicFind::Instance;
    const Objects items = PresentOf(mode.activeItems);
    if (items.empty()) return HintBeyondTaskPanel(mode, true);
    PointAt(items[RandomIndex(items)]);
}

void GameButtonsPanel::HintPair() {
    const GameLogicFindPair& mode = *GameLogicFindPair::Instance;
    const Objects items = PresentOf(mode.activeItems);
    if (items.empty()) return HintBeyondTaskPanel(mode, false);
    // With one half of a pair already tapped, the hint shows its partner; otherwise it shows the
    // first item left. If the tapped item has no partner, nothing is pointed at and the press
    // costs nothing.
    if (const Ref<SceneObject> target = mode.newItem ? LastPartnerOf(mode.newItem, items) : items.front()) {
        PointAt(target);
    }
}

// Special items come before keys, and the inventory is consulted only in a level that has one.
void GameButtonsPanel::HintBeyondTaskPanel(const GameLogicFind& mode, bool activePlacesOnly) {
    if (const Ref<SceneObject> item = FirstSpecialItem(mode)) {
        PointAt(item);
    } else if (RepositoryCatcher::Instance) {
        HintKeys(activePlacesOnly);
    }
}

void GameButtonsPanel::HintKeys(bool activePlacesOnly) {
    const RepositoryCatcher& inventory = *RepositoryCatcher::Instance;
    // Puts the check for open places in front of either test below. With activePlacesOnly false,
    // closed places take part as well.
    const auto firstPlace = [&](auto test) {
        return FirstWith<PlaceKeysController>(inventory.slots, [&](const PlaceKeysController& place) {
            return (!activePlacesOnly || place.IsOpen()) && test(place);
        });
    };

    // An empty place comes first. Wrongly placed keys are considered only when no eligible place
    // is empty.
    if (const auto empty = firstPlace([](const auto& place) { return !place.keyAtThePlace; })) {
        useHints = true;
        const auto fits = [&](const TransformKeys& key) { return empty->Awaits(key.repoID); };
        if (const auto key = FirstWith<TransformKeys>(inventory.repoItems, fits)) {
            // Rings the place and its key together, but scrolls to the place alone. The key lies
            // in the inventory, so its ring is sized to it with a margin instead.
            DoHintObj(empty->Object(), true, false);
            DoHintObj(key->Object(), false, true);
        }
    } else if (const auto wrong =
                   firstPlace([](const auto& place) { return place.Key() && !place.Awaits(place.Key()->repoID); })) {
        // Here the hint acts instead of pointing: the first wrong key goes back to where it came
        // from, which leaves its place empty for a later hint.
        wrong->Key()->BackToStart();
        useHints = true;
    }
}

void GameButtonsPanel::HintDifference() {
    const GameLogicDifference& mode = *GameLogicDifference::Instance;
    if (mode.selectedItemsCount == 0 || mode.selectedItemsRight.empty()) return;
    useHints = true;
    // One index serves both lists, so that the two rings mark the same difference in either half.
    const std::size_t index = RandomIndex(mode.selectedItemsRight);
    if (const Ref<SceneObject>& right = mode.selectedItemsRight[index]) DoHintObj(right, true, false);
    // The left list may be shorter or have a gap at this index, in which case the ring on the
    // right stands alone. There is no second scroll, since the first call has already started one.
    if (index < mode.selectedItemsLeft.size() && mode.selectedItemsLeft[index]) {
        DoHintObj(mode.selectedItemsLeft[index], false, false);
    }
}

void GameButtonsPanel::HintPuzzle() {
    const GameLogicPuzzle& mode = *GameLogicPuzzle::Instance;
    const Objects pieces = WrongPieces(mode);
    if (pieces.empty()) return;
    useHints = true;
    // Set before the call below, because PuzzleSwitchHits takes its piece from this field.
    hintObj = pieces[RandomIndex(pieces)];
    if (mode.isSwapable) {
        PuzzleSwitchHits();
    } else {
        StartTask(PuzzleRotateHits(hintObj));
    }
}

// Swaps two pieces. If the hinted piece lies at (100, 0) and belongs at (0, 0), it glides to (0,
// 0), and whatever lies there glides to (100, 0).
void GameButtonsPanel::PuzzleSwitchHits() {
    PuzzlePick& piece = *hintObj->Get<PuzzlePick>();
    const Vec2 home = piece.startPosition;
    // Read before the glide starts, as the occupant needs the cell that the piece is leaving.
    const Vec2 old = piece.Rect().AnchoredPosition();
    // Looked up before anything moves, since a glide takes its first step at once.
    const auto occupant = FirstWith<PuzzlePick>(GameLogicPuzzle::Instance->allActiveItems, [&](PuzzlePick& other) {
        // Compared with a tolerance, since positions are fractions and need not match exactly.
        return glm::distance(other.Rect().AnchoredPosition(), home) < PuzzlePick::kPlaceTolerance;
    });

    LogGlide("Hint", *hintObj, home);
    piece.MoveToPosition(home);
    // The home cell was free, so the hinted piece is the only one to move.
    if (!occupant) return;
    LogGlide("Second", occupant->Object(), old);
    occupant->MoveToPosition(old);
}

Task GameButtonsPanel::PuzzleRotateHits(Ref<SceneObject> piece) {
    const float step = GameSettings::puzzleRotationAngleSpeed;
    // Marked as turning, so that a tap does not start a second turn.
    const Ref<PuzzlePick> pick = piece->Get<PuzzlePick>();
    pick->pushButton = true;
    // Turns upwards until the piece is within one step of upright. With a step of 5, a piece at
    // 270 goes on to 355 and stops there. One that starts within a step of 0 or 360 skips the
    // loop.
    while (piece->Rect().Angle() > step && piece->Rect().Angle() < 360 - step) {
        piece->Rect().Angle(piece->Rect().Angle() + step);
        co_await Seconds(DeltaTime() * 0.3f);
    }
    pick->pushButton = false;
    // Set to exactly 0, since WrongPieces takes any other angle for a wrong piece. Angle and mark
    // are both settled before the puzzle is checked.
    piece->Rect().Angle(0);
    GameLogicPuzzle::Instance->MarkPiece(*piece, true);
    GameLogicPuzzle::Instance->CheckPuzzleRotation();
}

}  // namespace gp
