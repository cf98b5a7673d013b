/*
 * Leads the player through the preview button, the choice of an entry and the hint button, on the
 * first tutorial level and only until the preference key is set. Each step puts up a bubble and
 * blockers and has clicks ignored; CloseTab undoes this. The waiting is done in tasks, and
 * CloseTabHelper stops them before it starts the closing one. The hint step is therefore requested
 * through readyToShowHint, which Update picks up afterwards.
 */
#include "hud/hint_info_manager.h"

#include "core/game_settings.h"
#include "core/gui_parameters.h"
#include "core/help_functions.h"
#include "core/preference_keys.h"
#include "hud/game_buttons_panel.h"
#include "hud/gui_panel_resizer.h"
#include "hud/popup_info_bubble_manager.h"
#include "platform/preferences/preferences.h"
#include "platform/world/scenes.h"
#include "platform/world/schema.h"

namespace gp {
namespace {

constexpr float kStartDelay = 2;
// How long a step has to be up before its skip button answers.
constexpr float kSkipDelay = 2;
constexpr float kHintStepDelay = 5;

// Needs a button bar in the scene; the pointer is not tested.
GameButtonsPanel& Bar() {
    return *GameButtonsPanel::Instance;
}

void ShowAll(const Objects& blockers, bool on) {
    for (const Ref<SceneObject>& blocker : blockers) SetActive(blocker, on);
}

// Scenes may have fewer blockers than the layout knows; a missing or empty entry is passed over.
void Cover(const Objects& blockers, std::size_t index, Vec2 corner, Vec2 size) {
    if (index >= blockers.size() || !blockers[index]) return;
    blockers[index]->Rect().AnchoredPosition(corner);
    blockers[index]->Rect().Size(size);
}

}  // namespace

REGISTER_COMPONENT(HintInfoManager);

void HintInfoManager::Describe(Schema<HintInfoManager>& schema) {
    schema.Field("PhotoHintInfoBlockers", &HintInfoManager::PhotoHintInfoBlockers)
        .Field("HintInfoBlockers", &HintInfoManager::HintInfoBlockers)
        .Field("BlockToRemove", &HintInfoManager::BlockToRemove)
        .Field("hintInfoBlockerHintButtonSizeMultiplier", &HintInfoManager::hintInfoBlockerHintButtonSizeMultiplier)
        .Handler("SkipPhotoHintButton", &HintInfoManager::SkipPhotoHintButton)
        .Handler("SkipHintButton", &HintInfoManager::SkipHintButton);
}

void HintInfoManager::OnStart() {
    if (Prefs().HasKey(keys::kHintInfoPanelShown) || ActiveScene().index != GameSettings::firstTutorialLevel) {
        Object().SetActive(false);
        return;
    }
    WhenScreenChanges(*this, [this] { StartTask(SizeBlockersAfterLayout()); });
    StartTask(TeachPreview());
}

void HintInfoManager::Update() {
    // Stays true once both opening screens have been absent in the same frame, so the search by
    // name ends there.
    if (!readyToStart) readyToStart = !FindObject("PresceneScriptCanvas") && !FindObject("ZoomInfoPanel");
    // TeachHint lowers the flag as its first step; while it is up, each frame would start another
    // lesson.
    if (readyToShowHint) StartTask(TeachHint());
}

Task HintInfoManager::TeachPreview() {
    while (!readyToStart) co_await NextFrame();
    co_await Seconds(kStartDelay);
    while (Bar().drawerOpen) co_await NextFrame();
    // Set before the first bubble is up, so a lesson that is broken off does not come back.
    Prefs().SetInt(keys::kHintInfoPanelShown, 1);
    if (Bar().countScope != 0) {
        co_await TryToShowHintInfo();
        co_return;
    }

    // With the entries lit already, the press that this step asks for would put them out and lead nowhere.
    Bar().RemoveWordsHighlightingIfNeeded();
    // Stays in force through the second preview step; CloseTab lifts it.
    HelpFunctions::IgnoreClicking(true);
    isPhotoHintFirstInfoEnabled = true;
    PhotoHintInfo = PopupInfoBubbleManager::Explain(FindObject("Scope"), "Click here to preview one of the objects",
                                                    "PhotoHintInfoTab");
    ShowAll(PhotoHintInfoBlockers, true);
    SizeBlockers();
    co_await Seconds(kSkipDelay);
    readyToSkipPhotoHint = true;
}

// The blockers of the first step stay up, except for the one over the task panel, which has to go
// so that an entry can be picked. readyToSkipPhotoHint carries over, so the wait does not begin
// anew.
void HintInfoManager::ShowSecondPhotoHint() {
    PopupInfoBubbleManager::Close(PhotoHintInfo);
    SecondPhotoHintInfo =
        PopupInfoBubbleManager::Explain(FindObject("TaskPanel"), "Select an object to hint", "SecondPhotoHintInfoTab");
    isPhotoHintFirstInfoEnabled = false;
    isPhotoHintSecondInfoEnabled = true;
    SetActive(BlockToRemove, false);
}

void HintInfoManager::SkipPhotoHintButton() {
    if (!readyToSkipPhotoHint) return;
    if (isPhotoHintFirstInfoEnabled) {
        CloseTabHelper("PhotoHint", 0);
    } else if (isPhotoHintSecondInfoEnabled) {
        CloseTabHelper("SecondPhotoHint", 0);
    }
    // Raised after CloseTabHelper, whose StopAllTasks would end a hint lesson started before it.
    readyToShowHint = true;
    Bar().LightItem(false);
    isPhotoHintFirstInfoEnabled = false;
    isPhotoHintSecondInfoEnabled = false;
}

Task HintInfoManager::TeachHint() {
    readyToShowHint = false;
    co_await Seconds(kHintStepDelay);
    while (Bar().drawerOpen) co_await NextFrame();
    co_await TryToShowHintInfo();
}

Task HintInfoManager::TryToShowHintInfo() {
    // A hint count other than 0 ends the lesson here, before clicks are ignored.
    if (Bar().countHint != 0) co_return;
    HelpFunctions::IgnoreClicking(true);
    HintInfo = PopupInfoBubbleManager::Explain(FindObject("HintButton"), "Click here to highlight one of the objects",
                                               "HintInfoTab");
    isHintInfoEnabled = true;
    ShowAll(HintInfoBlockers, true);
    SizeBlockers();
    Bar().DeactivateTimer();
    co_await Seconds(kSkipDelay);
    readyToSkipHint = true;
}

void HintInfoManager::SkipHintButton() {
    if (!readyToSkipHint) return;
    isHintInfoEnabled = false;
    CloseTabHelper("Hint", 0);
}

void HintInfoManager::CloseTabHelper(std::string_view tabName, float time) {
    // Has to precede StartTask, or it would stop the closing task too. It also ends a TeachPreview
    // or TeachHint that is still waiting.
    StopAllTasks();
    if (tabName == "PhotoHint") StartTask(CloseTab(PhotoHintInfoBlockers, PhotoHintInfo, time));
    if (tabName == "SecondPhotoHint") StartTask(CloseTab(PhotoHintInfoBlockers, SecondPhotoHintInfo, time));
    if (tabName == "Hint") StartTask(CloseTab(HintInfoBlockers, HintInfo, time));
}

// The blockers go at once, while the bubble and the ignoring of clicks last for `time`. Both
// objects come by value, so the task keeps its own copies across the wait.
Task HintInfoManager::CloseTab(Objects blockers, Ref<SceneObject> bubble, float time) {
    ShowAll(blockers, false);
    co_await Seconds(time);
    HelpFunctions::IgnoreClicking(false);
    PopupInfoBubbleManager::Close(bubble);
}

Task HintInfoManager::SizeBlockersAfterLayout() {
    // GUIPanelResizer lays out on the same screen change, and SizeBlockers reads its results, so
    // it waits until the frame is over.
    co_await EndOfFrame();
    SizeBlockers();
}

void HintInfoManager::SizeBlockers() {
    const GUIPanelResizer& layout = *Object().GetInParents<GUIPanelResizer>();
    // Rounded up so that no gap opens at the top edge.
    const float height = std::ceil(HudHeight());
    const float bar = height * (1 - GUIParameters::Instance->minZoom);

    const float left = layout.TaskPanel->Rect().AnchoredPosition().x;
    const float width = layout.TaskPanel->Rect().Width();
    // The four tile the screen around the task panel. With a height of 450, a strip of 58.5 and a
    // panel 680 wide from 60, they are 60 x 450, 680 x 391.5, 680 x 58.5 and, from 740 on, 60 x
    // 450. The list's order in the scene has to match.
    Cover(PhotoHintInfoBlockers, 0, {0, 0}, {left, height});
    Cover(PhotoHintInfoBlockers, 1, {left, bar}, {width, height - bar});
    Cover(PhotoHintInfoBlockers, 2, {left, 0}, {width, bar});
    Cover(PhotoHintInfoBlockers, 3, {left + width, 0}, {kHudWidth - left - width, height});

    const float column = layout.hintButtonSize * hintInfoBlockerHintButtonSizeMultiplier;
    Cover(HintInfoBlockers, 0, {kHudWidth - column, 0}, {column, height});
    Cover(HintInfoBlockers, 1, {0, 0}, {kHudWidth - column, height});
}

}  // namespace gp
