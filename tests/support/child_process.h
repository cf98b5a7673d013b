#pragma once

#include <sys/types.h>
#include <string>
#include <vector>

namespace gp {

/// A program that does not outlive this object.
class ChildProcess {
public:
    /// Its standard output and standard error are appended to `outputFile`; its input is empty.
    ChildProcess(const std::vector<std::string>& command, const std::string& outputFile);
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    /// The exit status, or the negated number of the signal that killed it.
    int Wait();
    /// Sends a signal, then waits.
    int Stop(int signal);

private:
    pid_t id = 0;
};

}  // namespace gp
