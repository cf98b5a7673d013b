// The core's calls up into the game modes.

#include <fmt/core.h>

#include <algorithm>

#include "core/extended_standalone_input_module.h"
#include "core/help_functions.h"
#include "core/vrek_utils.h"
#include "platform/base/lists.h"
#include "rules/game_logic_difference.h"
#include "rules/game_logic_find.h"
#include "rules/game_logic_find_pair.h"
#include "rules/game_logic_puzzle.h"

namespace gp {
namespace {

/// Calls `action(mode, name)` for each mode of the find family that is present.
template <class Action>
void ForEachFindMode(Action action) {
    // These are separate tests, not a choice: the action runs once for each instance that exists,
    // and not at all when there is none. The callers' actions take a GameLogicFind&, so all three
    // modes have to convert to it.
    if (GameLogicFind::Instance) action(*GameLogicFind::Instance, "Find");
    if (GameLogicFindPair::Instance) action(*GameLogicFindPair::Instance, "FindPair");
    if (GameLogicDifference::Instance) action(*GameLogicDifference::Instance, "Difference");
}

// The first mode present, in the order Difference, FindPair, Find, decides alone. On a difference
// level an object in neither of its two lists is refused without a look at the other modes.
bool CanBeFound(const Ref<SceneObject>& object) {
    if (const auto& mode = GameLogicDifference::Instance) {
        return Holds(mode->selectedItemsRight, object) || Holds(mode->selectedItemsLeft, object);
    }
    if (const auto& mode = GameLogicFindPair::Instance) return Holds(mode->activeItems, object);
    return GameLogicFind::Instance && Holds(GameLogicFind::Instance->activeItems, object);
}

}  // namespace

void HelpFunctions::SetPrescriptEnd() {
    ForEachFindMode([](GameLogicFind& mode, auto) { mode.isPrescriptEnds = true; });
    // The puzzle is outside the find family, so the loop above does not reach it.
    if (GameLogicPuzzle::Instance) GameLogicPuzzle::Instance->isPrescriptEnds = true;
}

void HelpFunctions::PauseGame(bool value) {
    // Touches the find family's score timers; a puzzle is left as it was.
    ForEachFindMode([&](GameLogicFind& mode, auto) { mode.pauseScoreTimer = value; });
}

void HelpFunctions::IgnoreClicking(bool value) {
    ForEachFindMode([&](GameLogicFind& mode, const char* name) {
        VrekUtils::VrekDebugOut(fmt::format("Ignore Clicking {}: {}", name, BoolText(value)));
        mode.ignoreClickCounting = value;
    });
}

void HelpFunctions::CancelStandardLogic() {
    ForEachFindMode([](GameLogicFind& mode, auto) { mode.cancelStandardLogic = true; });
    if (GameLogicPuzzle::Instance) GameLogicPuzzle::Instance->cancelStandardLogic = true;
}

bool HelpFunctions::IsDifferenceLevel() {
    return static_cast<bool>(GameLogicDifference::Instance);
}

// The point is ignored: what counts is the hovered list in the input module's pointer data, so the
// answer is as current as that list. With the virtual cursor in use the answer is true whatever
// lies under it.
bool HelpFunctions::IsActiveItem(Vec2) {
    if (ExtendedStandaloneInputModule::IsVirtualCursorInUse()) return true;
    const Objects& hovered = ExtendedStandaloneInputModule::GetPointerEventData().hovered;
    // The list may hold null references, so each is tested first; the log line below relies on the
    // match being a real object.
    const auto found = std::ranges::find_if(hovered, [](const auto& object) { return object && CanBeFound(object); });
    if (found == hovered.end()) return false;
    VrekUtils::VrekDebugOut("we hit active item with name " + (*found)->Name());
    return true;
}

}  // namespace gp
