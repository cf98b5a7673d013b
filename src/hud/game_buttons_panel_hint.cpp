// The hint button, its rings and its cooldown.

#include <array>

#include "core/analytics_manager.h"
#include "core/audio_manager.h"
#include "core/clock_text.h"
#include "core/vrek_utils.h"
#include "hud/game_buttons_panel.h"
#include "hud/hint_info_manager.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "scene/pick_item.h"

namespace gp {
namespace {

/// The counter runs down to 0 and shows that for a second too.
constexpr int kCooldown = 4;
// Counts 3, 2, 1, 0, which keeps the button blocked for four seconds.
constexpr int kTutorialCooldown = 3;
// Shorter than both cooldowns, which last five and four seconds with the 0 included. A ring is
// therefore gone, and the hinted objects forgotten, before the countdown allows another hint.
constexpr float kRingSeconds = 3;
/// Around an inventory key, as a share of its size.
constexpr float kKeyRingMargin = 0.2f;

}  // namespace

// useHints serves twice: during a cooldown it blocks the button, and after ChooseHint it tells
// whether something was found. A press that finds nothing is not counted and starts no cooldown.
void GameButtonsPanel::HintButton() {
    CloseMenuIfNeeded();
    RemoveWordsHighlightingIfNeeded();
    if (useHints) return;

    Audio().PlayHint();
    hintObj = nullptr;
    ChooseHint();
    if (useHints) ConsumeHint();
}

void GameButtonsPanel::ConsumeHint() {
    hintImage->color = kWhite.WithAlpha(0);
    timeout = kCooldown;
    ++countHint;

    const Ref<HintInfoManager> tutorial = Tutorial();
    if (tutorial && tutorial->isHintInfoEnabled) {
        // Has to be settled before the task below starts, because the countdown shows its first
        // value straight away.
        timeout = kTutorialCooldown;
        tutorial->isHintInfoEnabled = false;
        tutorial->CloseTabHelper("Hint", 0);
        AnalyticsManager::LogEvent("EventTutorialComplete");
    }
    StartTask(HintBlockTimer());
}

Task GameButtonsPanel::HintBlockTimer() {
    timer->Object().SetActive(true);
    timer->color = kWhite;
    while (timeout >= 0) {
        // Shows the value first and lowers it afterwards. From 4 the counter reads 4, 3, 2, 1, 0,
        // and the loop ends with timeout at -1.
        timer->text = ClockText(0, static_cast<float>(timeout--));
        co_await Seconds(1);
    }
    timer->color = kWhite.WithAlpha(0);
    timer->Object().SetActive(false);
    StopsHintBlockTimer();
}

void GameButtonsPanel::StopsHintBlockTimer() {
    hintImage->color = kWhite;
    useHints = false;
}

// Does nothing unless the counter is showing. The button is released by hand here, since the
// stopped countdown never reaches its own last line.
void GameButtonsPanel::DeactivateTimer() {
    if (!timer || !timer->Object().IsActive()) return;
    VrekUtils::VrekDebugOut("Deactivate Timer");
    timer->Object().SetActive(false);
    StopsHintBlockTimer();
    StopAllTasks();
}

void GameButtonsPanel::DoHintObj(const Ref<SceneObject>& target, bool moveScroll, bool resizeForRepository) {
    if (moveScroll) ScrollMoveToObj(target, 0);

    // A findable object pulses and flies off, so its ring lies beside it instead of on it.
    const Ref<PickItem> item = target->Get<PickItem>();
    const Ref<SceneObject> ring = Instantiate(ringTemplate, item ? target->Parent() : target);
    if (!ring) return;
    ring->Name("HintLasso");
    ring->Rect().Scale(1);
    // Beside a findable object the ring shares its parent, so the object's local position fits as
    // it is. As a child of its target the ring sits at zero.
    ring->Rect().LocalPosition(item ? target->Rect().LocalPosition() : Vec2{0});

    if (item) {
        item->lassoGO = ring;
        // Two slots are enough, since one hint rings at most two objects.
        if (!hintedObject) {
            hintedObject = target;
        } else if (!anotherHintedObject) {
            anotherHintedObject = target;
        }
    } else if (resizeForRepository) {
        // Anchors from -0.2 to 1.2 make the ring 1.4 times as large as the key: 140 wide around a
        // key of 100. The offsets must be zero, or they would add to that size.
        ring->Rect().Anchors(Vec2{-kKeyRingMargin}, Vec2{1 + kKeyRingMargin});
        ring->Rect().Offsets(Vec2{0}, Vec2{0});
    }
    StartTask(RemoveRing(ring));
}

Task GameButtonsPanel::RemoveRing(Ref<SceneObject> ring) {
    co_await Seconds(kRingSeconds);
    // The ring may already have been destroyed during the wait.
    if (ring) ring->Destroy();
    hintedObject = nullptr;
    anotherHintedObject = nullptr;
}

Task GameButtonsPanel::AdjustZooming() {
    // The picture hears of the new screen after this panel does.
    co_await EndOfFrame();
    // Only findable objects are remembered here. A ring that is a child of its target moves along
    // with it and needs no correction.
    const std::array hintedObjects{hintedObject, anotherHintedObject};
    for (const Ref<SceneObject>& hinted : hintedObjects) {
        const Ref<PickItem> item = PickItem::Of(hinted);
        if (item && item->lassoGO) item->lassoGO->Rect().LocalPosition(hinted->Rect().LocalPosition());
    }
}

}  // namespace gp
