#pragma once

#include <condition_variable>
#include <deque>
#include <future>
#include <mutex>
#include <thread>
#include <vector>

namespace gp {

/// Runs jobs on worker threads, first come first served. Jobs that have not begun by its end are dropped.
class JobQueue {
public:
    explicit JobQueue(unsigned workerCount);

    template <class Job>
    auto Add(Job job) {
        std::packaged_task<std::invoke_result_t<Job>()> task{std::move(job)};
        auto result = task.get_future();
        Push(std::packaged_task<void()>{std::move(task)});
        return result;
    }

private:
    void Push(std::packaged_task<void()> job);
    void Work(const std::stop_token& stop);

    std::mutex mutex;
    std::condition_variable_any wake;
    std::deque<std::packaged_task<void()>> jobs;
    std::vector<std::jthread> workers;
};

}  // namespace gp
