/*
 * Carries out the presses on the menu's buttons. Describe ties each handler's name to its method,
 * and a press then starts a scene, opens or closes a panel, changes the volumes, opens a link,
 * erases progress or asks to quit. What must outlast a press is kept in App() and Prefs(), not in
 * the component, so handlers on different button objects work on the same state. When it starts,
 * the component may switch its own button off, judging by the object's name.
 */
#include "screens/menu_buttons.h"

#include "core/app_controller.h"
#include "core/audio_manager.h"
#include "core/help_functions.h"
#include "core/progress.h"
#include "core/volume_setter.h"
#include "core/vrek_utils.h"
#include "hud/popup_info_bubble_manager.h"
#include "platform/runtime.h"
#include "platform/services/services.h"
#include "platform/world/schema.h"
#include "screens/bunch_button_manager.h"
#include "screens/main_menu_object_holder.h"
#include "screens/panel_fade_animation_script.h"
#include "screens/select_level.h"
#include "screens/setup_loadscreen_scene_manager.h"

namespace gp {
namespace {

constexpr int kPressesToOpenAllLevels = 10;

/// Silence for a full volume and the reverse; nothing for a volume in between.
std::optional<float> Toggled(float volume) {
    if (IsFullVolume(volume)) return 0.0f;
    if (IsSilent(volume)) return 1.0f;
    return std::nullopt;
}

// Every sub-platform other than the first two gets the last address.
const std::string& MoreGamesUrl() {
    using enum GameSettings::AndroidSubPlatform;
    if (App().subPlatform == GooglePlay) return GameSettings::moreGamesUrlGooglePlay;
    return App().subPlatform == SamsungGalaxyApps ? GameSettings::moreGamesUrlSamsung
                                                  : GameSettings::moreGamesUrlAmazon;
}

// An empty address is dropped without a word, so the handlers below need not test for it.
void OpenLink(const std::string& url) {
    if (!url.empty()) GetServices().device->OpenLink(url);
}

// Goes by the object's name, so renaming a button in the scene changes the answer. The first three
// depend on whether there is an address to open, InfoButton and ExitButton are refused outright,
// and a name that isn't listed is offered.
bool IsOffered(std::string_view button) {
    if (button == "LikeButton") return HelpFunctions::GetRateURL().has_value();
    if (button == "MoreGamesButton") return !MoreGamesUrl().empty();
    if (button == "FacebookButton") return !GameSettings::socialPageUrl.empty();
    return button != "InfoButton" && button != "ExitButton";
}

// Either flag alone is enough to bring the message up. Leaving at the first test keeps both flags,
// so the message stays due; once past it both are cleared, even if there turns out to be no canvas
// to show.
void ShowRouteMessageOnce() {
    AppController& app = App();
    const Ref<MainMenuObjectHolder> holder = MainMenuObjectHolder::Find();
    if (app.IsSkipMap() || !(app.firstOpenMenu || app.showMenu) || !holder || !holder->menuPanel) return;
    app.firstOpenMenu = false;
    app.showMenu = false;
    if (!holder->prescriptCanvas) return;
    // Comes before the search below, which doesn't ask for switched-off objects as RefreshMap does
    // with Among::All.
    holder->prescriptCanvas->SetActive(true);
    if (const auto builder = holder->prescriptCanvas->GetInChildren<SetupLoadscreenSceneManager>()) {
        builder->SetupLoadscreen();
    }
}

/// Hidden and clustered buttons are switched off, and need it as much as the others.
void RefreshMap() {
    const Ref<SceneObject> levels = FindObject("SelectLevels");
    if (!levels) return;
    for (const auto& button : levels->GetAllInChildren<SelectLevel>(Among::All)) button->UpdateLevelState();
    for (const auto& cluster : levels->GetAllInChildren<BunchButtonManager>(Among::All)) cluster->UpdateState();
}

void CloseBubbles() {
    const Ref<SceneObject> canvas = FindObject("MenuCanvas");
    if (!canvas) return;
    for (const auto& bubble : canvas->GetAllInChildren<PopupInfoBubbleManager>()) bubble->CloseBubble();
}

}  // namespace

REGISTER_COMPONENT(MenuButtons);

void MenuButtons::Describe(Schema<MenuButtons>& schema) {
    // The strings are the names by which handlers are looked up, so they must stay as they are
    // when a method is renamed. HandlerWith is for methods that take an argument, Handler for
    // those that take none.
    schema.Handler("PlayButton", &MenuButtons::PlayButton)
        .HandlerWith("OpenPanel", &MenuButtons::OpenPanel)
        .HandlerWith("BackButton", &MenuButtons::BackButton)
        .HandlerWith("CloseMenuButton", &MenuButtons::CloseMenuButton)
        .Handler("SoundButton", &MenuButtons::SoundButton)
        .Handler("MusicButton", &MenuButtons::MusicButton)
        .Handler("MusicAndSoundButton", &MenuButtons::MusicAndSoundButton)
        .Handler("LikeButton", &MenuButtons::LikeButton)
        .Handler("MoreGamesButton", &MenuButtons::MoreGamesButton)
        .Handler("FacebookButton", &MenuButtons::FacebookButton)
        .HandlerWith("ClearPlayerPrefs", &MenuButtons::ClearPlayerPrefs)
        .Handler("ExitButton", &MenuButtons::ExitButton);
}

void MenuButtons::OnStart() {
    if (!IsOffered(Object().Name())) Object().SetActive(false);
}

// Chooses between three starts: the route's first location if it was never entered, the highest
// level played if the route's current location is new, and otherwise the next location. A newly
// entered location is saved before the move, so that the mark is already stored when the scene
// changes.
void MenuButtons::PlayButton() {
    Audio().PlayMenuButton();
    AppController& app = App();
    if (!app.route.empty() && !IsLocationEntered(app.route.front().location)) {
        MarkLocationEntered(app.route.front().location);
        Prefs().Save();
        app.MoveToLevel(kFirstLocationScene, app.route.front().location, false);
        return;
    }
    // The one result decides both whether there is something to save and which scene follows.
    const bool firstVisit = app.MarkRouteLocationEntered();
    if (firstVisit) Prefs().Save();
    const int scene = firstVisit ? app.MaxPlayedLevel() : app.GetNextLocation();
    app.MoveToLevel(scene, app.GetLocationOnRoute(), false);
}

void MenuButtons::OpenPanel(const Ref<SceneObject>& OpenGO) {
    Audio().PlayMenuButton();
    // Counts before it compares: the ninth press makes 9 and does nothing more, the tenth makes 10
    // and opens the levels. The count is App()'s, so presses on different buttons add up, and a
    // press without a panel to open counts too.
    if (++App().trickCounter >= kPressesToOpenAllLevels) {
        VrekUtils::VrekDebugWarning("All levels are opened now");
        App().openAllLevels = true;
    }
    if (OpenGO) OpenFadedPanel(OpenGO);
}

void MenuButtons::BackButton(const Ref<SceneObject>& dialog) {
    Audio().PlayMenuButton();
    // Only a panel that has the fade script can fade; another is switched off at once. A null
    // dialog takes the second branch as well.
    if (dialog && dialog->Get<PanelFadeAnimationScript>()) {
        StartTask(CloseFadedPanel(dialog));
    } else {
        SetActive(dialog, false);
    }
}

void MenuButtons::CloseMenuButton(const Ref<SceneObject>& dialog) {
    Audio().PlayMenuButton();
    ShowRouteMessageOnce();
    SetActive(dialog, false);
}

void MenuButtons::SoundButton() {
    Audio().PlayMenuButton();
    // A volume of 1 becomes 0 and 0 becomes 1, while 0.4 gives no value and stays as it is.
    if (const auto volume = Toggled(App().SoundVolume())) App().SoundVolume(*volume);
    ApplyVolumes();
}

void MenuButtons::MusicButton() {
    Audio().PlayMenuButton();
    if (const auto volume = Toggled(App().MusicVolume())) App().MusicVolume(*volume);
    ApplyVolumes();
}

void MenuButtons::MusicAndSoundButton() {
    Audio().PlayMenuButton();
    // The sound volume alone decides, and the music follows it. With sound at 1 and music at 0
    // both end at 0; with sound at 0.5 neither changes, whatever the music is.
    if (const auto volume = Toggled(App().SoundVolume())) {
        App().SoundVolume(*volume);
        App().MusicVolume(*volume);
    }
    ApplyVolumes();
}

// Runs after every press, even one that changed nothing. The VolumeSetter is looked for on the
// button's own object, and a button without one just skips that step.
void MenuButtons::ApplyVolumes() {
    Audio().UpdateVolumes();
    if (const Ref<VolumeSetter> look = Get<VolumeSetter>()) look->SetOffGO();
}

void MenuButtons::LikeButton() {
    Audio().PlayMenuButton();
    const std::optional<std::string> url = HelpFunctions::GetRateURL();
    if (!url) {
        VrekUtils::VrekDebugOut("ERROR:: no url to open");
        return;
    }
    // Noted on the press, before the link opens; without an address the method has already
    // returned and nothing is noted.
    App().PlayerRatedGame(1);
    VrekUtils::VrekDebugOut("Open rate url: " + *url);
    OpenLink(*url);
}

void MenuButtons::MoreGamesButton() {
    Audio().PlayMenuButton();
    VrekUtils::VrekDebugOut("Open more games url: " + MoreGamesUrl());
    OpenLink(MoreGamesUrl());
}

void MenuButtons::FacebookButton() {
    Audio().PlayMenuButton();
    OpenLink(GameSettings::socialPageUrl);
}

// The order matters: the stored values go first, then the progress held by App(), and only then is
// the map brought up to date, since refreshing it earlier would show the old progress.
void MenuButtons::ClearPlayerPrefs(const Ref<SceneObject>& dialog) {
    Audio().PlayMenuButton();
    Prefs().DeleteAll();
    App().ResetProgress();
    RefreshMap();
    CloseBubbles();
    if (dialog) StartTask(CloseFadedPanel(dialog));
}

void MenuButtons::ExitButton() {
    Audio().PlayMenuButton();
    GetRuntime().RequestQuit();
}

}  // namespace gp
