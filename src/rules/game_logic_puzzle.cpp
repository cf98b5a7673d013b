#include "rules/game_logic_puzzle.h"

#include "core/app_controller.h"
#include "core/clock_text.h"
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
#include "scene/text_panel_worker.h"

namespace gp {
namespace {

constexpr float kEndDelay = 2;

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
        scope->text = HelpFunctions::GetScopeString(-1);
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
    time = App().GetTimeoutForLevel(ActiveScene().name);
    if (Prefs().GetInt(keys::kTimer) == 0) return;
    isTimer = true;
    Prefs().SetInt(keys::kTimer, 0);
    if (timer) timer->text = ClockText(0, 0);
    min = time / 60;
    sec = static_cast<float>(time % 60);
}

void GameLogicPuzzle::Update() {
    if (!endGame) {
        timeSpend += DeltaTime();
        if (isPrescriptEnds && !pauseTimer) RunClock();
    } else if (!checkForTime) {
        MarkIfInTime();
    }
}

void GameLogicPuzzle::RunClock() {
    if (isTimer) {
        sec -= DeltaTime();
        if (sec <= 0) {
            if (min == 0) {
                if (timer) timer->color = kRed;
                return;
            }
            sec = 59;
            --min;
        }
    } else {
        sec += DeltaTime();
        if (sec >= 60) {
            sec = 0;
            ++min;
        }
    }
    if (timer) timer->text = ClockText(min, sec);
}

void GameLogicPuzzle::MarkIfInTime() {
    const bool inTime = isTimer ? sec > 0 || min != 0 : sec + 60 * static_cast<float>(min) < static_cast<float>(time);
    if (inTime) SaveInt(keys::FindInTime(ActiveScene().index), 1);
    checkForTime = true;
}

void GameLogicPuzzle::MarkPiece(SceneObject& piece, bool isRight) {
    piece.Rect().Scale(isRight ? 1 : kLoosePieceScale);
    RecordPiece(piece, isRight);
}

void GameLogicPuzzle::RecordPiece(const SceneObject& piece, bool isRight) {
    const int number = ParseInt(piece.Name()).value_or(0);
    if (number >= 1 && number <= std::ssize(puzzlesRot)) puzzlesRot[number - 1] = isRight;
}

void GameLogicPuzzle::CheckPuzzlePosition() {
    if (!IsInPlay() || std::ranges::count(puzzlesRot, 1) != std::ssize(puzzlesRot)) return;
    for (const Ref<SceneObject>& piece : allActiveItems) {
        if (const Ref<Image> image = piece ? piece->Get<Image>() : nullptr) image->tapTarget = false;
    }
    endGame = true;
    const Ref<EndGame> end = Get<EndGame>();
    if (RaiseRuleEvent(Rule::ET_didFindLastItem)) {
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
