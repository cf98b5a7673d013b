// The jigsaw's start, clock and end.

#include "rules/game_logic_puzzle.h"

#include "core/app_controller.h"
#include "core/help_functions.h"
#include "core/language_controller.h"
#include "core/progress.h"
#include "core/vrek_utils.h"
#include "hud/end_game.h"
#include "platform/base/strings.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/world/scenes.h"
#include "platform/world/schema.h"
#include "rules/game_play_manager.h"
#include "rules/object_lists.h"
#include "scene/text_panel_worker.h"

namespace gp {
namespace {

constexpr float kEndDelay = 2;

// Each step divides a full turn evenly: 3 positions for a triangle, 6 for a hexagon, 8 for a
// circle and 4 for a square, which takes the default.
float RotationStep(GameLogicPuzzle::PuzzleForm form) {
    switch (form) {
        case GameLogicPuzzle::PuzzleForm::triangle: return 120;
        case GameLogicPuzzle::PuzzleForm::hexagonal: return 60;
        case GameLogicPuzzle::PuzzleForm::circle: return 45;
        default: return 90;
    }
}

}  // namespace

REGISTER_COMPONENT(GameLogicPuzzle);

void GameLogicPuzzle::Describe(Schema<GameLogicPuzzle>& schema) {
    schema.Enum("currentForm", &GameLogicPuzzle::currentForm, {"triangle", "hexagonal", "circle", "square"})
        .Field("allActiveItems", &GameLogicPuzzle::allActiveItems)
        .Field("fonTexturesList", &GameLogicPuzzle::fonTexturesList)
        .Field("puzzlePrefab", &GameLogicPuzzle::puzzlePrefab)
        .Field("autoPuzzleList", &GameLogicPuzzle::autoPuzzleList)
        .Field("findText", &GameLogicPuzzle::findText)
        .Field("timer", &GameLogicPuzzle::timer)
        .Field("scope", &GameLogicPuzzle::scope)
        .Field("isAutopuzzle", &GameLogicPuzzle::isAutopuzzle)
        .Field("isSwapable", &GameLogicPuzzle::isSwapable)
        .Field("puzzleSize", &GameLogicPuzzle::puzzleSize)
        .Field("top", &GameLogicPuzzle::top)
        .Field("bottom", &GameLogicPuzzle::bottom)
        .Field("right", &GameLogicPuzzle::right)
        .Field("left", &GameLogicPuzzle::left);
}

// Cutting comes first, because it fills `allActiveItems`, from which `puzzlesRot` takes its size.
// Both `rotationAngle` and `puzzlesRot` must be ready before the scrambling, which turns by the
// one and records wrong pieces in the other. With `cancelStandardLogic` set, `puzzlesRot` is not
// filled here, and `IsInPlay` is false while it is empty.
void GameLogicPuzzle::OnStart() {
    if (isAutopuzzle) {
        GetPuzzleForPass();
        SlicePuzzle();
    }
    if (cancelStandardLogic) return;
    ShowTask();
    rotationAngle = RotationStep(currentForm);
    puzzlesRot.assign(allActiveItems.size(), 0);
    if (isSwapable) {
        ShufflePuzzle();
    } else {
        RandomRotatePuzzles(allActiveItems);
    }
    StartClock();
}

void GameLogicPuzzle::ShowTask() {
    if (scope) {
        SetActive(scope->Object().Parent(), true);
        scope->text = HelpFunctions::GetScopeString(HelpFunctions::kUnlimited);
    }
    const std::string task = "Solve the puzzle";
    if (Localized(task).empty()) {
        VrekUtils::VrekDebugError("KESTRUNE GameLogicPuzzle : taskPanelText is empty in " + ActiveScene().name);
    }
    if (const Ref<TextPanelWorker> panel = findText ? findText->Get<TextPanelWorker>() : nullptr) {
        panel->DisplayText(true, task);
    } else {
        VrekUtils::VrekDebugError("KESTRUNE GameLogicPuzzle : " + ActiveScene().name + " has empty findText field");
    }
}

void GameLogicPuzzle::StartClock() {
    if (timer) SetActive(timer->Object().Parent(), true);
    // Read even without a timed challenge, since `MarkIfInTime` compares the upward clock with it.
    time = App().GetTimeoutForLevel(ActiveScene().name);
    if (!TakeTimedChallenge()) return;
    isTimer = true;
    if (timer) timer->text = clock.Text();
    clock = LevelClock(time);
}

// `timeSpend` runs on through pauses, while the clock waits for `isPrescriptEnds` and stops on
// `pauseTimer`. After the end, `checkForTime` lets the time be judged just once.
void GameLogicPuzzle::Update() {
    if (!endGame) {
        timeSpend += DeltaTime();
        if (isPrescriptEnds && !pauseTimer) RunClock();
    } else if (!checkForTime) {
        MarkIfInTime();
    }
}

void GameLogicPuzzle::RunClock() {
    // Counts before looking for the label, as `MarkIfInTime` needs the clock even when there is no
    // label.
    if (isTimer) {
        clock.CountDown(DeltaTime());
    } else {
        clock.CountUp(DeltaTime());
    }
    if (!timer) return;
    if (isTimer && clock.HasRunOut()) {
        // The text is no longer updated once the time has run out, so the label keeps its last
        // value, in red.
        timer->color = kRed;
    } else {
        timer->text = clock.Text();
    }
}

void GameLogicPuzzle::MarkIfInTime() {
    // With a limit of 120, an upward clock at 119.5 is in time and one at 120 is not. The stored
    // mark is only set here and not cleared, so a slower replay leaves it in place.
    const bool inTime = isTimer ? !clock.HasRunOut() : clock.TotalSeconds() < static_cast<float>(time);
    if (inTime) SaveInt(keys::FindInTime(ActiveScene().index), 1);
    checkForTime = true;
}

void GameLogicPuzzle::MarkPiece(SceneObject& piece, bool isRight) {
    piece.Rect().Scale(isRight ? 1 : kLoosePieceScale);
    RecordPiece(piece, isRight);
}

void GameLogicPuzzle::RecordPiece(const SceneObject& piece, bool isRight) {
    // Piece "7" is stored at index 6. A name that is no number becomes 0 and is dropped by the
    // range check.
    const int number = ParseInt(piece.Name()).value_or(0);
    if (number >= 1 && number <= std::ssize(puzzlesRot)) puzzlesRot[number - 1] = isRight;
}

void GameLogicPuzzle::CheckPuzzlePosition() {
    // `IsInPlay` also rules out an empty list, where 0 right pieces out of 0 would count as
    // solved.
    if (!IsInPlay() || std::ranges::count(puzzlesRot, 1) != std::ssize(puzzlesRot)) return;
    for (const Ref<Image>& image : ComponentsOf<Image>(allActiveItems)) image->tapTarget = false;
    // Set before the event is raised, so that another check in the meantime returns early.
    endGame = true;
    const Ref<EndGame> end = Get<EndGame>();
    if (RaiseRuleEvent(Rule::ET_didFindLastItem)) {
        // A rule has taken over the ending, so the closing text and the delayed dialog are
        // skipped.
        if (end) end->readyToShowEndscreen = false;
        return;
    }
    if (findText) findText->text = Localized("Well done!");
    if (end) end->DialogTrueAfter(kEndDelay);
}

void GameLogicPuzzle::OnQuit() {
    VrekUtils::VrekDebugOut("***** GameLogicPuzzle:OnApplicationQuit");
    StopAllTasks();
}

}  // namespace gp
