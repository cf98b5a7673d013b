#pragma once

#include <functional>

#include "platform/world/clock.h"
#include "platform/world/scene_object.h"
#include "platform/world/task.h"

namespace gp {

/// Lists a component's fields and handlers for scene files; see schema.h.
template <class T>
class Schema;

/// One behaviour of a scene object. Override the steps that you need; do not call the base versions.
class Component : public Tracked {
public:
    virtual ~Component() = default;

    SceneObject& Object() const { return *object; }
    Rectangle& Rect() const { return object->Rect(); }
    /// Another component of the same object.
    template <class T>
    Ref<T> Get() const {
        return object->Get<T>();
    }

    bool Enabled() const { return enabled; }
    void Enabled(bool on);
    /// Enabled, on an active object.
    bool IsRunning() const { return running; }
    /// Takes this component, not its object, away at the end of the frame.
    void Remove();

    /// Runs the task up to its first wait; does nothing on an inactive object. The task ends when the object is
    /// deactivated or destroyed, but not when only the component is disabled.
    TaskId StartTask(Task task);
    void StopTask(TaskId id);
    /// A task that calls this runs on to its next wait.
    void StopAllTasks() { ++taskGeneration; }

    /// Calls back later, active or not, unless this component is gone by then; so the callback may capture `this`.
    void CallAfter(float seconds, std::function<void()> callback);
    void CancelCalls();

protected:
    /// When the object first becomes active, with all fields set; also for a disabled component.
    virtual void OnCreate() {}
    /// Whenever the component starts running.
    virtual void OnEnable() {}
    /// Once, before the component's first frame.
    virtual void OnStart() {}
    // The base versions take the component off the list, so only those that have work are called each frame.
    virtual void Update() { hasUpdate = false; }
    /// After the timed tasks and the tweens.
    virtual void Animate() { hasAnimate = false; }
    virtual void LateUpdate() { hasLateUpdate = false; }
    virtual void OnDisable() {}
    /// Only after OnCreate().
    virtual void OnDestroy() {}
    virtual void OnFocusChanged(bool /*focused*/) {}
    /// Before the world is destroyed.
    virtual void OnQuit() {}

private:
    friend class SceneObject;
    friend class Scheduler;
    friend class World;

    SceneObject* object = nullptr;
    unsigned taskGeneration = 0;
    bool enabled = true;
    bool created = false;
    bool running = false;
    bool started = false;
    bool doomed = false;
    bool destroyed = false;
    bool hasUpdate = true;
    bool hasAnimate = true;
    bool hasLateUpdate = true;
};

}  // namespace gp
