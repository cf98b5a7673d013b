/*
 * Keeps all objects in one storage list and drives their components from creation to destruction.
 * Changes of activity are first marked through the whole subtree, and only then does Synchronize()
 * run the steps that follow from them. Enabled components queue for RunStartSteps(), which hands
 * them to the lists of the frame steps. Destruction only sets a mark and queues; DestroyDoomed()
 * later runs the last steps and frees the memory, so an object stays valid for the rest of the
 * step that doomed it.
 */
#include "platform/world/world.h"

#include "platform/base/log.h"

namespace gp {

Ref<SceneObject> World::Create(std::string name, const Ref<SceneObject>& parent, bool active) {
    SceneObject& object = *storage.emplace_back(std::make_unique<SceneObject>(*this, std::move(name)));
    object.slot = storage.size() - 1;
    object.parent = parent;
    object.activeSelf = active;
    object.Siblings().emplace_back(object);
    RefreshActivity(object);
    return object;
}

void World::ReplaceScene(SceneObject& holder) {
    for (const Ref<SceneObject>& root : roots) {
        if (!root->kept) root->Destroy();
    }
    DestroyDoomed();

    // The whole scene is active before the first creation step, which may look for any part of it.
    Components changed;
    for (const Ref<SceneObject>& object : std::exchange(holder.children, {})) {
        // The parent goes before MarkActivity(), or the inactive holder would keep the object
        // inactive.
        object->parent = nullptr;
        roots.push_back(object);
        MarkActivity(*object, changed);
    }
    NoteStructureChange();
    for (const Ref<Component>& component : changed) Synchronize(*component);
}

void World::RunStartSteps() {
    // A start step may activate more objects; theirs run in the same pass.
    for (std::size_t index = 0; index < starting.size(); ++index) {
        Component* component = starting[index].Get();
        // A component that is not awake loses its place here, but Synchronize() queues it again
        // when it is next enabled. One switched off and on before its start is queued twice, and
        // `started` stops the second turn.
        if (!component || component->started || !IsAwake(*component)) continue;
        component->started = true;
        updating.emplace_back(component);
        animating.emplace_back(component);
        lateUpdating.emplace_back(component);
        Guarded([&] { component->OnStart(); });
    }
    starting.clear();
}

void World::RunUpdates() {
    RunStep(updating, &Component::Update, &Component::hasUpdate);
}

void World::RunAnimations() {
    RunStep(animating, &Component::Animate, &Component::hasAnimate);
}

void World::RunLateUpdates() {
    RunStep(lateUpdating, &Component::LateUpdate, &Component::hasLateUpdate);
}

void World::DestroyDoomed() {
    // A destruction step may doom more, and may still use what is doomed with it.
    for (std::size_t components = 0, objects = 0;
         components < doomedComponents.size() || objects < doomedObjects.size();) {
        if (components < doomedComponents.size()) {
            Retire(*doomedComponents[components++]);
        } else {
            Retire(*doomedObjects[objects++]);
        }
    }
    // Erased only after every destruction step has run. The objects are freed later still, so
    // `doomed->object` is valid here.
    for (const Ref<Component>& component : doomedComponents) {
        const Component* doomed = component.Get();
        std::erase_if(doomed->object->components, [&](const auto& owned) { return owned.get() == doomed; });
    }
    for (const Ref<SceneObject>& object : doomedObjects) {
        // Empty if the object was freed along with a doomed ancestor earlier in this loop.
        if (!object) continue;
        std::erase(object->Siblings(), object);
        Free(*object);
    }
    if (!doomedComponents.empty() || !doomedObjects.empty()) NoteStructureChange();
    doomedComponents.clear();
    doomedObjects.clear();
    scheduler.Sweep();
}

void World::NotifyFocus(bool focused) {
    for (const Ref<Component>& component : CreatedComponents()) Guarded([&] { component->OnFocusChanged(focused); });
}

void World::Quit() {
    for (const Ref<Component>& component : CreatedComponents()) Guarded([&] { component->OnQuit(); });
    // A destruction step may create new roots, so this repeats until none are left.
    while (!roots.empty()) {
        for (const Ref<SceneObject>& root : roots) root->Destroy();
        DestroyDoomed();
    }
}

void World::RefreshActivity(SceneObject& object) {
    NoteStructureChange();
    Components changed;
    MarkActivity(object, changed);
    for (const Ref<Component>& component : changed) Synchronize(*component);
}

void World::MarkActivity(SceneObject& object, Components& changed) {
    const bool active = object.activeSelf && (!object.parent || object.parent->active);
    // If this object's activity stays the same, nothing below it can change either, so the whole
    // subtree is skipped.
    if (active == object.active) return;
    object.active = active;
    for (const auto& component : object.components) {
        if (!active) component->StopAllTasks();
        changed.emplace_back(*component);
    }
    for (const Ref<SceneObject>& child : object.children) MarkActivity(*child, changed);
}

// Looks at the present state, not at the change that led here: an earlier step may have undone that change.
void World::Synchronize(Component& component) {
    if (component.object->active && !component.created && !component.destroyed) {
        // Set before the call, so that a nested Synchronize() from within OnCreate() does not
        // create the component again.
        component.created = true;
        Guarded([&] { component.OnCreate(); });
    }
    // Worked out after OnCreate(), which may have disabled the component or deactivated its
    // object.
    const bool running = component.object->active && component.enabled && !component.destroyed;
    if (running == component.running) return;
    component.running = running;
    NoteStructureChange();
    if (running && !component.started) starting.emplace_back(component);
    Guarded([&] { running ? component.OnEnable() : component.OnDisable(); });
}

bool World::IsAwake(const Component& component) {
    return component.running && !component.doomed && !component.object->doomed;
}

// Only RunStartSteps() adds to the lists, so they hold still here.
void World::RunStep(Components& list, void (Component::*step)(), bool Component::*wanted) {
    std::erase_if(list, [&](const Ref<Component>& component) { return !component || !(*component.*wanted); });
    for (const Ref<Component>& handle : list) {
        Component& component = *handle;
        // Asked at each turn, because an earlier step in this pass may have disabled or doomed the
        // component. A disabled one stays in the list and resumes once enabled.
        if (IsAwake(component)) Guarded([&] { (component.*step)(); });
    }
}

World::Components World::CreatedComponents() const {
    Components all;
    for (const Ref<SceneObject>& root : roots) root->Collect(Among::All, all);
    std::erase_if(all, [](const Ref<Component>& component) { return !component->created; });
    return all;
}

void World::DestroyLater(SceneObject& object) {
    if (!std::exchange(object.doomed, true)) doomedObjects.emplace_back(object);
}

void World::RemoveLater(Component& component) {
    // The flag keeps out duplicates: DestroyDoomed() would find a second entry already empty and
    // read through it.
    if (!std::exchange(component.doomed, true)) doomedComponents.emplace_back(component);
}

void World::Retire(Component& component) {
    // Marked first, so that Synchronize() can only switch the component off: a running one gets
    // OnDisable() before OnDestroy(), and one that was never created gets neither.
    if (std::exchange(component.destroyed, true)) return;
    Synchronize(component);
    if (component.created) Guarded([&] { component.OnDestroy(); });
}

void World::Retire(SceneObject& object) {
    // A destruction step may put more below the object, and that must have its own step before it is freed.
    for (bool anyLeft = true; std::exchange(anyLeft, false);) {
        for (const Ref<Component>& component : object.GetAllInChildren<Component>(Among::All)) {
            // Must be read before Retire() sets the flag. The loop ends with a pass that finds
            // every component already destroyed.
            anyLeft |= !component->destroyed;
            Retire(*component);
        }
    }
}

void World::Free(SceneObject& object) {
    for (const Ref<SceneObject>& child : object.children) Free(*child);
    // Read only after the children are freed, since that may move this object. With 5 objects,
    // this one in slot 4 and its child in slot 1, freeing the child moves this one to slot 1, and
    // 4 would lie past the end.
    const std::size_t slot = object.slot;
    std::swap(storage[slot], storage.back());
    storage[slot]->slot = slot;
    storage.pop_back();
}

}  // namespace gp
