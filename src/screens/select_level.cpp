/*
 * Draws one location's button from the saved progress and enters the location when it is pressed.
 * OnStart() settles the number, the name and the scene index; UpdateLevelState() then works out
 * the lock, the marker, the visibility, the stars and the count, and can be called again when the
 * progress changes. OpenSelectedLevel() relies on the levelIsClosed that the last refresh or
 * Update() left behind.
 */
#include "screens/select_level.h"

#include <fmt/core.h>

#include "core/app_controller.h"
#include "core/audio_manager.h"
#include "core/help_functions.h"
#include "core/progress.h"
#include "core/vrek_utils.h"
#include "platform/base/strings.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/world/schema.h"
#include "screens/map_zoom.h"
#include "screens/replay_event.h"

namespace gp {
namespace {

constexpr float kCenteringScaleWithoutRoute = 1.5f;

/// 0 when the name is not "Level<N>Button".
int NumberInName(std::string_view name) {
    // "Level12Button" is cut to "12" and gives 12; "Shop" stays whole, fails to parse and gives 0.
    return ParseInt(ReplaceAll(ReplaceAll(name, "Level", ""), "Button", "")).value_or(0);
}

/// A level file says that its location earns no stars by giving no item score and this base time.
constexpr int kUnratedBaseTime = 20;

bool IsRated(const LevelParameters& level) {
    // One differing value is enough: an item score of -1 with a base time of 30 is rated, with 20
    // it is not.
    return level.ItemScore != -1 || level.BaseTime != kUnratedBaseTime;
}

}  // namespace

REGISTER_COMPONENT(SelectLevel);

void SelectLevel::Describe(Schema<SelectLevel>& schema) {
    schema.Field("currentLevelName", &SelectLevel::currentLevelName)
        .Field("currentLevelNumber", &SelectLevel::currentLevelNumber)
        .Field("levelIsHidden", &SelectLevel::levelIsHidden)
        .Field("levelInBunch", &SelectLevel::levelInBunch)
        .Field("whiteBackground", &SelectLevel::whiteBackground)
        .Field("backImage", &SelectLevel::backImage)
        .Field("lockImage", &SelectLevel::lockImage)
        .Field("starsImage", &SelectLevel::starsImage)
        .Field("countText", &SelectLevel::countText)
        .Field("oneStar", &SelectLevel::oneStar)
        .Field("twoStar", &SelectLevel::twoStar)
        .Field("threeStar", &SelectLevel::threeStar)
        .Field("unlockedSprite", &SelectLevel::unlockedSprite)
        .Field("isScrollMap", &SelectLevel::isScrollMap)
        .Handler("OpenSelectedLevel", &SelectLevel::OpenSelectedLevel);
}

void SelectLevel::OnStart() {
    // Kept before UpdateLevelState() overwrites levelIsHidden, so that a later refresh with
    // nothing saved falls back to the scene's setting and not to the last result.
    levelIsHiddenDefault = levelIsHidden;
    if (currentLevelNumber == -1) currentLevelNumber = NumberInName(Object().Name());
    // The 0 of an unreadable name ends here too. Returning early leaves sceneLevelIndex at 0,
    // which makes later calls of UpdateLevelState() do nothing.
    if (currentLevelNumber < 1 || currentLevelNumber > App().LocationCount()) {
        VrekUtils::VrekDebugError("VREK SelectLevel : no location for " + Object().Path());
        Object().SetActive(false);
        return;
    }
    if (currentLevelName.empty()) currentLevelName = App().GetLevelNameByIndex(currentLevelNumber);
    sceneLevelIndex = SceneOfLocation(currentLevelNumber);
    lockPicture = {lockImage ? lockImage : backImage, unlockedSprite};
    UpdateLevelState();
}

void SelectLevel::UpdateLevelState() {
    // A button on a panel that was never opened reads the progress when it starts.
    if (sceneLevelIndex == 0) return;
    // Must come before SetLevelClosed(), which may overrule the lock decided here and then draws
    // it.
    ChangeClosedState();
    SetActiveLevelPointer();
    SetLevelClosed();
    SetLevelStarsAndCount();
}

void SelectLevel::Update() {
    if (!levelIsClosed || !App().openAllLevels) return;
    levelIsClosed = false;
    // Only the lock: a clustered button gets here while its panel is open, and must not put itself away.
    ShowLock();
}

void SelectLevel::ChangeClosedState() {
    AppController& app = App();
    const auto isReached = [&] {
        if (app.hasRoute) return currentLevelName == app.GetLocationOnRoute();
        return currentLevelNumber < app.MaxPlayedLevel() || sceneLevelIndex <= kFirstLocationScene;
    };
    // Any one of three things opens the location: a star record, where 0 stars count and a
    // negative value does not, having been reached, or a saved unlock of 1.
    levelIsClosed = HelpFunctions::GetStarsForLevel(sceneLevelIndex) < 0 && !isReached() &&
                    Prefs().GetInt(keys::LocationUnlocked(currentLevelName)) != 1;
}

void SelectLevel::SetActiveLevelPointer() {
    AppController& app = App();
    const Route* point = app.CurrentRoutePoint();
    // With a route point the names decide; without one, the scene number of the last game level
    // played does.
    const bool isCurrent = point ? point->location == currentLevelName : sceneLevelIndex == app.LastPlayedGameLevel();
    SetActive(whiteBackground, isCurrent);
    if (!isCurrent || isScrollMap) return;
    // With a route that has no current point, neither call runs and the map stays where it is.
    if (point) MapZoom::CenterOn(Object());
    if (!app.hasRoute) MapZoom::CenterOn(Object(), kCenteringScaleWithoutRoute);
}

void SelectLevel::SetLevelClosed() {
    const std::string shown = Prefs().GetString(keys::ShowOnMap(currentLevelName));
    // A saved "true" or "false" wins over the scene's default; any other value leaves the default
    // in force.
    levelIsHidden = shown == "false" || (levelIsHiddenDefault && shown != "true");
    // Being revealed also unlocks the location, whatever ChangeClosedState() found.
    if (shown == "true") levelIsClosed = false;
    ShowLock();
    if (!isScrollMap) Object().SetActive(!levelIsHidden);
    // Comes last so that a clustered button goes off even when it has just been shown as not
    // hidden.
    if (levelInBunch) Object().SetActive(false);
}

void SelectLevel::ShowLock() {
    lockPicture.Show(!levelIsClosed);
    SetActive(lockImage, levelIsClosed);
}

void SelectLevel::SetLevelStarsAndCount() {
    ShowStars();
    ShowCount();
}

void SelectLevel::ShowStars() {
    const int stars = HelpFunctions::GetStarsForLevel(sceneLevelIndex);
    // 0 stars hide the picture just as a missing record does, and the level's parameters are
    // looked up only once there are stars to show.
    const bool showStars =
        oneStar && twoStar && threeStar && stars > 0 && IsRated(App().GetLevelParameters(currentLevelName));
    SetActive(starsImage, showStars);
    if (const Ref<Image> image = showStars ? ComponentOf<Image>(starsImage) : nullptr) {
        image->sprite = stars == 1 ? oneStar : stars == 2 ? twoStar : threeStar;
    }
}

void SelectLevel::ShowCount() {
    // Its own switch, because a clustered button has just been switched off as a whole.
    const Ref<Text> count = countText && countText->IsActiveSelf() ? countText->Get<Text>() : nullptr;
    if (!count) return;
    const int total = HelpFunctions::GetMaxPlayedItemsCountForLevel(sceneLevelIndex);
    const int played = HelpFunctions::GetPlayedItemsCountForLevel(sceneLevelIndex);
    // A total of -1 blanks the text; otherwise 7 items out of 20 read "7/20".
    count->text = total == -1 ? "" : fmt::format("{}/{}", played, total);
}

void SelectLevel::OpenSelectedLevel() {
    Audio().PlayMenuButton();
    if (levelIsClosed) {
        VrekUtils::VrekDebugOut("VREK SelectLevel : OnPushSelected - level is closed");
        App().DisplayDialog("level_locked", "step_by_step_msg");
        return;
    }
    MarkEntered();
    App().MoveToLevel(sceneLevelIndex, currentLevelName, false);
    if (Prefs().HasKey(keys::FindGame(currentLevelName))) {
        SendReplayEvent(currentLevelName, sceneLevelIndex, "Map LevelClick");
    }
    Prefs().Save();
}

void SelectLevel::MarkEntered() const {
    AppController& app = App();
    // The route's first location is marked by name, and only once. When it has been entered
    // already, control falls to the second branch, which marks it through the route if it is still
    // the current point.
    if (!app.route.empty() && app.route.front().location == currentLevelName && !IsLocationEntered(currentLevelName)) {
        MarkLocationEntered(currentLevelName);
    } else if (const Route* point = app.CurrentRoutePoint(); point && point->location == currentLevelName) {
        app.MarkRouteLocationEntered();
    }
}

}  // namespace gp
