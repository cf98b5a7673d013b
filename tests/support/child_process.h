#pragma once

#include <sys/types.h>
#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace gp {

/// A program that does not outlive this object, and neither does any program that it starts.
class ChildProcess {
public:
    /// Its standard output and standard error are appended to `outputFile`; its input is empty.
    ChildProcess(const std::vector<std::string>& command, const std::string& outputFile);
    /// Asks it to end as Stop(SIGTERM) does, and kills it after a few seconds, so that a test which gives up leaves
    /// nothing running.
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    /// The exit status, or the negated number of the signal that killed it. A program still running after `limit`
    /// has hung: it is killed with whatever it started, and the test that waited fails.
    int Wait(std::chrono::seconds limit = std::chrono::seconds{120});
    /// Sends a signal, unless it has ended already, then waits.
    int Stop(int signal, std::chrono::seconds limit = std::chrono::seconds{30});
    /// Nothing once it has been waited for.
    pid_t Id() const { return id; }

private:
    void Signal(int signal) const;
    /// Ends its process group once it has ended, or once `limit` has run out, which gives nothing.
    std::optional<int> Reap(std::chrono::seconds limit);

    /// To name it when it hangs.
    std::string commandLine;
    /// Also the number of its process group, which holds whatever it starts.
    pid_t id = 0;
};

}  // namespace gp
