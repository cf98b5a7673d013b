/*
 * Shows a tutorial panel of one or two pages that move on by button, wheel or timer. Setup comes
 * from OnStart or, when waitBeforeSetup is set, from the next Update, and it starts the timer of
 * the first page. With the panorama tutorial on, that page leads to a second one; otherwise it
 * leads straight to closing. Turning the page and closing both stop the running timers first, so
 * an old timer can't act on a newer page. Clicks on the level are given back once the closing
 * animation has had its second.
 */
#include "scene/zoom_info_manager.h"

#include "core/game_settings.h"
#include "core/help_functions.h"
#include "core/language_controller.h"
#include "core/preference_keys.h"
#include "platform/input/input.h"
#include "platform/preferences/preferences.h"
#include "platform/ui/animator.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/world/schema.h"
#include "scene/tappable.h"

namespace gp {
namespace {

/// How long a page stays once it can be dismissed.
constexpr float kReadingSeconds = 4;
constexpr float kOpeningSeconds = 1;
constexpr float kCloseButtonDelay = 0.5f;

}  // namespace

REGISTER_COMPONENT(ZoomInfoManager);

void ZoomInfoManager::Describe(Schema<ZoomInfoManager>& schema) {
    schema.Field("wheelZoom", &ZoomInfoManager::wheelZoom)
        .Field("touchZoom", &ZoomInfoManager::touchZoom)
        .Field("mouseScroll", &ZoomInfoManager::mouseScroll)
        .Field("touchScroll", &ZoomInfoManager::touchScroll)
        .Field("zoomImage", &ZoomInfoManager::zoomImage)
        .Field("zoomText", &ZoomInfoManager::zoomText)
        .Field("scrollImage", &ZoomInfoManager::scrollImage)
        .Field("nextButton", &ZoomInfoManager::nextButton)
        .Field("closeButton", &ZoomInfoManager::closeButton)
        .Handler("NextButton", &ZoomInfoManager::NextButton)
        .Handler("CloseButton", &ZoomInfoManager::CloseButton);
}

void ZoomInfoManager::OnStart() {
    if (GameSettings::showPrescriptBeforeScene) SetupInfoPanel();
}

void ZoomInfoManager::Update() {
    if (waitBeforeSetup) {
        // This comes before the setup, which lifts the block again if the panel lacks a part it
        // needs.
        HelpFunctions::IgnoreClicking(true);
        SetupInfoPanel();
    }
    if (readyToClose && GetInput().AxisValue(Axis::MouseScrollWheel) != 0) Advance();
}

void ZoomInfoManager::SetupInfoPanel() {
    if (!zoomImage || !nextButton || !closeButton) {
        // Nothing could dismiss it, and the level beneath would stay deaf.
        HelpFunctions::IgnoreClicking(false);
        return Object().SetActive(false);
    }
    Get<Image>()->Enabled(true);
    Get<Animator>()->Enabled(true);
    Prefs().SetInt(keys::kZoomInfoPanelWasShown, 1);
    waitBeforeSetup = false;
    zoomImage->Get<Image>()->sprite = GetInput().IsMousePresent() ? wheelZoom : touchZoom;
    nextButton->SetActive(GameSettings::showPanoramaScrollTutorial);
    closeButton->SetActive(!GameSettings::showPanoramaScrollTutorial);
    StartTask(ReadyToNext());
}

void ZoomInfoManager::Advance() {
    if (GameSettings::showPanoramaScrollTutorial) {
        NextButton();
    } else {
        CloseButton();
    }
}

// Times the first page. With a single page, the close button works after 1.5 s and this task
// closes the panel after 5 s, ahead of ReadyToClose, which would do so at 5.5 s.
Task ZoomInfoManager::ReadyToNext() {
    co_await Seconds(kOpeningSeconds);
    if (GameSettings::showPanoramaScrollTutorial) {
        SetInteractable(*nextButton, true);
    } else {
        StartTask(ReadyToClose());
    }
    // OnStart doesn't block clicks itself, so a panel set up there gets its block here.
    HelpFunctions::IgnoreClicking(true);
    readyToClose = true;
    co_await Seconds(kReadingSeconds);
    // Keep this last: it stops all tasks, including this one.
    Advance();
}

Task ZoomInfoManager::ReadyToClose() {
    co_await Seconds(kCloseButtonDelay);
    SetInteractable(*closeButton, true);
    co_await Seconds(kReadingSeconds);
    CloseButton();
}

void ZoomInfoManager::NextButton() {
    StopAllTasks();
    // The wheel doesn't act on the second page, which goes by button or after 0.5 + 4 seconds.
    readyToClose = false;
    closeButton->SetActive(true);
    scrollImage->SetActive(true);
    scrollImage->Get<Image>()->sprite = GetInput().IsMousePresent() ? mouseScroll : touchScroll;
    nextButton->SetActive(false);
    zoomImage->SetActive(false);
    zoomText->Get<Text>()->text = Localized("This is a 360 panorama, you can scroll it");
    StartTask(ReadyToClose());
}

void ZoomInfoManager::CloseButton() {
    // The button, the wheel and a timer can all arrive here. A second call would stop the closing
    // task and begin its wait again.
    if (isClosing) return;
    isClosing = true;
    SetInteractable(*closeButton, false);
    // Must come before StartTask below, or it would stop the closing task too.
    StopAllTasks();
    Get<Animator>()->SetTrigger("closeZoomInfoPanel");
    StartTask(ClosePanelAfterSecond());
}

Task ZoomInfoManager::ClosePanelAfterSecond() {
    co_await Seconds(1);
    HelpFunctions::IgnoreClicking(false);
    Object().SetActive(false);
}

}  // namespace gp
