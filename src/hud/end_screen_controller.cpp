/*
 * Records a finished level, rates it and plays its stars, and handles the end screen's buttons.
 * OnCreate() notes the scene and counts the pass; ScoreAndStarsCalculation() then rates by time or
 * by points, and both ways meet in Award(). Award() stores the stars and starts their animation.
 * The stored changes are saved together at the end of the calculation, so OnCreate() has to run
 * first.
 */
#include "hud/end_screen_controller.h"

#include <fmt/core.h>

#include <array>

#include "core/analytics_manager.h"
#include "core/app_controller.h"
#include "core/audio_manager.h"
#include "core/help_functions.h"
#include "core/preference_keys.h"
#include "core/progress.h"
#include "core/vrek_utils.h"
#include "hud/info_panel_manager.h"
#include "hud/level_rating.h"
#include "hud/stars_counter_manager.h"
#include "platform/preferences/preferences.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/world/scenes.h"
#include "platform/world/schema.h"
#include "rules/game_logic_find.h"
#include "screens/panel_fade_animation_script.h"

namespace gp {
namespace {

constexpr float kCollectionGap = 15;

// Changes the value without saving; ScoreAndStarsCalculation() saves once for all.
void AddToStored(std::string_view key, int amount) {
    Prefs().SetInt(key, StoredCount(key) + amount);
}

// Moves the row by one item, taking the first child's width as that of the others. With a width of
// 200, "next" shifts it by -215 and "previous" by 215. An empty row plays the sound and stays put.
void ShiftCollection(SceneObject& content, float direction) {
    Audio().PlayMenuButton();
    const Ref<SceneObject> first = content.ChildAt(0);
    if (!first) return;
    const Vec2 step{direction * (first->Rect().Width() + kCollectionGap), 0};
    content.Rect().AnchoredPosition(content.Rect().AnchoredPosition() + step);
}

}  // namespace

REGISTER_COMPONENT(EndScreenController);

void EndScreenController::Describe(Schema<EndScreenController>& schema) {
    schema.Field("placeStar", &EndScreenController::placeStar)
        .Field("oneStar", &EndScreenController::oneStar)
        .Field("twoStar", &EndScreenController::twoStar)
        .Field("theerStar", &EndScreenController::theerStar)
        .Field("endscreenImage", &EndScreenController::endscreenImage)
        .Field("scores", &EndScreenController::scores)
        .Field("infoPanel", &EndScreenController::infoPanel)
        .Handler("HelpButton", &EndScreenController::HelpButton)
        .HandlerWith("OpenStand", &EndScreenController::OpenStand)
        .HandlerWith("CloseStand", &EndScreenController::CloseStand)
        .HandlerWith("NextCollection", &EndScreenController::NextCollection)
        .HandlerWith("PreviousCollection", &EndScreenController::PreviousCollection);
}

void EndScreenController::OnCreate() {
    Instance = this;
    sceneBuildIndex = ActiveScene().index;
    sceneBuildName = ActiveScene().name;
    AppController& app = App();
    app.MaxPlayedLevel(app.LastPlayedLevel() + 1);
    if (app.CheckOnRoute()) app.SetCurrentStep();
    // Needs sceneBuildName, which is set above.
    CountPass();
}

void EndScreenController::CountPass() const {
    const std::string passes = keys::FindGame(sceneBuildName);
    // Must come before the pass is added, because adding creates the key. The first pass of a
    // level thus raises both counts, while a third raises only its own, from 2 to 3. A game with a
    // route leaves the shared count alone.
    if (!Prefs().HasKey(passes) && !App().hasRoute) AddToStored(keys::kPassedLevelsCount, 1);
    AddToStored(passes, 1);
}

void EndScreenController::ScoreAndStarsCalculation(float value) {
    VrekUtils::VrekDebugOut(fmt::format("Score for level {} = {}", sceneBuildName, value));
    const LevelParameters& level = App().GetLevelParameters(sceneBuildName);
    // A base score of -1 marks a level without parameters; this is logged, and the rating still
    // goes ahead.
    if (level.BaseScore == -1) VrekUtils::VrekDebugOut("we have no LevelParameters for LevelName = " + sceneBuildName);
    // Opens the help unasked for as long as the key is absent; nothing here sets that key.
    if (!Prefs().HasKey(keys::kEndscreenInfoPanelShown)) HelpButton();
    VrekUtils::VrekDebugOut(fmt::format("baseScore = {}; baseTimeSpend =  {}", level.BaseScore, level.BaseTime));

    // A negative ItemScore marks a time-scored level, where `value` is seconds; otherwise `value`
    // is points.
    if (level.ItemScore < 0) {
        SetActive(endscreenImage, true);
        Award(LevelRating::ByTime(level, value));
    } else {
        RateByPoints(level, value);
    }
    Prefs().Save();
}

// Adds a time bonus to the points and rates the sum: a bonus of 40 on 100 points is rated, and
// reported to analytics, as 140. Without a GameLogicFind the time counts as 0 seconds, both for
// the bonus and in the event.
void EndScreenController::RateByPoints(const LevelParameters& level, float points) {
    const Ref<GameLogicFind> mode = GameLogicFind::Present();
    if (mode) mode->SavePlayedItemsToPrefs();
    const float seconds = mode ? mode->timeSpend : 0;
    const float bonus = LevelRating::TimeBonus(level, seconds);
    VrekUtils::VrekDebugOut(fmt::format("timeSpend = {}; timeBonus =  {}", seconds, bonus));
    const float total = bonus + points;
    VrekUtils::VrekDebugOut(fmt::format("sceneScore = {}", total));
    Award(LevelRating::ByPoints(level, total));

    EventParameters parameters = AnalyticsManager::ActiveLocationParameters();
    parameters.emplace_back("ParameterScore", total);
    parameters.emplace_back("TimeSpend", seconds);
    AnalyticsManager::LogEvent("EventLevelEnd", parameters);
}

void EndScreenController::Award(const LevelRating& rating) {
    score = rating.score;
    if (scores) scores->text = std::to_string(score);
    // A running total over all awards: 10 stars and a rating of two give 12, on a replay too.
    AddToStored(keys::kStarsCount, rating.stars);
    HelpFunctions::SetStarsForLevel(sceneBuildIndex, rating.stars);
    // The stars are stored by now, so leaving the screen during the animation costs none.
    StartTask(ShowStars(rating.stars));
}

// Puts the star pictures on one image in turn, so the last one shown stands for the whole rating.
// Three stars take 3 × (0.75 + 0.25) = 3 seconds, two take 2 × 0.5 = 1 second, and zero changes
// nothing. `stars` indexes the pictures and must not exceed three.
Task EndScreenController::ShowStars(int stars) {
    const std::array pictures{oneStar, twoStar, theerStar};
    for (int star = 0; star < stars; ++star) {
        if (stars == std::ssize(pictures)) {
            // Full marks take longer, with a blink before each star.
            co_await Seconds(0.75f);
            placeStar->color = kWhite.WithAlpha(0.3f);
            co_await Seconds(0.25f);
            placeStar->color = kWhite;
        } else {
            co_await Seconds(0.5f);
        }
        placeStar->sprite = pictures[star];
        // Looked up again after each wait, so no reference to the counter is held across a
        // suspension.
        if (const auto counter = Object().GetInChildren<StarsCounterManager>()) counter->AddNewStars();
    }
}

void EndScreenController::HelpButton() {
    Audio().PlayMenuButton();
    VrekUtils::VrekDebugOut("KESTRUNE GameButtonsPanel : HelpButton");
    // The panel is optional; without it the button just makes its sound.
    if (!infoPanel) return;
    infoPanel->SetActive(true);
    infoPanel->Get<InfoPanelManager>()->StartTeaching();
}

void EndScreenController::OpenStand(Ref<SceneObject> stand) {
    Audio().PlayMenuButton();
    VrekUtils::VrekDebugOut("KESTRUNE GameButtonsPanel : OpenStand");
    OpenFadedPanel(stand);
}

void EndScreenController::CloseStand(Ref<SceneObject> stand) {
    Audio().PlayMenuButton();
    VrekUtils::VrekDebugOut("KESTRUNE GameButtonsPanel : CloseStand");
    // A stand with the fade script is closed by a task, over time; one without it disappears at
    // once.
    if (stand->Get<PanelFadeAnimationScript>()) {
        StartTask(CloseFadedPanel(stand));
    } else {
        stand->SetActive(false);
    }
}

void EndScreenController::NextCollection(Ref<SceneObject> scrollContent) {
    ShiftCollection(*scrollContent, -1);
}

void EndScreenController::PreviousCollection(Ref<SceneObject> scrollContent) {
    ShiftCollection(*scrollContent, 1);
}

}  // namespace gp
