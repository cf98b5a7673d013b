/*
 * Runs the inventory bar: it fills slots with found keys, lets the player pull one out, and ends
 * the level once the places are complete. AddItemToRepository names and dresses a prepared key
 * object. A press picks the nearest key inside the bar and keeps it in movingObj until the release
 * is passed on to it. CheckKeysAtPosition tests the places and either lets a rule take over or
 * starts the standard end, which stops the clock and later opens the end dialog.
 */
#include "scene/repository_catcher.h"

#include <fmt/core.h>

#include "core/app_controller.h"
#include "core/help_functions.h"
#include "core/vrek_utils.h"
#include "hud/end_game.h"
#include "hud/gui_panel_resizer.h"
#include "platform/input/input.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/world/schema.h"
#include "rules/game_logic_find.h"
#include "rules/game_play_manager.h"
#include "rules/object_lists.h"
#include "scene/place_keys_controller.h"
#include "scene/text_panel_worker.h"
#include "scene/transform_keys.h"

namespace gp {
namespace {

constexpr float kEndDelay = 2;

Ref<TransformKeys> KeyOn(const Ref<SceneObject>& slot) {
    const auto place = ComponentOf<PlaceKeysController>(slot);
    return place ? place->Key() : nullptr;
}

/// A key counts only once it has arrived, as the place's child.
bool IsComplete(const Ref<SceneObject>& slot) {
    const Ref<TransformKeys> key = KeyOn(slot);
    // KeyOn answers a key only when the slot has a PlaceKeysController, so the component can be
    // used here without another check.
    return key && key->Object().IsInside(*slot) && slot->Get<PlaceKeysController>()->Awaits(key->repoID);
}

bool AnyTouchEnded() {
    return std::ranges::any_of(GetInput().Touches(),
                               [](const Touch& touch) { return touch.phase == TouchPhase::Ended; });
}

}  // namespace

REGISTER_COMPONENT(RepositoryCatcher);

void RepositoryCatcher::Describe(Schema<RepositoryCatcher>& schema) {
    schema.Field("repoSlots", &RepositoryCatcher::repoSlots)
        .Field("repoItems", &RepositoryCatcher::repoItems)
        .Field("slots", &RepositoryCatcher::slots)
        .Field("time", &RepositoryCatcher::time)
        .Field("isHashed", &RepositoryCatcher::isHashed)
        .Handler("OnMouseDown", &RepositoryCatcher::OnMouseDown)
        .Handler("OnMouseUp", &RepositoryCatcher::OnMouseUp)
        .Handler("OnMouseEnter", &RepositoryCatcher::OnMouseEnter);
}

void RepositoryCatcher::Update() {
    // A finger that slid onto the bar pressed something else, so its release is not sent here.
    if (movingObj && !GetInput().IsMousePresent() && AnyTouchEnded()) OnMouseUp();
    // The clock stops as soon as StandardEnd sets endGame, not when the dialog opens.
    if (time && !endGame) RunClock();
}

void RepositoryCatcher::RunClock() {
    clock.CountUp(DeltaTime());
    time->text = clock.Text();
}

void RepositoryCatcher::AddItemToRepository(const std::string& repoID, int index, const std::string& image1,
                                            const std::string& image2) {
    // Without an index the key goes behind the last one added. An explicit index moves that point
    // as well: after index 0 the next key goes to 1.
    if (index == -1) index = repoIndex;
    // Slots and items are parallel lists, so the index must lie within the shorter one. With three
    // of each, a repoIndex of 3 is refused and reported.
    const bool hasSlot = index >= 0 && index < std::min(std::ssize(repoSlots), std::ssize(repoItems));
    const Ref<TransformKeys> key = hasSlot && repoItems[index] ? repoItems[index]->Get<TransformKeys>() : nullptr;
    if (!key) return VrekUtils::VrekDebugError("REPO_CATCHER : no slot for " + repoID);

    SetActive(repoSlots[index], true);
    key->Object().Name(repoID);
    key->repoID = repoID;
    key->index = index;
    DressKey(*key, image1, image2);
    repoIndex = index + 1;
    LayOutBar();
    if (const auto panel = GUIPanelResizer::PresentTaskPanel()) panel->ArrangeWords();
}

// Given pictures are used only when isHashed is set. Any sprite the image then has, even one it
// had before, is enough; otherwise the key loads its own picture.
void RepositoryCatcher::DressKey(TransformKeys& key, const std::string& image1, const std::string& image2) const {
    const Ref<Image> image = key.Get<Image>();
    if (isHashed && image) {
        if (!image1.empty()) image->sprite = HelpFunctions::LoadAsset<Sprite>(image1);
        if (!image2.empty()) key.activeImage = HelpFunctions::LoadAsset<Sprite>(image2);
        if (image->sprite) return;
    }
    key.LoadPicture();
}

void RepositoryCatcher::LayOutBar() {
    if (const Ref<GUIPanelResizer> bar = GUIPanelResizer::Present()) bar->ResizeRepository();
}

void RepositoryCatcher::OnMouseEnter() {
    // Sliding a finger onto the bar counts as a press. A mouse has to click, or mere hovering
    // would pick up keys.
    if (!movingObj && !GetInput().IsMousePresent()) OnMouseDown();
}

void RepositoryCatcher::OnMouseDown() {
    // A finger both enters and presses; a second key would never be released.
    if (TransformKeys::Held()) return;
    const Vec2 pointer = GetInput().PointerPosition();
    const Vec2 point = Rect().ToCorner(pointer);
    VrekUtils::VrekDebugWarning(fmt::format("REPO_CATCHER : local: x={} y={}", point.x, point.y));

    const Ref<SceneObject> chosen = NearestKeyInBar(point);
    if (!chosen) return VrekUtils::VrekDebugWarning("REPO_CATCHER : no items to move");
    VrekUtils::VrekDebugWarning(fmt::format("REPO_CATCHER : selected item {} dst={}", chosen->Name(),
                                            glm::distance(point, CenterInBar(*chosen))));
    // In a find level keys stay in the bar until PickItem::FinishTask reports that the task panel
    // is empty.
    if (GameLogicFind::Instance && !GameLogicFind::Instance->isNullItems) {
        return VrekUtils::VrekDebugWarning("REPO_CATCHER : there are more items to collect");
    }
    const Ref<TransformKeys> key = chosen->Get<TransformKeys>();
    if (!key->Enabled()) return VrekUtils::VrekDebugWarning("REPO_CATCHER : no enabled actors");
    // A key that is locked or still on its way refuses, and must not be pulled from where it is.
    if (!key->CanBePickedUp()) return;
    chosen->Rect().Position(pointer);
    // Remembered so that OnMouseUp can find the key again after it has left the bar.
    movingObj = chosen;
    key->OnMouseDown();
}

Vec2 RepositoryCatcher::CenterInBar(const SceneObject& key) const {
    return Rect().ToCorner(key.Rect().WorldBox().Center());
}

// Compares the centres of the filled keys, in the bar's own coordinates. Keys whose centre lies
// outside the bar, such as one already on a place in the picture, are passed over. At equal
// height, a point at 100 prefers a centre at 130 over one at 60.
Ref<SceneObject> RepositoryCatcher::NearestKeyInBar(Vec2 point) const {
    const Box bar{Vec2{0}, Rect().Size()};
    Ref<SceneObject> nearest;
    for (const Ref<SceneObject>& key : repoItemsName()) {
        const Vec2 center = CenterInBar(*key);
        const bool inside = bar.Contains(center);
        VrekUtils::VrekDebugOut(fmt::format("REPO_CATCHER : item {} the repo name={}  positionInRepo=({}, {})",
                                            inside ? "IN" : "OUT of", key->Name(), center.x, center.y));
        // The comparison is strict, so of two equally near keys the earlier one in repoItems wins.
        if (inside && (!nearest || glm::distance(point, center) < glm::distance(point, CenterInBar(*nearest)))) {
            nearest = key;
        }
    }
    return nearest;
}

void RepositoryCatcher::OnMouseUp() {
    const auto key = ComponentOf<TransformKeys>(movingObj);
    if (key && key->Enabled()) key->OnMouseUp();
    // Cleared even when the key is gone or disabled, or the bar would go on waiting for a release.
    movingObj = nullptr;
}

void RepositoryCatcher::CheckKeysAtPosition() {
    // Null slots are skipped, and an empty list counts as complete.
    if (!std::ranges::all_of(slots, [](const Ref<SceneObject>& slot) { return !slot || IsComplete(slot); })) return;
    if (isHashed) {
        BlockHash();
        // A rule that handles this event replaces the standard end. endGame then stays false and
        // the clock runs on.
        if (RaiseRuleEvent(Rule::ET_didLastHashPutOnPlace)) return;
    }
    StandardEnd();
}

void RepositoryCatcher::BlockHash() {
    // Locks the keys before the rules hear of it, so that a rule already finds them fixed.
    for (const Ref<SceneObject>& slot : slots) {
        if (const Ref<TransformKeys> key = KeyOn(slot)) key->isTargetable = false;
    }
}

void RepositoryCatcher::StandardEnd() {
    // Set at once rather than after the delay, so the two seconds of closing text are not added to
    // the time.
    endGame = true;
    const Ref<GameLogicFind> mode = GameLogicFind::Instance;
    if (mode && mode->TextPanel) mode->Panel().DisplayText(true, "Well done!");
    CallAfter(kEndDelay, [this] { SetScoreAndEndGame(); });
}

void RepositoryCatcher::SetScoreAndEndGame() {
    // A level that has earned no points is scored by its time in whole seconds; a score that is
    // not zero is kept.
    if (App().scoreValue == 0) App().ScoreValue(clock.WholeSeconds());
    if (const Ref<EndGame> end = EndGame::Present()) end->DialogTrue();
}

bool RepositoryCatcher::IsRepositoryActive() const {
    return std::ranges::any_of(repoItems, IsActive);
}

std::string RepositoryCatcher::GetObjectInSlotName(std::string_view slotName) const {
    // A key still on its way to the place is reported too. The answer is empty when the slot, its
    // place component or its key is missing.
    const Ref<TransformKeys> key = KeyOn(FirstNamed(slots, slotName));
    return key ? key->Object().Name() : "";
}

bool RepositoryCatcher::IsObjectInRepo(std::string_view objName) const {
    const Ref<SceneObject> named = FindObject(objName);
    // Tests where the object hangs in the scene, not whether it is listed in repoItems.
    return named && named->IsInside(Object());
}

// Answers the objects themselves, not their names. Each is active, has a TransformKeys and carries
// an id, and NearestKeyInBar and OnMouseDown use the results without checking again.
Objects RepositoryCatcher::repoItemsName() const {
    Objects shown;
    for (const Ref<SceneObject>& item : repoItems) {
        const Ref<TransformKeys> key = IsActive(item) ? item->Get<TransformKeys>() : nullptr;
        if (key && !key->repoID.empty()) shown.push_back(item);
    }
    return shown;
}

}  // namespace gp
