/*
 * Tells the key being dragged which place lies under the pointer, and answers which keys a place
 * takes or waits for. Entering an active place records it in TransformKeys; leaving clears that
 * record at the end of the frame. The static Instance is shared by all places, so that entering
 * one can cancel what the last one still has pending. Drags and wheel turns are passed to the
 * scroll view around the place, if there is one.
 */
#include "scene/place_keys_controller.h"

#include "core/vrek_utils.h"
#include "platform/ui/scroll_view.h"
#include "platform/world/schema.h"
#include "scene/repository_catcher.h"
#include "scene/transform_keys.h"

namespace gp {

REGISTER_COMPONENT(PlaceKeysController);

void PlaceKeysController::Describe(Schema<PlaceKeysController>& schema) {
    schema.Enum("type", &PlaceKeysController::type, {"passive", "active", "latent"})
        .Field("waitID", &PlaceKeysController::waitID)
        .Field("acceptID", &PlaceKeysController::acceptID)
        .Handler("OnMouseEnter", &PlaceKeysController::OnMouseEnter)
        .Handler("OnMouseExit", &PlaceKeysController::OnMouseExit)
        .HandlerWith("OnBeginDrag", &PlaceKeysController::OnBeginDrag)
        .HandlerWith("OnDrag", &PlaceKeysController::OnDrag)
        .HandlerWith("OnEndDrag", &PlaceKeysController::OnEndDrag)
        .HandlerWith("OnScroll", &PlaceKeysController::OnScroll);
}

void PlaceKeysController::OnCreate() {
    MainScroll = Object().GetInParents<ScrollView>();
}

bool PlaceKeysController::Awaits(std::string_view repoID) const {
    return std::ranges::find(waitID, repoID) != waitID.end();
}

bool PlaceKeysController::Accepts(std::string_view repoID) const {
    return std::ranges::find(acceptID, repoID) != acceptID.end();
}

Ref<TransformKeys> PlaceKeysController::Key() const {
    return ComponentOf<TransformKeys>(keyAtThePlace);
}

void PlaceKeysController::OnMouseEnter() {
    if (!IsOpen()) return;
    // When the pointer goes straight from one place to another, the first still has ForgetHover
    // waiting. Left running, it would clear the place recorded below.
    if (Instance) Instance->StopAllTasks();
    Instance = this;
    if (!TransformKeys::Instance) return;
    TransformKeys::Instance->mouseOverPosition = this;
    // In this mode hovering is enough: a held key that the place waits for is put down without a
    // release.
    if (RepositoryCatcher::Instance && RepositoryCatcher::Instance->isHashed) CheckItem();
    VrekUtils::VrekDebugOut("mouseOverPosition = " + Object().Name());
}

void PlaceKeysController::CheckItem() {
    const Ref<TransformKeys> key = TransformKeys::Held();
    // Tests waitID, not acceptID, so a key that is merely accepted stays in the hand.
    if (key && Awaits(key->repoID)) key->SetPosition();
}

void PlaceKeysController::OnMouseExit() {
    // A place that is not active never recorded itself on entry, so it has nothing to forget.
    if (IsOpen()) StartTask(ForgetHover());
}

// A lifted finger leaves the place in the same frame as it drops the key, and the drop still has to see the place.
Task PlaceKeysController::ForgetHover() {
    co_await EndOfFrame();
    Instance = this;
    if (TransformKeys::Instance) TransformKeys::Instance->mouseOverPosition = nullptr;
}

void PlaceKeysController::OnBeginDrag(const PointerEvent& event) {
    if (MainScroll) MainScroll->OnPointer(PointerAction::BeginDrag, event);
}

void PlaceKeysController::OnDrag(const PointerEvent& event) {
    if (MainScroll) MainScroll->OnPointer(PointerAction::Drag, event);
}

void PlaceKeysController::OnEndDrag(const PointerEvent& event) {
    if (MainScroll) MainScroll->OnPointer(PointerAction::EndDrag, event);
}

void PlaceKeysController::OnScroll(const PointerEvent& event) {
    if (MainScroll) MainScroll->OnPointer(PointerAction::Scroll, event);
}

}  // namespace gp
