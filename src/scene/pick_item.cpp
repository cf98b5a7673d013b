// The tap, and what each mode makes of it.

#include "scene/pick_item.h"

#include "core/audio_manager.h"
#include "hud/end_game.h"
#include "hud/game_buttons_panel.h"
#include "platform/ui/outline.h"
#include "platform/world/schema.h"
#include "rules/game_logic_difference.h"
#include "rules/game_logic_find_pair.h"
#include "rules/game_play_manager.h"
#include "rules/object_lists.h"
#include "scene/level_zoom.h"
#include "scene/tappable.h"
#include "scene/task_object_script.h"
#include "scene/text_panel_worker.h"

namespace gp {
namespace {

constexpr float kEntranceSeconds = 2;
// Added to the twin's whole size, so the ring stands off by half of it, 5, on each side.
constexpr float kRingMargin = 10;
constexpr float kSmallestRing = 35;
constexpr float kHighlightStartAlpha = 0.5f;
/// Alpha per second.
constexpr float kHighlightSpeed = 2;

void Ring(const Template& circle, const SceneObject& twin) {
    const Ref<SceneObject> ring = Instantiate(circle, twin.Parent());
    if (!ring) return;
    // Held by anchors alone, like its twin, it follows the picture when the screen changes.
    const Box picture = twin.Parent()->Rect().LocalBox();
    // Measured from the picture's lower corner, so that dividing by the picture's size below gives
    // anchors as fractions of the picture.
    const Vec2 centre = twin.Rect().LocalPosition() - picture.min;
    // A twin of 100 by 10 gets a ring of 110 by 35: the margin makes it 110 by 20, and the
    // smallest ring lifts the height. The half sizes are then 55 and 17.5.
    const Vec2 half = glm::max(twin.Rect().Size() + kRingMargin, kSmallestRing) / 2.0f;
    ring->Rect().Anchors((centre - half) / picture.Size(), (centre + half) / picture.Size());
    ring->Rect().Offsets(Vec2{0}, Vec2{0});
    ring->Rect().Scale(1);
}

/// Takes a twin out of play, and answers it.
Ref<SceneObject> TakeTwin(Objects& remaining, std::string_view name) {
    const Ref<SceneObject> twin = TakeFirstNamed(remaining, name);
    if (!twin) return nullptr;
    SetInteractable(*twin, false);
    // A hint may already have ringed either twin. That ring goes now, since CreateCircle puts the
    // found ring in the same place.
    if (const Ref<PickItem> pick = twin->Get<PickItem>(); pick && pick->lassoGO) {
        pick->lassoGO->Destroy();
        pick->lassoGO = nullptr;
    }
    return twin;
}

}  // namespace

REGISTER_COMPONENT(PickItem);

void PickItem::Describe(Schema<PickItem>& schema) {
    schema.Field("popUpScorePrefab", &PickItem::popUpScorePrefab)
        .Field("routeStep", &PickItem::routeStep)
        .Field("itemName", &PickItem::itemName)
        .Field("repoID", &PickItem::repoID)
        .Field("group", &PickItem::group)
        .Field("isEntrance", &PickItem::isEntrance)
        .Enum("type", &PickItem::type, {"passive", "active", "latent"})
        .Handler("Pick", &PickItem::Pick)
        .Handler("AnimateCoroutineStarter", &PickItem::AnimateCoroutineStarter);
}

void PickItem::OnStart() {
    highlightOutline = Get<Outline>();
}

void PickItem::Pick() {
    if (GameButtonsPanel::Instance) GameButtonsPanel::Instance->LightItem(false);
    // Rules see the tap before the type is checked, so a passive or latent object can answer a tap
    // too. A rule that handles it ends the tap here.
    if (RaiseRuleEvent(Rule::ET_tapped, Object().Name())) return;
    // CountFind sets isPick, so tapping an object again after that scores nothing.
    if (type != GameSettings::ItemType::active || isPick) return;
    SetActive(lassoGO, false);

    // An entrance is tested before the modes, so it leaves the level without counting as a find.
    if (isEntrance) {
        Enter();
    } else if (GameLogicFind::Instance) {
        PickInFindLevel(*GameLogicFind::Instance);
    } else if (GameLogicFindPair::Instance) {
        PickInPairsLevel(*GameLogicFindPair::Instance);
    } else if (GameLogicDifference::Instance) {
        PickInDifferenceLevel(*GameLogicDifference::Instance);
    }
}

void PickItem::Enter() {
    if (const Ref<EndGame> end = EndGame::Present()) end->DialogTrueAfter(kEntranceSeconds);
    StartTask(ScaleTo(Object()));
}

Task PickItem::ScaleTo(Ref<SceneObject> obj) {
    // Switched off before the zoom, so that a second tap cannot start another one.
    SetInteractable(*obj, false);
    co_await ZoomLevelToObject(obj);
}

void PickItem::PickInFindLevel(GameLogicFind& mode) {
    // AnimItem waits for the end of the frame before it changes the mode's lists, so the entry and
    // the score are counted first.
    AnimateCoroutineStarter();
    CountEntryDown(mode, itemName, 1);
    CountFind(mode);
}

// The first tap only selects. With A in group 1 and B and C in group 2, tapping A, B, C highlights
// A, then moves the highlight to B, then takes B and C as a pair.
void PickItem::PickInPairsLevel(GameLogicFindPair& mode) {
    const Ref<PickItem> first = Of(mode.oldItem);
    // An object shares its own group, so without this test a second tap on it would count as a
    // pair.
    if (first.Get() == this) return;
    mode.newItem = Object();
    if (first) first->ActivateItemHighlight(false);

    if (first && first->group == group) {
        Audio().PlayFound();
        AnimateCoroutineStarter();
        // Both objects leave, each with its own sequence, but the find is scored once and the
        // entry drops by 2. oldItem and newItem stay set until LeaveActiveItems uses them.
        first->AnimateCoroutineStarter();
        CountEntryDown(mode, Object().Name(), 2);
        CountFind(mode);
    } else {
        Audio().PlayClick();
        mode.oldItem = mode.newItem;
        ActivateItemHighlight(true);
    }
}

void PickItem::PickInDifferenceLevel(GameLogicDifference& mode) {
    const Ref<SceneObject> left = TakeTwin(mode.selectedItemsLeft, itemName);
    const Ref<SceneObject> right = TakeTwin(mode.selectedItemsRight, itemName);
    // No exit sequence starts here: the twins stay in the picture, out of play, with rings round
    // them.
    CreateCircle(left, right);
    CountFind(mode);
    mode.CheckCountDifference();
    Audio().PlayFound();
}

void PickItem::CreateCircle(const Ref<SceneObject>& leftItem, const Ref<SceneObject>& rightItem) {
    const Template& circle = GameLogicDifference::Instance->circle;
    if (leftItem) Ring(circle, *leftItem);
    if (rightItem) Ring(circle, *rightItem);
}

void PickItem::CountFind(GameLogicFind& mode) {
    ChangeScore(mode);
    isPick = true;
    mode.countPress = 0;
}

void PickItem::CountEntryDown(const GameLogicFind& mode, const std::string& entryName, int found) {
    textItem = mode.Panel().GetElementWithName(entryName, true);
    if (!textItem) return;
    TaskObjectScript& entry = *textItem->Get<TaskObjectScript>();
    // Strictly greater, so the panel is never updated to zero here. With one found, a Count of 3
    // becomes 2, while a Count of 1 is struck out and handed to DestroyWord, which relies on the
    // textItem set above.
    if (entry.Count > found) {
        entry.Count -= found;
        entry.UpdateText();
    } else {
        entry.StrikeOut();
        StartTask(DestroyWord());
    }
}

void PickItem::ActivateItemHighlight(bool isHighlight) {
    if (!highlightOutline) return;
    highlightOutline->Enabled(isHighlight);
    // Stopped in both cases, so two impulses never drive the same outline, and a new highlight
    // starts again from the same alpha.
    StopTask(highlightTask);
    if (isHighlight) highlightTask = StartTask(HighlightImpulse());
}

// Swings the alpha between 0 and 1 until the task is stopped. At 2 per second it falls from 0.5 to
// 0 in a quarter of a second, then takes half a second each way.
Task PickItem::HighlightImpulse() {
    float alpha = kHighlightStartAlpha;
    float speed = -kHighlightSpeed;
    while (true) {
        highlightOutline->color.a = Clamp(alpha, 0, 1);
        co_await NextFrame();
        alpha += speed * DeltaTime();
        // The limit is checked only in the direction of travel. An alpha that overshot to -0.02
        // has already turned upwards and is not turned back while it is still below 0.
        if (speed < 0 ? alpha <= 0 : alpha >= 1) speed = -speed;
    }
}

}  // namespace gp
