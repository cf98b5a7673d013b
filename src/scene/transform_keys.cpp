/*
 * Lets the player drag a key between its inventory slot and the level's places. A press lifts the
 * key out of its parent and Update() keeps it at the pointer; the release picks a place or sends
 * it home. Both outcomes go through StartMove(), whose task flies the key over, reparents it and,
 * on a place, raises a rule event and has the bar check for the end of the level. `checkPress`
 * means held and `isTargetable` means at rest. The links between key and place are set when the
 * flight starts, not when it lands.
 */
#include "scene/transform_keys.h"

#include <fmt/core.h>

#include "core/help_functions.h"
#include "core/vrek_utils.h"
#include "hud/popup_info_bubble_manager.h"
#include "platform/input/input.h"
#include "platform/ui/image.h"
#include "platform/ui/pointer.h"
#include "platform/ui/transparency_group.h"
#include "platform/world/schema.h"
#include "rules/game_play_manager.h"
#include "rules/object_lists.h"
#include "scene/place_keys_controller.h"
#include "scene/repository_catcher.h"

namespace gp {
namespace {

/// Pixels a frame.
constexpr float kMoveStep = 30;
/// The share of its slot that a key leaves free on each side.
constexpr float kSlotMargin = 0.1f;
/// How near to a place a key must be dropped: a tenth of the picture's height.
constexpr float kReachesPerPicture = 10;

void LogPointer(const Rectangle& picture) {
    const Vec2 pointer = GetInput().PointerPosition();
    for (const Vec2 point : {pointer, picture.ToCorner(pointer) - Vec2{0, picture.Height()}}) {
        VrekUtils::VrekDebugOut(fmt::format("localPosition: ({}, {})", point.x, point.y));
    }
}

}  // namespace

REGISTER_COMPONENT(TransformKeys);

void TransformKeys::Describe(Schema<TransformKeys>& schema) {
    schema.Field("repoID", &TransformKeys::repoID)
        .Field("activeImage", &TransformKeys::activeImage)
        .Field("startPosKey", &TransformKeys::startPosKey)
        .HandlerWith<const PointerEvent&>("OnMouseDown", &TransformKeys::OnMouseDown)
        .HandlerWith<const PointerEvent&>("OnMouseUp", &TransformKeys::OnMouseUp);
}

void TransformKeys::OnCreate() {
    cvsGrp = Get<TransparencyGroup>();
    if (!cvsGrp) {
        cvsGrp = Object().Add<TransparencyGroup>();
        cvsGrp->ignoreParentGroups = true;
    }
    // BackToStart() restores this picture; without it the key loads the one named by `repoID`.
    if (const Ref<Image> image = Get<Image>(); image && activeImage) startImage = image->sprite;
    // The parent at creation is the home slot for good, so the key must start out inside it.
    repoSlot = Object().Parent();
}

void TransformKeys::Update() {
    if (checkPress) Rect().Position(GetInput().PointerPosition());
}

void TransformKeys::LoadPicture() {
    const Ref<Image> image = Get<Image>();
    if (image) image->sprite = HelpFunctions::LoadAsset<Sprite>("Images/Repository/" + repoID);
}

// Turned off while the key is held, so that it does not block the pointer from the place beneath.
void TransformKeys::CatchPointer(bool catches) {
    cvsGrp->blocksPointer = catches;
    cvsGrp->interactable = catches;
}

// False during a flight, and false while held, since the press turns `interactable` off.
bool TransformKeys::CanBePickedUp() const {
    return isTargetable && cvsGrp && cvsGrp->interactable;
}

void TransformKeys::OnMouseDown(const PointerEvent& /*event*/) {
    VrekUtils::VrekDebugOut("OnMouseDown on " + Object().Name());
    OnMouseDown();
}

void TransformKeys::OnMouseUp(const PointerEvent& /*event*/) {
    VrekUtils::VrekDebugOut("OnMouseUp on " + Object().Name());
    OnMouseUp();
}

void TransformKeys::OnMouseDown() {
    if (!CanBePickedUp()) return;
    Instance = this;
    // Out of its slot or place, and out of what holds those, so that it is drawn over both.
    Ref<SceneObject> above = Object().Parent();
    // Climbs at most two levels above the parent and stops early at an object that has no parent.
    for (int level = 0; level < 2 && above && above->Parent(); ++level) above = above->Parent();
    Object().SetParent(above, Keep::World);
    // The emptied slot is hidden before the layout, so the bar closes the gap.
    SetActive(repoSlot, false);
    RepositoryCatcher::LayOutBar();
    // Forgets the place hovered during an earlier drag, which would otherwise count as the target
    // of this one.
    mouseOverPosition = nullptr;
    if (const auto bubble = FindComponent<PopupInfoBubbleManager>("RepositoryTutorial")) bubble->CloseBubble();
    VrekUtils::VrekDebugOut("TransformKeys Instance = " + Object().Name());
    checkPress = true;
    CatchPointer(false);
}

void TransformKeys::OnMouseUp() {
    // A release without a press that lifted this key does nothing.
    if (!checkPress) return;
    checkPress = false;
    CatchPointer(true);
    closiestSlot = CheckDistance();

    const bool overAnotherPlace = mouseOverPosition && mouseOverPosition != myCurrentPlace;
    // A key already on a place moves to another only if the pointer is over that one; mere
    // nearness counts just for a key from the bar.
    if (!overAnotherPlace && (!closiestSlot || myCurrentPlace)) {
        if (!isTargetable) return;
        LogVacatedPlace();
        return BackToStart();
    }
    const Ref<PlaceKeysController> target = AcceptingTarget();
    if (!target) LogVacatedPlace();
    // Must precede TakePlace(), because it clears `myCurrentPlace` and would undo the new link.
    Unplug();
    if (!target) return BackToStart();
    // The displaced key leaves first: its LeavePlace() empties `keyAtThePlace`, which TakePlace()
    // then fills with this key.
    if (const Ref<TransformKeys> other = target->Key()) other->BackToStart();
    TakePlace(*target);
}

// Considers open places only. With a picture 1000 high the reach is 100, and a place at 80 that
// awaits this key wins over another at 30.
Ref<PlaceKeysController> TransformKeys::CheckDistance() const {
    const Ref<SceneObject> picture = FindObject("BackgroundArt");
    if (!picture || !RepositoryCatcher::Instance) return nullptr;
    LogPointer(picture->Rect());
    const float range = picture->Rect().Height() / kReachesPerPicture;

    Ref<PlaceKeysController> awaited;
    Ref<PlaceKeysController> nearest;
    float nearestDistance = range;
    for (const auto& place : ComponentsOf<PlaceKeysController>(RepositoryCatcher::Instance->slots)) {
        if (!place->IsOpen()) continue;
        const float distance = glm::distance(Rect().Position(), place->Rect().Position());
        if (distance < nearestDistance) {
            nearest = place;
            nearestDistance = distance;
        }
        if (distance < range && place->Awaits(repoID)) awaited = place;
    }
    return awaited ? awaited : nearest;
}

Ref<PlaceKeysController> TransformKeys::AcceptingTarget() const {
    if (mouseOverPosition && mouseOverPosition->Accepts(repoID)) return mouseOverPosition;
    return closiestSlot && closiestSlot->Accepts(repoID) ? closiestSlot : nullptr;
}

void TransformKeys::LogVacatedPlace() const {
    if (myCurrentPlace) VrekUtils::VrekDebugOut("keyAtThePlace = null ");
}

void TransformKeys::LeavePlace() {
    if (!myCurrentPlace) return;
    myCurrentPlace->keyAtThePlace = nullptr;
    myCurrentPlace = nullptr;
}

void TransformKeys::Unplug() {
    // Kept aside because LeavePlace() clears the field; the event is raised once the link is cut,
    // so the place is already empty for its listeners.
    const Ref<PlaceKeysController> place = myCurrentPlace;
    LeavePlace();
    if (place) RaiseRuleEvent(Rule::ET_didUnplugFromSlot, place->Object().Name());
}

// Takes the hovered place at once, without waiting for the release and without measuring the
// distance.
void TransformKeys::SetPosition() {
    if (!mouseOverPosition) return;
    checkPress = false;
    TakePlace(*mouseOverPosition);
}

void TransformKeys::TakePlace(PlaceKeysController& place) {
    // Claims the place before the flight, so the key counts as its occupant while still on the
    // way.
    place.keyAtThePlace = Object();
    myCurrentPlace = place;
    Rect().Scale(1);
    CatchPointer(false);
    StartMove(place.Rect().Position(), place.Object());
}

void TransformKeys::BackToStart() {
    // A hint may send back a key that the player is holding.
    checkPress = false;
    CatchPointer(true);
    LeavePlace();
    if (startImage) {
        Get<Image>()->sprite = startImage;
    } else {
        LoadPicture();
    }
    Rect().Scale(1);
    // `startPosKey` only marks the move as a return; the flight itself heads for the slot's
    // current position.
    StartMove(startPosKey, repoSlot);
}

// A key that is displaced while still on its way turns round, or it would land on a place that is no longer its own.
void TransformKeys::StartMove(Vec2 moveto, const Ref<SceneObject>& parent) {
    if (!parent || (!isTargetable && !IsMoving())) return;
    // Two flights at once would pull the key towards different targets.
    StopTask(move);
    isTargetable = false;
    move = StartTask(MoveToStart(moveto, parent));
}

Task TransformKeys::MoveToStart(Vec2 moveto, Ref<SceneObject> parent) {
    for (bool arrived = false; !arrived;) {
        // Read anew each frame, so the key still arrives if the layout shifts its target. From 70
        // pixels away it goes to 40, 10 and 0, and the fourth pass sees that it has arrived.
        const Vec2 target = parent->Rect().Position();
        arrived = glm::distance(Rect().Position(), target) <= 1;
        Rect().Position(MoveTowards(Rect().Position(), target, kMoveStep));
        co_await NextFrame();
    }
    if (parent == repoSlot) {
        // The slot was hidden at the press and has to show again before the key becomes its child,
        // or the key would vanish with it.
        repoSlot->SetActive(true);
        RepositoryCatcher::LayOutBar();
    }
    Object().SetParent(parent, Keep::World);
    co_await NextFrame();

    move = 0;
    isTargetable = true;
    CatchPointer(true);
    const bool isReturn = moveto == startPosKey;
    // A slot 100 wide shows the key 80 wide, while a place is filled to its edges.
    FillParent(isReturn ? kSlotMargin : 0);
    if (const Ref<RepositoryCatcher> bar = RepositoryCatcher::Instance; bar && !isReturn) {
        const auto event = bar->isHashed ? Rule::ET_didPutOnPlace : Rule::ET_didPlugIntoSlot;
        // A rule that answers true takes over, and the check for the end of the level is skipped.
        if (RaiseRuleEvent(event, parent->Name())) co_return;
        bar->CheckKeysAtPosition();
    }
    VrekUtils::VrekDebugOut("TransformKeys : end of move - " + Object().Name());
}

void TransformKeys::FillParent(float margin) {
    // Anchors are shares of the parent and the offsets are zero, so the key resizes along with its
    // slot or place.
    Rect().Anchors(Vec2{margin}, Vec2{1 - margin});
    Rect().Offsets(Vec2{0}, Vec2{0});
    Rect().Scale(1);
}

}  // namespace gp
