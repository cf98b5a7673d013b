#include "platform/world/scheduler.h"

#include "platform/base/log.h"
#include "platform/world/component.h"

namespace gp {

TaskId Scheduler::Start(Component& owner, Task task) {
    const TaskId id = ++lastId;
    tasks.push_back({std::move(task), owner, owner.taskGeneration, id, {}});
    Resume(tasks.size() - 1);
    return id;
}

void Scheduler::Stop(TaskId id) {
    const auto found = std::ranges::lower_bound(tasks, id, {}, &Running::id);
    if (found != tasks.end() && found->id == id) found->over = true;
}

void Scheduler::CallAfter(Component& owner, float seconds, std::function<void()> callback) {
    calls.push_back({owner, std::move(callback), DueAfter(Seconds(seconds))});
}

void Scheduler::CancelCalls(const Component& owner) {
    for (Call& call : calls) {
        if (call.owner.Get() == &owner) call.owner = nullptr;
    }
}

void Scheduler::RunDue() {
    ResumeDue(false);
    for (std::size_t index = 0; index < calls.size(); ++index) {
        if (!calls[index].owner || !HasCome(calls[index].due, false)) continue;
        calls[index].owner = nullptr;
        const auto callback = std::move(calls[index].callback);
        Guarded(callback);
    }
}

void Scheduler::RunEndOfFrame() {
    inEndOfFrame = true;
    ResumeDue(true);
    inEndOfFrame = false;
}

void Scheduler::Sweep() {
    std::erase_if(tasks, IsOver);
    std::erase_if(calls, [](const Call& call) { return !call.owner; });
}

Scheduler::Due Scheduler::DueAfter(Wait wait) const {
    if (wait.untilEndOfFrame) return {clock.frame + (inEndOfFrame ? 1 : 0), 0, true};
    // The next frame may be a hair shorter than this one; waiting for a frame's time must not cost two frames.
    // Only that very time counts, or a stall would cut short every wait that is shorter than it was.
    if (!(wait.seconds > 0) || wait.seconds == clock.deltaTime) return {clock.frame + 1, 0, false};
    // Frame times are floats, so 45 of 1/45 s do not add up to exactly 1 s.
    constexpr double kRounding = 1e-4;
    return {clock.frame + 1, clock.now + wait.seconds - kRounding, false};
}

bool Scheduler::HasCome(const Due& due, bool atEndOfFrame) const {
    return due.atEndOfFrame == atEndOfFrame && due.frame <= clock.frame && due.time <= clock.now;
}

bool Scheduler::IsOver(const Running& running) {
    const Component* owner = running.owner.Get();
    return running.over || !owner || owner->taskGeneration != running.generation;
}

// By index, because a task may start others and so move the list.
void Scheduler::Resume(std::size_t index) {
    const Task::Handle handle = tasks[index].task.handle;
    handle.promise().innermost.resume();
    if (!handle.done()) {
        tasks[index].due = DueAfter(handle.promise().wait);
        return;
    }
    tasks[index].over = true;
    if (handle.promise().failure) Guarded([&] { std::rethrow_exception(handle.promise().failure); });
}

void Scheduler::ResumeDue(bool atEndOfFrame) {
    for (std::size_t index = 0; index < tasks.size(); ++index) {
        if (HasCome(tasks[index].due, atEndOfFrame) && !IsOver(tasks[index])) Resume(index);
    }
}

}  // namespace gp
