#include "screens/map_story_room.h"

#include "platform/graphics/display.h"
#include "platform/world/schema.h"
#include "platform/world/world.h"
#include "screens/main_menu_object_holder.h"
#include "screens/menu_controls.h"
#include "screens/setup_loadscreen_scene_manager.h"

namespace gp {
namespace {

bool Overlap(const Box& a, const Box& b) {
    return !a.Intersection(b).IsEmpty();
}

/// What the control draws at a scale of its own of 1, as it stands between beckons.
std::optional<Box> AtRest(const SceneObject& control) {
    const std::optional<Box> drawn = DrawnBox(control);
    const Vec2 scale = control.Rect().Scale();
    if (!drawn || scale.x == 0 || scale.y == 0) return drawn;
    const Vec2 pivot = control.Rect().Position();
    return Box{pivot + (drawn->min - pivot) / scale, pivot + (drawn->max - pivot) / scale};
}

}  // namespace

REGISTER_COMPONENT(MapStoryRoom);

void MapStoryRoom::OnStart() {
    if (const Ref<MainMenuObjectHolder> holder = MainMenuObjectHolder::Find()) controls = holder->ControlPanels();
    builder = Get<SetupLoadscreenSceneManager>();
}

void MapStoryRoom::LateUpdate() {
    const std::pair key{ScreenSize(), GetWorld().StructureVersion()};
    if (key == fittedFor) return;
    fittedFor = key;
    Fit();
}

// The room narrows only from the sides, so only how far across a control an object reaches counts: a caption covers
// the Play button whole, with room to spare for its beckoning, or stops short of it.
void MapStoryRoom::Fit() {
    const Ref<SceneObject> canvas = Object().Parent();
    if (!canvas || (builder && builder->HasOwnBox())) return;
    std::vector<Box> drawn;
    for (const Ref<SceneObject>& control : ShownControls(controls)) {
        if (const std::optional<Box> box = DrawnBox(*control)) drawn.push_back(*box);
    }
    Box room = SightBeside(canvas->Rect().WorldBox(), drawn);
    Take(room);
    const float reach = kControlReach * room.Size().y;
    // Each narrowing leaves the control that caused it outside the room, so each control causes one at the most.
    for (std::size_t narrowed = 0; narrowed < drawn.size(); ++narrowed) {
        const std::optional<Box> cut = CutControl(reach);
        if (!cut) return;
        if (cut->Center().x > room.Center().x) {
            room.max.x = std::min(room.max.x, cut->min.x - reach);
        } else {
            room.min.x = std::max(room.min.x, cut->max.x + reach);
        }
        Take(room);
    }
}

void MapStoryRoom::Take(const Box& room) {
    const Rectangle& canvas = Object().Parent()->Rect();
    const Box whole = canvas.LocalBox();
    Rect().Offsets(canvas.ToLocal(room.min) - whole.min, canvas.ToLocal(room.max) - whole.max);
    if (builder) builder->FitPlacedObjects();
}

std::optional<Box> MapStoryRoom::CutControl(float reach) const {
    for (const Ref<SceneObject>& control : ShownControls(controls)) {
        const std::optional<Box> rest = AtRest(*control);
        if (!rest) continue;
        for (const Ref<SceneObject>& object : Object().Children()) {
            const std::optional<Box> shown = object->IsActive() ? DrawnBox(*object) : std::nullopt;
            if (!shown || !Overlap(*shown, *rest)) continue;
            if (shown->min.x > rest->min.x - reach || shown->max.x < rest->max.x + reach) return rest;
        }
    }
    return std::nullopt;
}

}  // namespace gp
