/*
 * Turns an object plan into live scene objects in two passes. The first walks the plan
 * recursively, creates each object, applies its settings and attaches blank components, which it
 * queues along with their plans. The second works through that queue and sets the fields,
 * resolving references by name, id or path among objects that by then all exist. A FieldError is
 * caught for each attribute and reported at its origin, so the rest of the plan still gets built.
 */
#include "platform/world/object_builder.h"

#include <fmt/core.h>

#include "platform/world/component_type.h"
#include "platform/world/world.h"

namespace gp {
namespace {

template <class T>
T ValueOf(const FieldText& source) {
    // Returns the value only if reading succeeded, so a setting that throws leaves the layout or
    // rectangle as it was.
    T value{};
    ReadField(source, value);
    return value;
}

/// The settings that depend on each other, or must wait, and so take effect only once all are read.
struct Layout {
    std::optional<Vec4> anchors;
    std::optional<Vec2> size;
    std::optional<Vec4> margin;
    bool active = true;
};

void ReadSetting(std::string_view name, const FieldText& source, Layout& layout) {
    Rectangle& rect = source.object.Rect();
    if (name == "tag") {
        source.object.Tag(source.text);
    } else if (name == "active") {
        layout.active = ValueOf<bool>(source);
    } else if (name == "anchor") {
        const Vec2 point = ValueOf<Vec2>(source);
        // A single point serves as both corners: "0.5 1" becomes the anchors (0.5, 1, 0.5, 1).
        layout.anchors = Vec4{point, point};
    } else if (name == "anchors") {
        layout.anchors = ValueOf<Vec4>(source);
    } else if (name == "pivot") {
        rect.Pivot(ValueOf<Vec2>(source));
    } else if (name == "position") {
        rect.AnchoredPosition(ValueOf<Vec2>(source));
    } else if (name == "size") {
        layout.size = ValueOf<Vec2>(source);
        // Size and margin exclude each other, and the later of the two in the plan wins.
        layout.margin.reset();
    } else if (name == "margin") {
        layout.margin = ValueOf<Vec4>(source);
        layout.size.reset();
    } else if (name == "scale") {
        rect.Scale(ValueOf<Vec2>(source));
    } else if (name == "angle") {
        rect.Angle(ValueOf<float>(source));
    } else {
        throw FieldError("objects have no such attribute");
    }
}

}  // namespace

Ref<SceneObject> ObjectBuilder::Build(const ObjectPlan& plan, const Ref<SceneObject>& parent) {
    const Ref<SceneObject> top = Begin(plan, parent);
    while (FillNextComponent()) continue;
    return top;
}

Ref<SceneObject> ObjectBuilder::Begin(const ObjectPlan& plan, const Ref<SceneObject>& parent) {
    return MakeObject(plan, parent, true);
}

bool ObjectBuilder::FillNextComponent() {
    if (filled == components.size()) return false;
    // The queue holds components in the order they were made, so an object's own come before those
    // of its children.
    SetFields(components[filled++]);
    return true;
}

SceneObject& ObjectBuilder::Resolve(SceneObject& from, std::string_view reference) const {
    // A path that starts with a dot is first followed from the object itself; if it leads nowhere,
    // the search below tries it again from the objects around.
    if (reference.starts_with('.')) {
        if (SceneObject* found = Follow(from, reference)) return *found;
    }
    // Outwards from the object, and within each ring the shallowest match first.
    const SceneObject* searched = nullptr;
    // Each ring is the subtree of one ancestor, starting with the object's own. The branch just
    // searched is left out of the next ring, so no object is tried twice, and a near match beats a
    // far one of the same name. The search ends at the object that has no parent.
    for (SceneObject* ring = &from; ring; searched = ring, ring = ring->Parent().Get()) {
        std::vector<SceneObject*> open{ring};
        // The list is a breadth-first queue that grows during the loop, hence the index, which
        // stays valid when the vector reallocates.
        for (std::size_t index = 0; index < open.size(); ++index) {
            if (SceneObject* found = Follow(*open[index], reference)) return *found;
            for (const Ref<SceneObject>& child : open[index]->Children()) {
                if (child.Get() != searched) open.push_back(child.Get());
            }
        }
    }
    throw FieldError(fmt::format("no object \"{}\"", reference));
}

SceneObject& ObjectBuilder::MakeObject(const ObjectPlan& plan, const Ref<SceneObject>& parent, bool isTop) {
    SceneObject& object = *GetWorld().Create(plan.name, parent, false);
    // Only objects with an id get an entry; Follow() accepts the id as well as the name.
    if (!plan.id.empty()) ids[&object] = plan.id;
    const bool active = ApplySettings(plan, object);
    // The top object's wish is only noted for StartsActive(), because activating it now would run
    // creation steps on blank components. Children can take their own flag at once, as the
    // inactive top holds them back.
    if (isTop) {
        topActive = active;
    } else {
        object.SetActive(active);
    }
    for (const ComponentPlan& component : plan.components) MakeComponent(component, object);
    for (const ObjectPlan& child : plan.children) MakeObject(child, object, false);
    return object;
}

/// Answers whether the object is to be active.
bool ObjectBuilder::ApplySettings(const ObjectPlan& plan, SceneObject& object) {
    Layout layout;
    for (const Setting& setting : plan.settings) {
        Read(setting, object, [&](const FieldText& source) { ReadSetting(setting.name, source, layout); });
    }
    // Without anchors, an object of a given size is pinned to its parent's middle, and any other
    // stretches over the whole parent.
    const Vec4 anchors = layout.anchors.value_or(layout.size ? Vec4{0.5f} : Vec4{0, 0, 1, 1});
    object.Rect().Anchors({anchors.x, anchors.y}, {anchors.z, anchors.w});
    if (layout.size) object.Rect().ExtraSize(*layout.size);
    // The second corner's values change sign so that positive margins point inwards: "10 20 30 40"
    // gives the offsets (10, 20) and (-30, -40).
    if (const auto& margin = layout.margin) object.Rect().Offsets({margin->x, margin->y}, {-margin->z, -margin->w});
    return layout.active;
}

void ObjectBuilder::MakeComponent(const ComponentPlan& plan, SceneObject& object) {
    const ComponentType* type = ComponentType::Named(plan.type);
    // A type without a make function cannot be created and counts as unknown. The object is still
    // built, without this component.
    if (!type || !type->make) return plan.origin.Report("no component \"" + plan.type + "\"");
    object.Attach(type->make());
    // Takes the component just attached from the end of the list. The queue keeps references to it
    // and to its plan, so both must live until its fields are set.
    components.push_back({*object.Components().back(), *type, plan});
}

void ObjectBuilder::SetFields(const Made& made) {
    for (const Setting& setting : made.plan.settings) {
        Read(setting, made.component.Object(), [&](const FieldText& source) {
            // Handled ahead of the type's fields, so "enabled" means the component's own switch
            // whatever fields the class registers.
            if (setting.name == "enabled") return made.component.Enabled(ValueOf<bool>(source));
            const ComponentType::FieldReader* field = made.type.FindField(setting.name);
            if (!field) throw FieldError(made.type.name + " has no such field");
            (*field)(made.component, source);
        });
    }
}

void ObjectBuilder::Read(const Setting& setting, SceneObject& object,
                         const std::function<void(const FieldText&)>& read) {
    try {
        read({setting.value, object, setting.origin, *this});
    } catch (const FieldError& error) {
        setting.origin.Report(fmt::format("{}: {}", setting.name, error.what()));
    }
}

/// Where `path` leads when its first word stands for `object`, or is "." or ".." as seen from it.
SceneObject* ObjectBuilder::Follow(SceneObject& object, std::string_view path) const {
    const std::size_t slash = path.find('/');
    const std::string_view word = path.substr(0, slash);
    // At an object without a parent ".." gives null, and the path then leads nowhere.
    SceneObject* here = word == ".." ? object.Parent().Get() : &object;
    if (word != "." && word != ".." && word != object.Name()) {
        const auto id = ids.find(&object);
        if (id == ids.end() || id->second != word) return nullptr;
    }
    if (!here || slash == path.npos) return here;
    const std::string_view rest = path.substr(slash + 1);
    // A further dot step applies to the object reached so far, not to its children, so "../.."
    // climbs two levels.
    if (rest.starts_with('.')) return Follow(*here, rest);
    // Children that match the next word but lack the rest do not end the search. With two children
    // called "Row", "List/Row/Icon" finds the icon even if only the second has one.
    for (const Ref<SceneObject>& child : here->Children()) {
        if (SceneObject* found = Follow(*child, rest)) return found;
    }
    return nullptr;
}

}  // namespace gp
