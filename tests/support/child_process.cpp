#include "support/child_process.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <cerrno>
#include <csignal>
#include <stdexcept>
#include <system_error>
#include <thread>
#include <utility>

#include "support/real_time.h"

namespace gp {
namespace {

/// Looks without reaping it, so that its process group keeps its number until the rest of the group is ended.
bool HasEnded(pid_t id) {
    siginfo_t info{};
    if (waitid(P_PID, id, &info, WEXITED | WNOHANG | WNOWAIT) != 0) return errno != EINTR;
    return info.si_pid != 0;
}

}  // namespace

ChildProcess::ChildProcess(const std::vector<std::string>& command, const std::string& outputFile)
    : commandLine(fmt::format("{}", fmt::join(command, " "))) {
    // Through setpriv, so that a test which crashes leaves nothing running.
    std::vector<std::string> line{"setpriv", "--pdeathsig", "TERM"};
    line.insert(line.end(), command.begin(), command.end());
    std::vector<char*> words;
    for (std::string& word : line) words.push_back(word.data());
    words.push_back(nullptr);

    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, outputFile.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
    posix_spawn_file_actions_adddup2(&files, STDOUT_FILENO, STDERR_FILENO);
    // A group of its own, so that what it starts can be ended with it.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
    posix_spawnattr_setpgroup(&attributes, 0);
    const int error = posix_spawnp(&id, words[0], &files, &attributes, words.data(), environ);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&files);
    if (error != 0) throw std::system_error(error, std::generic_category(), "Cannot start " + command[0]);
}

ChildProcess::~ChildProcess() {
    if (id == 0) return;
    Signal(SIGTERM);
    (void)Reap(std::chrono::seconds{5});
}

int ChildProcess::Wait(std::chrono::seconds limit) {
    if (id == 0) throw std::logic_error("The program has already ended");
    const std::optional<int> status = Reap(limit);
    if (!status) ADD_FAILURE() << commandLine << " still ran after " << limit.count() << " s, and was killed";
    return status.value_or(-SIGKILL);
}

int ChildProcess::Stop(int signal, std::chrono::seconds limit) {
    Signal(signal);
    return Wait(limit);
}

void ChildProcess::Signal(int signal) const {
    // Once waited for it has no number, and a signal to 0 would reach the test's own process group.
    if (id != 0 && !HasEnded(id)) kill(id, signal);
}

std::optional<int> ChildProcess::Reap(std::chrono::seconds limit) {
    const auto pause = [] { std::this_thread::sleep_for(std::chrono::milliseconds{10}); };
    const bool ended = PumpUntil(
        pause, [&] { return HasEnded(id); }, limit);
    // Ends it if it is still running, and whatever it left behind.
    kill(-id, SIGKILL);
    int status = 0;
    while (waitpid(id, &status, 0) < 0 && errno == EINTR) {
    }
    id = 0;
    if (!ended) return {};
    return WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
}

}  // namespace gp
