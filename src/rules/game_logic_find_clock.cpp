// The work of each frame: time spent, combo bar, countdown and tap penalty.

#include <fmt/core.h>

#include "core/app_controller.h"
#include "core/audio_manager.h"
#include "core/game_settings.h"
#include "core/help_functions.h"
#include "core/preference_keys.h"
#include "core/progress.h"
#include "core/vrek_utils.h"
#include "hud/end_game.h"
#include "platform/input/input.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/world/scenes.h"
#include "rules/game_logic_find.h"

namespace gp {
namespace {

constexpr float kComboSeconds = 5;
constexpr float kComboDivisorPerFind = 0.2f;
/// A panorama takes longer to search, so its combo bar drains more slowly.
constexpr float kPanoramaDrain = 0.5f;
constexpr float kTracedTravel = 10;

}  // namespace

// The blackout and the watch for misses exclude each other, so no new penalty can start while the
// overlay is shown.
void GameLogicFind::Update() {
    CountTimeSpent();
    DrainComboBar();
    CountDown();
    if (IsActive(black)) {
        RunBlackout();
    } else {
        TracePointerTravel();
        WatchMisses();
    }
}

void GameLogicFind::CountTimeSpent() {
    // Once set, isEndGame stays set, so the time stands still even if the count rises again.
    if (selectedItemsCount == 0) isEndGame = true;
    if (!isEndGame && isPrescriptEnds && !pauseScoreTimer) timeSpend += DeltaTime();
}

void GameLogicFind::ExtendCombo() {
    if (!isTimer) {
        SetActive(score->Object().Parent(), true);
        score->text = std::to_string(App().scoreValue);
        multi->text = fmt::format("x{}", App().scoreMultiplierValue);
    }
    // The divisor rises before the division: from rest, the first find gives 5 / 1.0 = 5 seconds,
    // the second 5 / 1.2, about 4.2, and the third 5 / 1.4, about 3.6.
    countClick += kComboDivisorPerFind;
    timeScore = timeScoreFull = kComboSeconds / countClick;
    isStartTimer = true;
}

void GameLogicFind::DrainComboBar() {
    if (!timerBar || pauseScoreTimer || !isStartTimer) return;
    // The bar is drawn before time is taken off, so it shows full in the first frame after a find.
    if (!isTimer) timerBar->fillAmount = timeScore / timeScoreFull;
    // At half speed, a 5-second bar lasts 10 seconds in a panorama.
    timeScore -= DeltaTime() * (isPanorama ? kPanoramaDrain : 1);
    if (timeScore > 0) return;
    isStartTimer = false;
    BreakCombo();
    // In a timed challenge the holder shows the countdown and has to stay.
    if (!isTimer) StartTask(DisableScoreHolder());
}

// Writes to timerBar unchecked, so both callers test it first.
void GameLogicFind::BreakCombo() {
    timeScore = 0;
    timerBar->fillAmount = 0;
    multi->text.clear();
    countClick = kRestingComboDivisor;
    App().scoreMultiplierValue = 1;
}

Task GameLogicFind::DisableScoreHolder() {
    co_await Seconds(1);
    // A find during the one-second wait restarts the bar, and the holder must then stay visible.
    if (!isStartTimer) SetActive(score->Object().Parent(), false);
}

void GameLogicFind::StartCountdown() {
    // Built before the test for a challenge, since CountDown uses it in ordinary levels too.
    countdown = LevelClock(App().GetTimeoutForLevel(ActiveScene().name));
    if (!TakeTimedChallenge()) return;

    isTimer = true;
    score->text = countdown.Text();
    SetActive(score->Object().Parent(), true);
    multi->Object().SetActive(false);
    if (timerBar) timerBar->Object().SetActive(false);
}

void GameLogicFind::CountDown() {
    if (!isPrescriptEnds || pauseScoreTimer || stopTimer) return;
    countdown.CountDown(DeltaTime());
    // Tested before isNullItems, so when time runs out in the frame that sees the last find, the
    // level does not count as done in time.
    if (countdown.HasRunOut()) {
        if (isTimer) score->color = kRed;
        stopTimer = true;
        return;
    }
    if (isTimer) score->text = countdown.Text();
    if (isNullItems) {
        SaveInt(keys::FindInTime(ActiveScene().index), 1);
        stopTimer = true;
        // Hands the score label back, so that later score changes are written to it again.
        isTimer = false;
    }
}

void GameLogicFind::RunBlackout() {
    countBlack += DeltaTime();
    if (countBlack <= maxCountBlack) return;
    VrekUtils::VrekDebugOut("VREK GameLogicFind : Update - black ends");
    black->SetActive(false);
    // The series is cleared here and not when the penalty starts; with the old count left in
    // place, the next frame would penalise again.
    timeClick = 0;
    countPress = 0;
}

// Records how far the pointer moved between press and release, and logs it above 10. It does not
// affect the miss count.
void GameLogicFind::TracePointerTravel() const {
    const Input& input = GetInput();
    if (!input.WentUp(Key::Fire1) || ignoreClickCounting) return;
    const Vec2 pointer = input.PointerPosition();
    if (!HelpFunctions::IsPlayArea(pointer) || HelpFunctions::IsActiveItem(pointer) || !input.IsMousePresent()) return;
    const float travel = glm::distance(App().mouseDownPosition, pointer);
    App().summaryTouchMoving = travel;
    if (travel > kTracedTravel) {
        VrekUtils::VrekDebugOut(fmt::format("VREK GameLogicFind : summaryTouchMoving = {}", travel));
    }
}

void GameLogicFind::WatchMisses() {
    if (countPress >= 1) timeClick += DeltaTime();
    // The span runs from the first miss and is not extended by later ones. With the default
    // limits, 5 misses are forgotten after 15 seconds, while a sixth within that time brings the
    // penalty.
    if (timeClick > maxTimeClick && countPress < maxCountPress) {
        VrekUtils::VrekDebugOut("VREK GameLogicFind : Update - timer ends && not enought clicks");
        timeClick = 0;
        countPress = 0;
    }
    if (!GameSettings::showBlackScreen || countPress < maxCountPress) return;

    const Ref<EndGame> end = Get<EndGame>();
    // An open score dialog cancels the penalty and the series with it.
    if (end && IsActive(end->dialog)) {
        VrekUtils::VrekDebugOut("Skip bonus - score dialog is opened");
        countPress = 0;
    } else {
        Penalize();
    }
}

void GameLogicFind::Penalize() {
    VrekUtils::VrekDebugOut("VREK GameLogicFind : Update - PlayPenalty");
    black->SetActive(true);
    // The last blackout left this above maxCountBlack, so without the reset the new one would end
    // at once.
    countBlack = 0;
    ++countBlackScreen;
    Audio().PlayPenalty();
    // In a timed challenge the label is the countdown.
    if (!isTimer) score->text = std::to_string(App().scoreValue);
    if (timerBar) BreakCombo();
}

}  // namespace gp
