/*
 * Explains the win screen in a series of bubbles, one for each entry of kTopics. A press calls
 * Advance, which starts ShowBubble for the next topic or, after the last, ClosePanel. Both raise
 * animationInProcess while they wait, so that Update drops presses in between.
 */
#include "hud/info_panel_manager.h"

#include <algorithm>
#include <array>

#include "core/preference_keys.h"
#include "core/progress.h"
#include "hud/popup_info_bubble_manager.h"
#include "platform/input/input.h"
#include "platform/world/schema.h"

namespace gp {
namespace {

constexpr float kChangeSeconds = 0.3f;
constexpr const char* kStandRows = "StandInLinePanel/ViewportPanel/ContentPanel";

struct Topic {
    const char* target;
    const char* text;
    const char* bubbleName;
    /// When not -1, `target` holds the stand's rows, and this is a slot of the first one shown.
    int slot = -1;
};

constexpr std::array<Topic, 6> kTopics{{
    {"ScoreText", "winscreen_help_score", "ScoreInfo"},
    {"Replay", "winscreen_help_replay", "ReplayInfo"},
    {"Next", "winscreen_help_nextlevel", "NextInfo"},
    {"HelpButton", "winscreen_help_helpagain", "InfoInfo"},
    {kStandRows, "winscreen_help_gotreward", "FirstAchievementInfo", 0},
    {kStandRows, "winscreen_help_unlockreward", "SecondAchievementInfo", 1},
}};

// Null if the target is not found or no row is shown.
Ref<SceneObject> TargetOf(const Topic& topic) {
    const Ref<SceneObject> found = FindObject(topic.target);
    if (!found || topic.slot < 0) return found;
    const auto row = std::ranges::find_if(found->Children(), IsActive);
    return row == found->Children().end() ? nullptr : (*row)->ChildAt(topic.slot);
}

}  // namespace

REGISTER_COMPONENT(InfoPanelManager);

void InfoPanelManager::StartTeaching() {
    CloseLastBubble();
    infoBubbles.clear();
    // The index is past the end if OnDisable stopped ClosePanel before its reset; otherwise
    // teaching resumes at the topic it had reached.
    if (bubbleIndex >= std::ssize(kTopics)) bubbleIndex = 0;
    StartTask(ShowBubble(bubbleIndex));
}

void InfoPanelManager::Update() {
    if (!animationInProcess && GetInput().WentDown(Key::Fire1)) Advance();
}

void InfoPanelManager::OnDisable() {
    StopAllTasks();
    Object().SetActive(false);
}

void InfoPanelManager::Advance() {
    if (++bubbleIndex < std::ssize(kTopics)) {
        StartTask(ShowBubble(bubbleIndex));
    } else {
        StartTask(ClosePanel());
        SaveInt(keys::kEndscreenInfoPanelShown, 1);
    }
}

Task InfoPanelManager::ShowBubble(int index) {
    animationInProcess = true;
    co_await Seconds(kChangeSeconds);
    // Closed after the wait, so the old bubble stays until the new one replaces it.
    CloseLastBubble();
    const Topic& topic = kTopics[index];
    infoBubbles.push_back(PopupInfoBubbleManager::Explain(TargetOf(topic), topic.text, topic.bubbleName));
    // Lowered before Advance, since the task started there raises it again. A topic that yields no
    // bubble is skipped without a press.
    animationInProcess = false;
    if (!infoBubbles.back()) Advance();
}

Task InfoPanelManager::ClosePanel() {
    animationInProcess = true;
    co_await Seconds(kChangeSeconds);
    CloseLastBubble();
    bubbleIndex = 0;
    infoBubbles.clear();
    animationInProcess = false;
    // Comes last, because OnDisable stops the tasks.
    Object().SetActive(false);
}

void InfoPanelManager::CloseLastBubble() {
    if (!infoBubbles.empty()) PopupInfoBubbleManager::Close(infoBubbles.back());
}

}  // namespace gp
