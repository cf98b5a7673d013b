#pragma once

#include <string>

#include "platform/graphics/sprite.h"
#include "platform/world/component.h"

namespace gp {

class PlaceKeysController;
class TransparencyGroup;
struct PointerEvent;

/// A key of the inventory bar, which the player drags onto a place in the picture.
class TransformKeys : public Component {
public:
    /// The key last picked up; it stays set after the drop.
    static inline Ref<TransformKeys> Instance;
    static void Describe(Schema<TransformKeys>& schema);

    /// The key that follows the pointer, if any.
    static Ref<TransformKeys> Held() { return Instance && Instance->checkPress ? Instance : nullptr; }

    /// Shows the picture that belongs to `repoID`.
    void LoadPicture();

    /// On its way to a place or back to its slot.
    bool IsMoving() const { return move != 0; }
    bool CanBePickedUp() const;
    /// Picks the key up.
    void OnMouseDown();
    /// Drops it.
    void OnMouseUp();
    /// Puts it on the place under the pointer without waiting for the release.
    void SetPosition();
    /// Frees the key's place and sends it back to its slot.
    void BackToStart();

    int index = 0;
    /// Empty while the slot has no key.
    std::string repoID;
    Sprite activeImage;
    /// The place under the pointer during a drag.
    Ref<PlaceKeysController> mouseOverPosition;
    /// False while the key moves by itself, and once it is locked on its place.
    bool isTargetable = true;

private:
    void OnCreate() override;
    void Update() override;

    void OnMouseDown(const PointerEvent& event);
    void OnMouseUp(const PointerEvent& event);
    Ref<PlaceKeysController> CheckDistance() const;
    Ref<PlaceKeysController> AcceptingTarget() const;
    void LogVacatedPlace() const;
    void LeavePlace();
    void Unplug();
    void TakePlace(PlaceKeysController& place);
    void StartMove(Vec2 moveto, const Ref<SceneObject>& parent);
    /// Follows `parent`, which may scroll meanwhile; `moveto` only tells a return from a move to a place.
    Task MoveToStart(Vec2 moveto, Ref<SceneObject> parent);
    void FillParent(float margin);
    void CatchPointer(bool catches);

    Sprite startImage;
    /// The place chosen by distance at the release.
    Ref<PlaceKeysController> closiestSlot;
    Ref<SceneObject> repoSlot;
    Ref<PlaceKeysController> myCurrentPlace;
    bool checkPress = false;
    /// The target that stands for the bar; no place may lie there.
    Vec2 startPosKey{0};
    /// The move under way, if any.
    TaskId move = 0;
    Ref<TransparencyGroup> cvsGrp;
};

}  // namespace gp
