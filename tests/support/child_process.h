#pragma once

#include <sys/types.h>
#include <chrono>
#include <string>
#include <vector>

namespace gp {

/// A program that does not outlive this object, and neither does any program that it starts.
class ChildProcess {
public:
    /// Its standard output and standard error are appended to `outputFile`; its input is empty.
    ChildProcess(const std::vector<std::string>& command, const std::string& outputFile);
    /// Asks it to end as Stop(SIGTERM) does, so that a test which gives up leaves nothing running.
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    /// The exit status, or the negated number of the signal that killed it. A program still running after `limit`
    /// is killed; the limit only keeps a failure from hanging.
    int Wait(std::chrono::seconds limit = std::chrono::seconds{120});
    /// Sends a signal, then waits.
    int Stop(int signal, std::chrono::seconds limit = std::chrono::seconds{30});
    /// Nothing once it has been waited for.
    pid_t Id() const { return id; }

private:
    /// Also the number of its process group, which holds whatever it starts.
    pid_t id = 0;
};

}  // namespace gp
