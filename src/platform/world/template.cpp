/*
 * Reads an object tree into a shared, read-only plan, from which any number of copies can be
 * built.
 */
#include "platform/world/template.h"

#include "platform/base/log.h"
#include "platform/world/object_builder.h"
#include "platform/world/plan_reader.h"

namespace gp {

Template LoadTemplate(const std::string& path) {
    if (std::optional<ObjectPlan> plan = PlanReader().Read(path)) return std::make_shared<ObjectPlan>(std::move(*plan));
    LogError("no template \"" + path + "\"");
    return nullptr;
}

Ref<SceneObject> Instantiate(const Template& original, const Ref<SceneObject>& parent) {
    if (!original) return nullptr;
    ObjectBuilder builder;
    Ref<SceneObject> copy = builder.Build(*original, parent);
    // Comes after Build(), so the whole copy is in place when its activity is set.
    copy->SetActive(builder.StartsActive());
    return copy;
}

}  // namespace gp
