/*
 * Maintains the links of the scene tree and searches it by path or tag. A link is stored twice, as
 * the child's `parent` and as an entry in the list that Siblings returns, and SetParent changes
 * both. The lists hold weak handles, so they own nothing. Changes of activity, sibling order and
 * components are passed on to the world.
 */
#include "platform/world/scene_object.h"

#include <limits>

#include "platform/world/component.h"
#include "platform/world/world.h"

namespace gp {
namespace {

/// The object at the end of `path`, whose first name is one of `candidates`.
SceneObject* Follow(const Objects& candidates, std::string_view path, Among among) {
    const std::size_t slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    for (const Ref<SceneObject>& candidate : candidates) {
        if (candidate->Name() != first || (among == Among::Active && !candidate->IsActive())) continue;
        if (slash == path.npos) return candidate.Get();
        // A failure here moves on to the next namesake: with two objects "A", of which only the
        // second has a "B", "A/B" is still found.
        if (SceneObject* found = Follow(candidate->Children(), path.substr(slash + 1), among)) return found;
    }
    return nullptr;
}

/// The first active object, in tree order, for which `pick` answers something; answers that.
template <class Pick>
SceneObject* Search(const Objects& objects, const Pick& pick) {
    for (const Ref<SceneObject>& handle : objects) {
        SceneObject& object = *handle;
        // Skips the whole branch, since nothing below an inactive object counts as active.
        if (!object.IsActive()) continue;
        if (SceneObject* found = pick(object)) return found;
        if (SceneObject* found = Search(object.Children(), pick)) return found;
    }
    return nullptr;
}

}  // namespace

SceneObject::SceneObject(World& home, std::string objectName) : world(home), name(std::move(objectName)) {}

SceneObject::~SceneObject() = default;

std::string SceneObject::Path() const {
    return parent ? parent->Path() + "/" + name : name;
}

void SceneObject::SetActive(bool on) {
    if (activeSelf == on) return;
    activeSelf = on;
    world.RefreshActivity(*this);
}

void SceneObject::SetParent(const Ref<SceneObject>& newParent, Keep keep) {
    // Refuses a cycle, the object itself included, which would make Path and IsInside recurse
    // without end.
    if (newParent && newParent->IsInside(*this)) return;
    // A copy, taken while the old parent still applies, because Restore needs it after the move.
    const Rectangle::Placement before = rectangle.Resolved();
    // Siblings follows `parent`, so the removal has to come before the new parent is set and the
    // insertion after.
    std::erase(Siblings(), Ref<SceneObject>{this});
    parent = newParent;
    Siblings().emplace_back(this);
    rectangle.Invalidate();
    if (keep == Keep::World) rectangle.Restore(before);
    world.RefreshActivity(*this);
}

Ref<SceneObject> SceneObject::FindChild(std::string_view path) const {
    return Follow(children, path, Among::All);
}

bool SceneObject::IsInside(const SceneObject& ancestor) const {
    return this == &ancestor || (parent && parent->IsInside(ancestor));
}

int SceneObject::SiblingIndex() const {
    const Objects& siblings = Siblings();
    return static_cast<int>(std::ranges::find(siblings, this, &Ref<SceneObject>::Get) - siblings.begin());
}

void SceneObject::SiblingIndex(int index) {
    Objects& siblings = Siblings();
    const auto from = siblings.begin() + SiblingIndex();
    const auto to = siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
    if (from == to) return;
    // In A B C D, moving A to 2 gives B C A D, and moving D to 1 gives A D B C.
    if (from < to) {
        std::rotate(from, from + 1, to + 1);
    } else {
        std::rotate(to, from, from + 1);
    }
    world.NoteStructureChange();
}

void SceneObject::BringToFront() {
    SiblingIndex(std::numeric_limits<int>::max());
}

void SceneObject::Destroy() {
    world.DestroyLater(*this);
}

void SceneObject::KeepAcrossScenes() {
    kept = true;
    // An object already at the top is left alone, as SetParent would move it to the end of the
    // list.
    if (parent) SetParent(nullptr, Keep::World);
}

void SceneObject::Attach(std::unique_ptr<Component> component) {
    component->object = this;
    components.push_back(std::move(component));
    // `component` was moved from above, so the new component is reached through the vector.
    world.Synchronize(*components.back());
}

Objects& SceneObject::Siblings() const {
    return parent ? parent->children : world.roots;
}

Ref<SceneObject> FindObject(std::string_view path) {
    const std::size_t slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    // Search tries each active object as the start and Follow walks the rest, so "B/C" also finds
    // A/B/C.
    return Search(GetWorld().Roots(), [&](SceneObject& object) -> SceneObject* {
        if (object.Name() != first) return nullptr;
        return slash == path.npos ? &object : Follow(object.Children(), path.substr(slash + 1), Among::Active);
    });
}

Ref<SceneObject> FindWithTag(std::string_view tag) {
    return Search(GetWorld().Roots(), [&](SceneObject& object) { return object.Tag() == tag ? &object : nullptr; });
}

Objects FindAllWithTag(std::string_view tag) {
    Objects found;
    // The null answer keeps Search going through all active objects instead of stopping at the
    // first match.
    Search(GetWorld().Roots(), [&](SceneObject& object) -> SceneObject* {
        if (object.Tag() == tag) found.emplace_back(object);
        return nullptr;
    });
    return found;
}

}  // namespace gp
