#pragma once

#include <functional>
#include <vector>

#include "platform/world/clock.h"
#include "platform/world/ref.h"
#include "platform/world/task.h"

namespace gp {

class Component;

/// Runs the timed tasks and delayed calls of all components, in the order they were started.
class Scheduler {
public:
    explicit Scheduler(const Clock& gameClock) : clock(gameClock) {}

    TaskId Start(Component& owner, Task task);
    void Stop(TaskId id);
    void CallAfter(Component& owner, float seconds, std::function<void()> callback);
    void CancelCalls(const Component& owner);

    void RunDue();
    void RunEndOfFrame();
    /// Frees what has ended, was stopped or lost its owner. Never call it from a task.
    void Sweep();

private:
    struct Due {
        std::uint64_t frame = 0;
        double time = 0;
        bool atEndOfFrame = false;
    };
    struct Running {
        Task task;
        Ref<Component> owner;
        /// Stopping all of a component's tasks only raises its generation, however many tasks the game has.
        unsigned generation;
        TaskId id;
        Due due;
        bool over = false;
    };
    struct Call {
        Ref<Component> owner;
        std::function<void()> callback;
        Due due;
    };

    Due DueAfter(Wait wait) const;
    bool HasCome(const Due& due, bool atEndOfFrame) const;
    static bool IsOver(const Running& running);
    void Resume(std::size_t index);
    void ResumeDue(bool atEndOfFrame);

    const Clock& clock;
    std::vector<Running> tasks;
    std::vector<Call> calls;
    TaskId lastId = 0;
    bool inEndOfFrame = false;
};

}  // namespace gp
