/*
 * Shifts objects by distances in picture pixels and adds those distances up, so that a later zoom
 * change can be applied to the moved part of the position alone.
 */
#include "rules/picture_offset.h"

#include "core/gui_parameters.h"
#include "scene/animated_item_controller.h"
#include "scene/level_zoom.h"

namespace gp {

void PictureOffset::Move(SceneObject& object, Vec2 pixels) {
    object.Rect().AnchoredPosition(object.Rect().AnchoredPosition() + pixels * LevelPictureZoom());
    // An animation rescales its object's whole position itself.
    if (object.Get<AnimatedItemController>()) return;
    const Ref<PictureOffset> record = object.Get<PictureOffset>();
    (record ? record : object.Add<PictureOffset>())->offset += pixels;
}

Vec2 PictureOffset::Of(const SceneObject& object) {
    const Ref<PictureOffset> record = object.Get<PictureOffset>();
    return record ? record->offset : Vec2{0};
}

void PictureOffset::OnCreate() {
    // The baseline for the first Rescale, which works from the difference between two zooms.
    zoom = LevelPictureZoom();
    WhenScreenChanges(*this, [this] { Rescale(); });
}

void PictureOffset::Rescale() {
    const float before = std::exchange(zoom, LevelPictureZoom());
    // With an offset of 10 and a zoom going from 1 to 1.5, the object shifts by 5 more units.
    Rect().AnchoredPosition(Rect().AnchoredPosition() + offset * (zoom - before));
}

}  // namespace gp
