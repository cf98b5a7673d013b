/*
 * Starts the workers, each of which waits for a job, takes the oldest and runs it.
 */
#include "platform/base/job_queue.h"

namespace gp {

JobQueue::JobQueue(unsigned workerCount) {
    while (workers.size() < workerCount) workers.emplace_back([this](const std::stop_token& stop) { Work(stop); });
}

void JobQueue::Push(std::packaged_task<void()> job) {
    const std::lock_guard lock{mutex};
    jobs.push_back(std::move(job));
    wake.notify_one();
}

void JobQueue::Work(const std::stop_token& stop) {
    while (!stop.stop_requested()) {
        std::unique_lock lock{mutex};
        // False means that a stop was requested and the queue is empty.
        if (!wake.wait(lock, stop, [this] { return !jobs.empty(); })) return;
        auto job = std::move(jobs.front());
        jobs.pop_front();
        // Unlocking first lets other workers fetch jobs meanwhile, and lets a job add another.
        lock.unlock();
        job();
    }
}

}  // namespace gp
