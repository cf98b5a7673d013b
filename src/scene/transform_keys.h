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

    /// The picture of the key with that id.
    static Sprite LoadPicture(const std::string& id);

    /// Picks the key up.
    void OnMouseDown();
    /// Drops it.
    void OnMouseUp();
    /// Puts it on the place under the pointer without waiting for the release.
    void SetPosition();
    /// Frees the key's place and sends it back to its slot.
    void BackToStart();
    /// The key follows the pointer.
    bool IsHeld() const { return checkPress; }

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
    void LeavePlace();
    void TakePlace(PlaceKeysController& place);
    Task MoveToStart(Ref<SceneObject> parent);
    void CatchPointer(bool catches);

    Sprite startImage;
    /// The place chosen by distance at the release.
    Ref<PlaceKeysController> closiestSlot;
    Ref<SceneObject> repoSlot;
    Ref<PlaceKeysController> myCurrentPlace;
    bool checkPress = false;
    Ref<TransparencyGroup> cvsGrp;
};

}  // namespace gp
