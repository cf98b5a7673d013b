/*
 * Hands a component's requests to the world and its task list, with the component itself passed
 * along as owner where one is needed.
 */
#include "platform/world/component.h"

#include "platform/world/world.h"

namespace gp {

void Component::Enabled(bool on) {
    // Setting the same value again does not reach the world.
    if (enabled == on) return;
    enabled = on;
    GetWorld().Synchronize(*this);
}

void Component::Remove() {
    GetWorld().RemoveLater(*this);
}

TaskId Component::StartTask(Task task) {
    // On an inactive object the task is dropped unstarted and the id is 0.
    return object->IsActive() ? GetWorld().Tasks().Start(*this, std::move(task)) : 0;
}

void Component::StopTask(TaskId id) {
    GetWorld().Tasks().Stop(id);
}

void Component::CallAfter(float seconds, std::function<void()> callback) {
    GetWorld().Tasks().CallAfter(*this, seconds, std::move(callback));
}

void Component::CancelCalls() {
    GetWorld().Tasks().CancelCalls(*this);
}

}  // namespace gp
