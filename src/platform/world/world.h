#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/world/component.h"
#include "platform/world/scheduler.h"

namespace gp {

/// Owns every object and takes their components through the life cycle.
class World {
public:
    explicit World(const Clock& clock) : scheduler(clock) {}

    /// An empty, active object that fills its parent.
    Ref<SceneObject> Create(std::string name, const Ref<SceneObject>& parent = nullptr, bool active = true);
    const Objects& Roots() const { return roots; }
    Scheduler& Tasks() { return scheduler; }

    /// Changes whenever something is added, removed, moved in the tree, or switched on or off.
    std::uint64_t StructureVersion() const { return structureVersion; }
    void NoteStructureChange() { ++structureVersion; }

    /// Destroys all that is not kept, then makes the children of the inactive `holder` the scene and runs their
    /// creation steps. Never call it from a component.
    void ReplaceScene(SceneObject& holder);

    // The parts of a frame, in their order.
    void RunStartSteps();
    void RunUpdates();
    void RunAnimations();
    void RunLateUpdates();
    void DestroyDoomed();

    void NotifyFocus(bool focused);
    /// Tells every component, then destroys everything.
    void Quit();

private:
    friend class Component;
    friend class SceneObject;
    using Components = std::vector<Ref<Component>>;

    void RefreshActivity(SceneObject& object);
    static void MarkActivity(SceneObject& object, Components& changed);
    void Synchronize(Component& component);
    static bool IsAwake(const Component& component);
    static void RunStep(Components& list, void (Component::*step)(), bool Component::*wanted);
    Components CreatedComponents() const;

    void DestroyLater(SceneObject& object);
    void RemoveLater(Component& component);
    void Retire(Component& component);
    void Retire(SceneObject& object);
    void Free(SceneObject& object);

    std::vector<std::unique_ptr<SceneObject>> storage;
    Objects roots;
    Scheduler scheduler;
    Components starting;
    Components updating;
    Components animating;
    Components lateUpdating;
    Objects doomedObjects;
    Components doomedComponents;
    std::uint64_t structureVersion = 1;
};

World& GetWorld();

}  // namespace gp
