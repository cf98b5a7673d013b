// What follows a find: the object's pulse and exit, and the removal of its entry.

#include "core/app_controller.h"
#include "core/audio_manager.h"
#include "core/preference_keys.h"
#include "core/progress.h"
#include "core/vrek_utils.h"
#include "hud/popup_info_bubble_manager.h"
#include "platform/graphics/display.h"
#include "platform/preferences/preferences.h"
#include "platform/ui/image.h"
#include "platform/ui/tweens.h"
#include "rules/game_logic_find_pair.h"
#include "rules/game_play_manager.h"
#include "scene/animated_item_controller.h"
#include "scene/pick_item.h"
#include "scene/repository_catcher.h"
#include "scene/tappable.h"
#include "scene/task_object_script.h"
#include "scene/text_panel_worker.h"

namespace gp {
namespace {

constexpr float kPulseHalfSeconds = 0.5f;
constexpr float kPulseScale = 1.5f;
/// Pixels per second.
constexpr float kPulseSpeed = 100;
constexpr float kFlightSeconds = 2;
/// Where the flight ends, in pixels from the screen's top-left corner.
constexpr Vec2 kFlightGoal{-50, 150};
constexpr float kHandOverSeconds = 1.5f;
constexpr float kTutorialSeconds = 5;

void ShowRepositoryTutorialOnce() {
    const Ref<RepositoryCatcher>& bar = RepositoryCatcher::Instance;
    // Both lists are checked for being empty before the front slot is read, and the bubble waits
    // for a find at which that slot is showing.
    if (!bar || bar->slots.empty() || bar->repoSlots.empty() || !IsActive(bar->repoSlots.front())) return;
    if (Prefs().HasKey(keys::kShowRepositoryTutorial)) return;
    // Stored before the bubble appears, so it is shown once, whatever the player does with it.
    SaveInt(keys::kShowRepositoryTutorial, 1);
    App().CreatePopupBubble(bar->repoSlots.front(), "Drag and drop the object", "RepositoryTutorial", kTutorialSeconds,
                            BubbleArrowPosition::centerBottom, PopupInfoBubbleManager::kTemplateScale, true);
}

}  // namespace

void PickItem::AnimateCoroutineStarter() {
    StartTask(AnimItem(true));
}

Task PickItem::AnimItem(bool playmoveto) {
    // The tap's own work ends first. In a pairs level both objects reach LeaveActiveItems only
    // after the tap has finished with oldItem and newItem.
    co_await EndOfFrame();
    LeaveActiveItems();
    if (const Ref<AnimatedItemController> animation = Get<AnimatedItemController>()) animation->Halt();
    // A rule that takes over here leaves the object without pulse or exit, although it is already
    // off the mode's lists.
    if (RaiseRuleEvent(Rule::ET_foundWillOut, Object().Name())) {
        StopAllTasks();
        co_return;
    }
    Audio().PlayFound();
    Object().BringToFront();
    SetTappable(Object(), false);

    startPosition = Rect().Position();
    movetoPosition = glm::floor(ScreenSize() / 2.0f);
    if (playmoveto) {
        co_await Pulse(movetoPosition, true);
        co_await Pulse(startPosition, false);
    }
    // Pulse changes the scale in whole frame steps and may end slightly off 1, so the exact value
    // is set before the exit.
    Rect().Scale(1);
    VerificationItem();
}

void PickItem::LeaveActiveItems() {
    if (const Ref<GameLogicFind>& mode = GameLogicFind::Instance) {
        std::erase(mode->activeItems, Ref<SceneObject>(Object()));
        // A rule can make a waiting object tappable; it must not get an entry once it is gone.
        std::erase(mode->selectedItems, Ref<SceneObject>(Object()));
        // The count falls by one for each object that leaves. With itemsToFind at 10, going from 8
        // to 7 shows 3 found.
        --mode->selectedItemsCount;
        mode->ShowFoundCount(mode->itemsToFind - mode->selectedItemsCount);
    } else if (const auto& pairs = GameLogicFindPair::Instance; pairs && pairs->oldItem && pairs->newItem) {
        // The exchange clears both references as it erases them, so the second object of the pair
        // finds them null and skips this branch.
        std::erase(pairs->activeItems, std::exchange(pairs->oldItem, nullptr));
        std::erase(pairs->activeItems, std::exchange(pairs->newItem, nullptr));
    }
}

// Scale changes by 1 per second and the position by 100 pixels per second, so half a second moves
// the object about 50 pixels. `size` is a member because the shrinking half continues from where
// the growing half stopped.
Task PickItem::Pulse(Vec2 target, bool grow) {
    for (float left = kPulseHalfSeconds; left >= 0;) {
        const float step = DeltaTime();
        left -= step;
        // The limit is tested before the step, so the size can pass it by one frame. With frames
        // of 0.25 s the loop runs three times: 1.25, 1.5, 1.75, and the way back gives 1.5, 1.25,
        // 1.
        if (grow && size <= kPulseScale) size += step;
        if (!grow && size >= 1) size -= step;
        Rect().Scale(size);
        Rect().Position(MoveTowards(Rect().Position(), target, kPulseSpeed * step));
        co_await NextFrame();
    }
}

void PickItem::VerificationItem() {
    if (RaiseRuleEvent(Rule::ET_foundDidOut, Object().Name())) return;
    if (const Ref<RepositoryCatcher>& bar = RepositoryCatcher::Instance; bar && !repoID.empty()) {
        // The bar is shown before the key is added, because adding also lays out the bar.
        bar->Object().SetActive(true);
        bar->AddItemToRepository(repoID);
        // Only the image is hidden, since the delayed call below still needs this object.
        if (const Ref<Image> image = Get<Image>()) image->Enabled(false);
        CallAfter(kHandOverSeconds, [this] { DestroyItem(); });
        return;
    }
    // Screen positions count upwards from the bottom, so the height is added to reach the top
    // edge. On a screen 1080 high the goal is (-50, 1230), outside the top-left corner.
    movetoPosition = Vec2{0, ScreenSize().y} + kFlightGoal;
    GetTweens().Move(Object(), movetoPosition, kFlightSeconds).OnComplete(*this, [this] { DestroyItem(); });
    // The spin has no end of its own; the object is destroyed when the flight completes.
    GetTweens().Rotate(Object(), 360, 1).Easing(Ease::Linear).Loops(Tween::kEndless);
}

void PickItem::DestroyItem() {
    VrekUtils::VrekDebugOut("KESTRUNE PickItem : DestroyItem - " + Object().Name());
    Object().Destroy();
}

Task PickItem::DestroyWord() {
    co_await Seconds(GameSettings::timeBeforeRemoveText);
    GameLogicFind& mode = *GameLogicFind::Present();
    // The entry can disappear during the wait, so it is checked again here.
    if (!textItem) {
        VrekUtils::VrekDebugWarning("KESTRUNE PickItem : DestroyItem - textItem == null");
    } else if (textItem->Get<TaskObjectScript>()->Count == 0) {
        mode.Panel().RemoveComponent(textItem);
    }
    // The panel is refilled before its words are counted. The other way round, a level with
    // objects still waiting for an entry would finish early.
    if (GameLogicFind::Instance) mode.AddSelectedItemsToTextPanel();
    if (mode.Panel().WordsCount() == 0) FinishTask(mode);
}

void PickItem::FinishTask(GameLogicFind& mode) const {
    // RepositoryCatcher refuses to hand out keys in a find level until this is set.
    mode.isNullItems = true;
    ShowRepositoryTutorialOnce();
    // Only modes other than the find level name the last object to the rules. The closing text
    // appears when no rule takes the end over.
    const std::string actor = GameLogicFind::Instance ? "" : Object().Name();
    if (!mode.OfferEndToRules(actor)) mode.Panel().DisplayText(true, "Well done!");
}

}  // namespace gp
