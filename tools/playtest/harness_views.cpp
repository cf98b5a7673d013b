// The harness: what a player would see on the screen.

#include <stdexcept>

#include "platform/ui/control.h"
#include "platform/ui/image.h"
#include "platform/ui/stage.h"
#include "platform/ui/text.h"
#include "platform/ui/transparency_group.h"
#include "platform/world/component_type.h"
#include "playtest/harness.h"

namespace gp {
namespace {

// Multiplies the alphas of the enabled groups from the object up to the root: 0.5 on the object
// and 0.8 on its parent give 0.4. A group that ignores its parents still counts itself, then ends
// the climb. A disabled group is skipped together with that flag.
float GroupAlpha(const SceneObject& object) {
    float alpha = 1;
    for (const SceneObject* at = &object; at; at = at->Parent().Get()) {
        const auto group = at->Get<TransparencyGroup>();
        if (!group || !group->Enabled()) continue;
        alpha *= group->alpha;
        if (group->ignoreParentGroups) break;
    }
    return alpha;
}

// Optional fields stay unset where the object has nothing to tell, so a missing value differs from
// an empty text or an alpha of 0.
ObjectView Describe(const SceneObject& object) {
    ObjectView view{.path = object.Path(), .box = object.Rect().WorldBox()};
    for (const auto& component : object.Components()) {
        // Components without a registered type are left out of the list.
        if (const ComponentType* type = ComponentType::Of(*component)) view.components.push_back(type->name);
    }
    if (const auto text = object.Get<Text>()) view.text = text->text;
    if (const auto image = object.Get<Image>(); image && image->sprite) view.sprite = image->sprite.Name();
    if (const auto graphic = object.Get<Graphic>()) {
        // A disabled graphic counts as fully transparent, whatever its colour says.
        view.alpha = graphic->Enabled() ? graphic->color.a * GroupAlpha(object) : 0;
    } else if (object.Get<TransparencyGroup>()) {
        view.alpha = GroupAlpha(object);
    }
    // An angle of 0 is told just for objects with a sprite; others leave it unset.
    if (object.Rect().Angle() != 0 || view.sprite) view.angle = object.Rect().Angle();
    if (const auto control = object.Get<Control>()) {
        // The control's own answer goes first; an object that merely carries a group reports what
        // the groups allow.
        view.interactable = control->Enabled() && control->IsInteractable();
    } else if (object.Get<TransparencyGroup>()) {
        view.interactable = TransparencyGroup::AllowsInteraction(object);
    }
    return view;
}

// Matches names from the end of the path upwards, without building the object's full path. For
// "Panel/Button" it strips "Button", needs the "/" and asks the parent about "Panel". Whole names
// must match: "anel/Button" fails at the parent, because "anel" doesn't end in "Panel".
bool PathEndsIn(const SceneObject& object, std::string_view path) {
    if (!path.ends_with(object.Name())) return false;
    path.remove_suffix(object.Name().size());
    if (path.empty()) return true;
    return path.ends_with('/') && object.Parent() && PathEndsIn(*object.Parent(), path.substr(0, path.size() - 1));
}

// One running component that handles a press or a click is enough.
bool TakesTaps(const SceneObject& object) {
    return std::any_of(object.Components().begin(), object.Components().end(), [](const auto& component) {
        const auto* handler = dynamic_cast<const PointerHandler*>(component.get());
        return handler && component->IsRunning() &&
               (handler->Handles(PointerAction::Down) || handler->Handles(PointerAction::Click));
    });
}

}  // namespace

std::vector<ObjectView> Harness::Tree() const {
    Running();
    std::vector<ObjectView> views;
    for (const auto& object : GetStage().ObjectsInDrawingOrder()) views.push_back(Describe(*object));
    return views;
}

std::optional<ObjectView> Harness::FindView(std::string_view path) const {
    Running();
    for (const auto& object : GetStage().ObjectsInDrawingOrder()) {
        // The first match in drawing order wins, so among objects with the same path ending the
        // one drawn earliest is found.
        if (PathEndsIn(*object, path)) return Describe(*object);
    }
    return std::nullopt;
}

ObjectView Harness::View(std::string_view path) const {
    if (auto view = FindView(path)) return std::move(*view);
    throw std::runtime_error("No active object \"" + std::string{path} + "\" in the scene " + SceneName());
}

std::optional<std::string> Harness::Hit(Vec2 point) const {
    Running();
    const Ref<SceneObject> topmost = GetStage().HitTest(point);
    if (!topmost) return std::nullopt;
    // Climbs from the graphic that was hit to the nearest object that takes taps, so a tap on a
    // button's label gives the button's path.
    for (Ref<SceneObject> at = topmost; at; at = at->Parent()) {
        if (TakesTaps(*at)) return at->Path();
    }
    return topmost->Path();
}

}  // namespace gp
