#pragma once

#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/world/field.h"
#include "platform/world/object_plan.h"

namespace gp {

struct ComponentType;

/// Makes the objects of one plan. All exist before any field is set, so references may point forward.
class ObjectBuilder {
public:
    /// The top object is left inactive, so no creation step has run yet.
    Ref<SceneObject> Build(const ObjectPlan& plan, const Ref<SceneObject>& parent);
    /// Build() in steps. This makes the objects, with their components still blank; the plan must outlive the rest.
    Ref<SceneObject> Begin(const ObjectPlan& plan, const Ref<SceneObject>& parent);
    /// Sets the fields of one component. False when none was left.
    bool FillNextComponent();
    /// Whether the plan wanted its top object active.
    bool StartsActive() const { return topActive; }

    /// The object that a reference written on `from` means; throws FieldError when there is none.
    SceneObject& Resolve(SceneObject& from, std::string_view reference) const;

    /// The textures of the pictures that the fields named.
    std::vector<std::shared_ptr<Texture>> textures;
    /// Those of them that nothing shows at first.
    std::vector<std::shared_ptr<Texture>> lateTextures;

private:
    struct Made {
        Component& component;
        const ComponentType& type;
        const ComponentPlan& plan;
    };

    SceneObject& MakeObject(const ObjectPlan& plan, const Ref<SceneObject>& parent, bool isTop);
    bool ApplySettings(const ObjectPlan& plan, SceneObject& object);
    void MakeComponent(const ComponentPlan& plan, SceneObject& object);
    void SetFields(const Made& made);
    void Read(const Setting& setting, SceneObject& object, const std::function<void(const FieldText&)>& read);
    SceneObject* Follow(SceneObject& object, std::string_view path) const;

    std::vector<Made> components;
    std::size_t filled = 0;
    std::unordered_map<const SceneObject*, std::string_view> ids;
    bool topActive = true;
};

}  // namespace gp
